"""English: WordNet glosses on the common words of SCOWL."""

import os
import re

from clean import accept_meaning, key_of

_SS = {'n': 1, 'v': 2, 'a': 3, 'r': 4, 's': 5}
_POS_ORDER = {'n': 0, 'v': 1, 'a': 2, 's': 2, 'r': 3}
_ADJ_MARKER = re.compile(r'\((?:a|p|ip)\)$')


def _synsets(wordnet):
    """(lemma, written form, ss_type, lex_filenum, lex_id, position, gloss) of every word."""
    position = 0
    for pos in ('noun', 'verb', 'adj', 'adv'):
        with open(os.path.join(wordnet, 'data.' + pos), encoding='utf-8') as data:
            for line in data:
                if line.startswith('  '):
                    continue
                head, _, gloss = line.partition(' | ')
                fields = head.split(' ')
                lex_filenum, ss_type, count = fields[1], fields[2], int(fields[3], 16)
                for i in range(count):
                    written = _ADJ_MARKER.sub('', fields[4 + 2 * i])
                    lex_id = int(fields[5 + 2 * i], 16)
                    position += 1
                    yield written.lower(), written, ss_type, int(lex_filenum), lex_id, position, gloss


def _tag_counts(wordnet):
    counts = {}
    with open(os.path.join(wordnet, 'cntlist.rev'), encoding='utf-8') as cntlist:
        for line in cntlist:
            sense_key, _, tag_count = line.split()
            lemma, _, rest = sense_key.partition('%')
            ss, lexfile, lexid = rest.split(':')[:3]
            key = (lemma, int(ss), int(lexfile), int(lexid))
            counts[key] = counts.get(key, 0) + int(tag_count)
    return counts


def _definition(gloss):
    for part in gloss.split(';'):
        part = part.strip()
        if part and not part.startswith('"'):
            return part
    return ''


def scowl_words(scowl, max_size):
    words = set()
    for name in os.listdir(scowl):
        kind, _, size = name.rpartition('.')
        if kind in ('english-words', 'american-words') and size.isdigit() and int(size) <= max_size:
            with open(os.path.join(scowl, name), encoding='utf-8', errors='replace') as lst:
                words.update(w.strip() for w in lst if w.strip().islower())
    return words


def rows(source):
    wordnet, scowl = source['wordnet'], source['scowl']
    common = scowl_words(scowl, int(source['scowl_size']))
    counts = _tag_counts(wordnet)
    senses = {}
    for lemma, written, ss_type, lexfile, lexid, position, gloss in _synsets(wordnet):
        if lemma in common:
            count = counts.get((lemma, _SS[ss_type], lexfile, lexid), 0)
            senses.setdefault(lemma, []).append(
                ((-count, _POS_ORDER[ss_type], position), written, gloss))
    for lemma in sorted(senses):
        key = key_of(lemma, 'en')
        if key is None:
            continue
        for _, written, gloss in sorted(senses[lemma], key=lambda s: s[0]):
            if written != lemma:
                continue
            meaning = accept_meaning(lemma, _definition(gloss), 'en')
            if meaning:
                yield lemma, key, meaning
                break
