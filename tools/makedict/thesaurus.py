"""MyThes thesauri: up to three synonyms as the clue."""

import functools
import re

from clean import accept_meaning, gives_away, key_of, nfc, one_line

_ENCODINGS = {'UTF-8': 'utf-8', 'ISO8859-1': 'latin-1', 'ISO-8859-1': 'latin-1',
              'ISO8859-2': 'iso8859-2', 'ISO-8859-2': 'iso8859-2'}
_GROUP = re.compile(r'\(([^()]*)\)')
_HYPERNYM = ('oberbegriff', 'pojęcie nadrzędne')
_HYPONYM = ('unterbegriff', 'pojęcie podrzędne')
_MAX_CLUE = 60


def _records(path):
    with open(path, 'rb') as raw:
        data = raw.read()
    first, _, body = data.partition(b'\n')
    text = body.decode(_ENCODINGS[first.decode('ascii').strip()], errors='replace')
    lines = text.split('\n')
    i = 0
    while i < len(lines):
        head, _, count = lines[i].rstrip('\r').rpartition('|')
        i += 1
        if not count.strip().isdigit():
            continue
        n = int(count)
        yield nfc(head), [line.rstrip('\r').split('|')[1:] for line in lines[i:i + n]]
        i += n


@functools.lru_cache(maxsize=1 << 20)
def _classify(synonym):
    """('plain' | 'hypernym' | None, the synonym without its annotations)."""
    kind = 'plain'
    for label in _GROUP.findall(synonym):
        label = label.strip().lower()
        if label.startswith('ant') and ('nim' in label or 'onym' in label):
            return None, ''
        if label in _HYPONYM:
            return None, ''
        if label in _HYPERNYM:
            kind = 'hypernym'
    text = one_line(_GROUP.sub(' ', synonym)).strip(' .,;')
    if not text or '...' in text or '…' in text or '(' in text or ')' in text:
        return None, ''
    return kind, text


def _written_forms(records):
    """German headwords are lower case; their written form is the synonym spelled alike."""
    forms = {}
    for _, senses in records:
        for sense in senses:
            for synonym in sense:
                _, text = _classify(synonym)
                if text:
                    forms.setdefault(text.lower(), text)
    return forms


def _clue(word, senses, lang):
    plain, hypernyms, seen = [], [], set()
    for sense in senses:
        for synonym in sense:
            kind, text = _classify(synonym)
            if kind is None or text.lower() in seen or gives_away(word, text, lang):
                continue
            seen.add(text.lower())
            (plain if kind == 'plain' else hypernyms).append(text)
            if len(plain) == 3:
                break
        if len(plain) == 3:
            break
    chosen = plain[:3] or hypernyms[:1]
    while len(chosen) > 1 and len(', '.join(chosen)) > _MAX_CLUE:
        chosen.pop()
    return accept_meaning(word, ', '.join(chosen), lang) if chosen else None


def rows(source):
    lang = source['lang']
    records = list(_records(source['file']))
    forms = _written_forms(records) if lang == 'de' else {}
    seen = set()
    for head, senses in records:
        word = forms.get(head.lower(), head) if lang == 'de' else head
        key = key_of(word, lang)
        if key is None or key in seen:
            continue
        meaning = _clue(word, senses, lang)
        if meaning:
            seen.add(key)
            yield word, key, meaning
