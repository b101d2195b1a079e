"""Word and meaning filters shared by every source.

A key is written as the crosswords of its language write answers: in the letters A to Z a
solver can type. German umlauts and sharp s become two letters, every other letter loses its
diacritic, and a word that then holds anything else is left out.

A meaning is a definition or a list of synonyms on one line. It is used only when it does not
give its answer away (gives_away), is not refused by the language's list of offensive words
(offensive.py), holds no reference to its headword or to another sense, is written mostly in
the Latin script, and fits: a definition is never cut, a too long one is not used."""

import functools
import html
import os
import re
import unicodedata

try:
    import snowballstemmer
except ImportError:
    raise SystemExit('makedict: the Python module snowballstemmer is missing (Debian package '
                     'python3-snowballstemmer; ./build.sh installs every word package)') from None

MIN_LETTERS = 3
MAX_LETTERS = 20
MAX_MEANING = 120

_GERMAN = str.maketrans({'ä': 'ae', 'ö': 'oe', 'ü': 'ue', 'Ä': 'AE', 'Ö': 'OE', 'Ü': 'UE',
                         'ß': 'ss', 'ẞ': 'SS'})
# Letters whose mark does not come off by decomposition.
_STROKES = str.maketrans({'ł': 'l', 'Ł': 'L', 'ı': 'i', 'ø': 'o', 'Ø': 'O', 'đ': 'd', 'Đ': 'D',
                          'ħ': 'h', 'Ħ': 'H'})
_KEY = re.compile(r'[A-Z]+')
_SPACES = re.compile(r'\s+')
_WORD = re.compile(r'[^\W\d_]{2}')  # a meaning says something only with a word in it
SENSE_LABEL = re.compile(r'^\[\d+\]\s*')  # a leading "[2] "
# A gap the reader cannot fill: "~" for the headword, "[2]" for another sense, "..." or "…" for
# words left out (a placeholder, or a text cut short at its source), a trailing "(1)" for another
# sense.
_GAP = re.compile(r'~|\[\d+\]|\.\.\.|…|\(\d\)$')

# The rule's cases, shared with the test of the built databases.
GIVEAWAY_CASES = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'giveaway_cases.tsv')


def nfc(text):
    return unicodedata.normalize('NFC', text)


@functools.lru_cache(maxsize=1 << 20)
def fold(text, lang):
    """Upper-case A-to-Z spelling of `text` (other characters pass through)."""
    if lang == 'de':
        text = text.translate(_GERMAN)
    if text.isascii():
        return text.upper()
    text = unicodedata.normalize('NFD', text.translate(_STROKES))
    text = ''.join(c for c in text if unicodedata.category(c) != 'Mn')
    return text.upper()


def lower(text, lang):
    if lang == 'tr':
        text = text.replace('I', 'ı').replace('İ', 'i')
    return text.lower()


def key_of(word, lang):
    """The key of a word, or None when the word is not a single word of letters that spells
    3 to 20 letters A to Z. Acronyms, inner capitals and (outside German) capitalised words
    are proper names or abbreviations, not answers."""
    if not word or not all(c.isalpha() for c in word):
        return None
    if len(word) > 1 and word.isupper():
        return None
    if any(c.isupper() for c in word[1:]):
        return None
    if word[0].isupper() and lang != 'de':
        return None
    key = fold(word, lang)
    if not (MIN_LETTERS <= len(key) <= MAX_LETTERS) or not _KEY.fullmatch(key):
        return None
    return key


def headword_keys(words, lang, into=None):
    """The keys of the words that form one: given the source's headwords, the keys the
    give-away rule (e) looks for. Added to the set `into` too when it is given."""
    keys = frozenset(filter(None, (key_of(word, lang) for word in words)))
    if into is not None:
        into.update(keys)
    return keys


def one_line(text):
    return _SPACES.sub(' ', html.unescape(nfc(text))).strip()


@functools.lru_cache(maxsize=1 << 20)
def written_words(text, lang):
    """Every word of the text (a run of letters) written as keys are written; a German word
    also with its umlauts' dots dropped (Lötpaste as LOETPASTE and LOTPASTE)."""
    words = []
    for token in ''.join(c if c.isalpha() else ' ' for c in text).split():
        words.append(fold(token, lang))
        if lang == 'de':
            plain = fold(token, '')
            if plain != words[-1]:
                words.append(plain)
    return tuple(words)


# Endings that form words and happen to be words themselves, and English -ING forms' last four
# letters: an answer ending in one of them shares no compound part with a meaning ending so
# (UNTENABLE, "incapable"; ACCEPTING, "tolerating"; VERKLIGEN, "synnerligen" by (j)). Rule (e)
# looks for compound parts only in the languages named here, whose compounds are written as one
# word.
WORD_ENDINGS = {
    'en': frozenset({'ABLE', 'ALLY', 'LESS', 'NESS', 'SHIP', 'HOOD', 'WARD', 'WISE', 'SOME',
                     'TEEN', 'DING', 'RING', 'SING', 'TING'}),
    'de': frozenset({'WEISE', 'WERT', 'VOLL', 'SCHAFT', 'ARTIG', 'MAESSIG'}),
    'nl': frozenset({'EREN', 'LIJK', 'STER', 'HEID', 'SCHAP', 'BAAR'}),
    'sv': frozenset({'ANDE', 'ENDE', 'RING', 'IGEN', 'FULL', 'LOST', 'SKAP', 'LIGEN'}),
}
# A start of 4 or 5 letters that this many of the source's keys share is a prefix (CONS-,
# CONST-, INTE-), no root: (h) does not look for it.
PREFIX_KEYS = {4: 40, 5: 20}
# The languages that write compounds as one word, with the words that begin or end many
# of them by chance: (k) does not look for them.
FUNCTION_WORDS = {
    'de': frozenset('DER DIE DAS DEN DEM DES EIN EINE EINER EINEN UND MIT VON AUS BEI ZUM ZUR '
                    'AUF FUER SICH NICHT ODER NACH VOR UNTER UEBER DURCH GEGEN OHNE UM'.split()),
    'nl': frozenset('DE HET EEN VAN MET VOOR DAT DIE NIET ZIJN OOK TOT UIT AAN DOOR OVER ONDER '
                    'NAAR BIJ TEGEN ZONDER EN OF'.split()),
    'sv': frozenset('DEN DET ETT OCH MED FOR SOM FRAN TILL VID INTE ATT SIG UNDER OVER MOT UTAN '
                    'EFTER GENOM'.split()),
}
# Affixes that are keys too: (l) does not take them for compound parts.
AFFIXES = {
    'de': frozenset('VER ZER ENT UNG ISCH LOS HEIT KEIT LICH BAR GER END'.split()),
    'nl': frozenset('VER ONT HEID LIJK ING LEN'.split()),
    'sv': frozenset('HET VIS LIG NING NDE ARE ERA ISK'.split()),
}
# The endings a key loses as the first part of a compound (ERD from ERDE, SEH from SEHEN, SOP
# from SOPA): (l) takes such a stem for a key.
COMPOUND_STEM_ENDINGS = {'de': ('E', 'EN'), 'nl': ('E', 'EN'), 'sv': ('A', 'E')}
# Word-forming endings: (m) looks for a shared run only before the longest of these that each
# word ends with (ABDICATION, "publication"; LIEBEDIENERISCH, "heuchlerisch"; SCRUPULEUSEMENT,
# "méticuleusement"; NEGATIONNISME, "révisionniste"). One list for every language: an ending
# of one language is rarely a root in another.
RUN_ENDINGS = tuple(sorted(set((
    # English
    'ATION ATIONS TION MENT NESS ING INGS ITY ATOR ATE TH OUS IVE ER ED LY ALLY ENCE ITABLE '
    # French
    'EMENT EMENTS ATEUR ATRICE ITE ISME ISTE IQUE IQUES IER IERE EUR EUSE AGE ISER ANT ENT '
    'ELLE ICIEN OIRE IONS ERIE URE ENNE EUX ET IONNER '
    # Italian
    'MENTE MENTO AMENTO IMENTO AZIONE AZIONI ITA ISMO ISTA ATORE ITORE ANTE ENTE EZZA AGGINE '
    'AGGIO ATURA IZZARE IZZATO IONATO ZIONE ISTICO ICO ESCO ABILE IBILE IVO ARE ERE IRE ARSI '
    # Spanish
    'ACION ACIONES AMIENTO IMIENTO IDAD ADOR ADORA ARSE ERSE IRSE IZAR ORIO ARIO ADA IDO '
    'IENTE IENTES ERIA IFICAR ICAR ECEDOR ADERA ADERAS MENTOS OLOGO MENTAL MENTAR '
    # Portuguese
    'CAO ACAO ACOES IDADE ISSIMO EIRO IONAR OSO '
    # Polish
    'ACJA IZACJA OSC ANIE ENIE OWNIE OWAC YWAC ANINA CZNY NICZKA '
    # German, Dutch, Swedish
    'UNG UNGEN ISCH ISCHE ERISCH LICH HEIT KEIT IERUNG ISMUS ITAET SAM ATIE HEID LIJK ERING '
    'NING HET ANDE ENDE '
    # Greek
    'LOGIA LOGIE LOGY').split()), key=len, reverse=True))
# Prefixes that (m) looks past as well (CONTRATTACCARE, "contraddire").
RUN_PREFIXES = ('CONTRA', 'CONTRE', 'CONTRO')
# Turkish possessive endings as keys write them: a compound's last word takes one (SINEKKUSU,
# "kuş"; SEYTANORUMCEGI, "örümcek").
TURKISH_POSSESSIVE = ('', 'I', 'U', 'SI', 'SU')
# A Turkish stem's last consonant as it is written before a vowel (kitap, kitabı).
TURKISH_SOFT = {'K': 'G', 'C': 'C', 'P': 'B', 'T': 'D'}
# Stems of words that begin or end many Turkish keys by chance ("bir", "çok", "tür"): (n) does
# not look for them.
TURKISH_COMMON = frozenset('BIR COK TUR OLA OLAN ILE ICIN GIBI DAHA VEYA KADAR HER'.split())
# Turkish verbal endings, longest first, as the language lower-cases them: the infinitive, the
# verbal noun, the converbs -arak and -ıp, the participle -an, the noun of manner -ış, the doer
# -ıcı and the noun -ıt (dalma, seçerek, geçit). (p) takes a word without one for a verb root.
TURKISH_VERBAL = ('arak', 'erek', 'ıcı', 'ici', 'ucu', 'ücü', 'mak', 'mek', 'ma', 'me',
                  'ıp', 'ip', 'up', 'üp', 'an', 'en', 'ış', 'iş', 'uş', 'üş', 'ıt', 'it', 'ut', 'üt')
# A verb root that begins more of the source's keys than this (KIR-, BAS-, KAL-) is too common
# to count for (p): past it, most roots are a noun's start that an ending only seems to leave.
VERB_ROOT_KEYS = 100
_STEMMERS = {'en': 'english', 'de': 'german', 'nl': 'dutch', 'sv': 'swedish', 'fr': 'french',
             'it': 'italian', 'es': 'spanish', 'pt': 'portuguese', 'tr': 'turkish'}


@functools.lru_cache(maxsize=None)
def _stemmer(lang):
    name = _STEMMERS.get(lang)
    return snowballstemmer.stemmer(name) if name else None


@functools.lru_cache(maxsize=1 << 20)
def stem(word, lang):
    """The Snowball stem of a word in its source's spelling, lower-cased as the language
    lower-cases; None where the language has no stemmer."""
    stemmer = _stemmer(lang)
    return stemmer.stemWord(lower(word, lang)) if stemmer else None


@functools.lru_cache(maxsize=1 << 20)
def _tokens(text):
    return tuple(''.join(c if c.isalpha() else ' ' for c in text).split())


@functools.lru_cache(maxsize=1 << 20)
def _spellings(text, lang):
    """The text's words in order, written as keys are; for German a second sequence with the
    umlauts' dots dropped."""
    tokens = _tokens(text)
    spellings = [tuple(fold(t, lang) for t in tokens)]
    if lang == 'de':
        plain = tuple(fold(t, '') for t in tokens)
        if plain != spellings[0]:
            spellings.append(plain)
    return spellings


def _compound_parts(key, lang, keys):
    """The parts (e) looks for: the longest key of 4 or more letters that the key begins with,
    and the longest that it ends with, each leaving 3 or more letters, no word-forming ending;
    and the 3-letter keys that, with a key of 4 or more letters, make up the whole key."""
    endings = WORD_ENDINGS.get(lang, frozenset())
    parts = set()
    for n in range(len(key) - 3, 3, -1):
        if key[:n] in keys:
            parts.add(key[:n])
            break
    for n in range(len(key) - 3, 3, -1):
        if key[-n:] in keys:
            if key[-n:] not in endings:
                parts.add(key[-n:])
            break
    short = set()
    if len(key) >= 7:
        if key[:3] in keys and key[3:] in keys:
            short.add(key[:3])
        if key[-3:] in keys and key[:-3] in keys:
            short.add(key[-3:])
    return tuple(sorted(parts)), frozenset(short)


def _within(a, b, limit):
    """True when the edit distance of a and b is at most `limit`."""
    if abs(len(a) - len(b)) > limit:
        return False
    previous = list(range(len(b) + 1))
    for i, ca in enumerate(a, 1):
        current = [i]
        for j, cb in enumerate(b, 1):
            current.append(min(previous[j] + 1, current[j - 1] + 1,
                               previous[j - 1] + (ca != cb)))
        if min(current) > limit:
            return False
        previous = current
    return previous[-1] <= limit


def _split(key, words):
    """True when two or three consecutive words, joined, spell the key or begin with it, each
    giving 3 or more of its letters."""
    for i in range(len(words) - 1):
        at = 0
        for j in range(i, min(i + 3, len(words))):
            word, rest = words[j], len(key) - at
            if min(len(word), rest) < 3:
                break
            if len(word) >= rest:
                if j > i and word.startswith(key[at:]):
                    return True
                break
            if key[at:at + len(word)] != word:
                break
            at += len(word)
    return False


def latin_script(text):
    """True unless the text has more letters outside the Latin script than inside it (a gloss
    that is a translation, "пшеница"); a Greek letter in a Latin text is no matter."""
    if text.isascii():
        return True
    other = latin = 0
    for c in text:
        if c.isalpha():
            if c.isascii() or unicodedata.name(c, '').startswith('LATIN'):
                latin += 1
            else:
                other += 1
    return other <= latin


def giveaway_rules(key, meaning, lang, word=None, keys=frozenset()):
    """The letters of the rules by which the meaning gives away its answer, written as `key`
    and by its source as `word` (the key lower-cased when not given); `keys` are the keys of
    every headword of the source. With the meaning's words written as keys are written
    (written_words), the meaning gives the answer away when
      (a) a word of 4 or more letters lies inside the key;
      (b) a word equals the key, or holds the key when the key has 4 or more letters;
      (c) a word begins with the key's first p letters,
          p = min(len(key), max(5, ceil(len(key) / 2)));
      (d) a word, in its source's spelling, has the answer's stem, by the language's Snowball
          stemmer (none for Polish);
      (e) in German, Dutch, Swedish and English: the key begins or ends with a key of 4 or more
          letters, leaving 3 or more (the longest such at either end), that is no word-forming
          ending (WORD_ENDINGS), and a word begins or ends with it; or the key is a key of 3
          letters and one of 4 or more, and the 3-letter one is a word;
      (f) a word lies within edit distance 2 of a key of 6 or more letters, 1 of one of 4 or 5;
      (g) two or three consecutive words (a hyphen parts words) joined spell the key or begin
          with it, each giving 3 or more of its letters;
      (h) where the source's keys are given: key and word have 5 or more letters and begin
          with the same 4 or 5, which fewer than PREFIX_KEYS keys begin with (a start that
          more share is a prefix, CONS-, CONST-);
      (i) the key without its first 1 to 3 letters, or a word without its first 1 to 4 letters,
          begins with the other's first 5 letters (DEZAVANTAJ, "Avantajli");
      (j) in German, Dutch and Swedish: the key and a word end with the same 5 or more letters, no
          word-forming ending, and what the key or the word has before them is a key of 3 or
          more letters (SCHWINGUNGSBAEUCHE, "Wellenbäuche");
      (k) in German, Dutch and Swedish: the key begins or ends with a word of 3 or more letters
          that is no function word (FUNCTION_WORDS), leaving 3 or more letters;
      (l) in German, Dutch and Swedish: the key and a word begin, or end, with the same key of
          3 or more letters that is no function word or affix (AFFIXES), each going on with 3
          or more letters, and what goes on in the key or in the word is a key, or one with a
          linking S (DURCHZUG, "Luftzug"); the shared part may also be a key without an ending
          of COMPOUND_STEM_ENDINGS (EILSENDUNG, "Eilbrief", from EILEN);
      (m) outside Turkish, whose chains of suffixes (n) looks through: the key and a word,
          each without the longest of RUN_ENDINGS it ends with and without a prefix of
          RUN_PREFIXES, share a run of 6 or more letters (KOEPELORGANISATIE, "belangenorganisaties");
      (n) in Turkish: the key begins with a word's stem of 3 or more letters, or ends with it
          and perhaps a possessive ending (TURKISH_POSSESSIVE), leaving 3 or more letters; the
          stem may end in its consonant as written before a vowel (TURKISH_SOFT: SEYTANORUMCEGI,
          "örümcek"); the common stems of TURKISH_COMMON do not count;
      (o) in German: one of the rules above but (d) and (h) holds against the answer written from the source's
          spelling with its umlauts' dots dropped, where that differs from the key (BAEUERIN,
          Bäuerin, as BAUERIN: "Bauersfrau");
      (p) in Turkish: a word without one of the verbal endings of TURKISH_VERBAL leaves a root
          of 3 or more letters that begins the key, leaving 2 or more letters (SECME, "Seçerek";
          DALINC, "dalma"), and, where the source's keys are given, begins no more than
          VERB_ROOT_KEYS of them.
    giveaway_cases.tsv holds the cases the rules must meet."""
    return ''.join(letter for letter, rule in _RULES
                   if rule(key, meaning, lang, word or key.lower(), keys))


def gives_away(key, meaning, lang, word=None, keys=frozenset()):
    """True when the meaning gives its answer away by one of the rules of giveaway_rules."""
    word = word or key.lower()
    return any(rule(key, meaning, lang, word, keys) for _, rule in _RULES)


def _rule_a(key, meaning, lang, word, keys):
    return any(len(w) >= 4 and w in key for w in written_words(meaning, lang))


def _rule_b(key, meaning, lang, word, keys):
    return any(w == key or (len(key) >= 4 and key in w) for w in written_words(meaning, lang))


def _rule_c(key, meaning, lang, word, keys):
    start = key[:min(len(key), max(5, (len(key) + 1) // 2))]
    return any(w.startswith(start) for w in written_words(meaning, lang))


def _rule_d(key, meaning, lang, word, keys):
    answer = stem(word, lang)
    return answer is not None and any(stem(t, lang) == answer for t in _tokens(meaning))


def _rule_e(key, meaning, lang, word, keys):
    if lang not in WORD_ENDINGS:
        return False
    parts, short = _compound_parts(key, lang, keys)
    return any(w.startswith(part) or w.endswith(part)
               for w in written_words(meaning, lang) for part in parts) \
        or any(w in short for w in written_words(meaning, lang))


def _rule_f(key, meaning, lang, word, keys):
    limit = 2 if len(key) >= 6 else 1 if len(key) >= 4 else 0
    return limit > 0 and any(_within(w, key, limit) for w in written_words(meaning, lang))


def _rule_g(key, meaning, lang, word, keys):
    return any(_split(key, words) for words in _spellings(meaning, lang))


_STARTS = {}


def _starts(keys):
    """How many of the keys begin with each 4 and each 5 letters; counted once for each set
    (by identity: comparing two equal sets of keys would cost more than the rule)."""
    found = _STARTS.get(id(keys))
    if found is None or found[0] is not keys:
        counts = {}
        for k in keys:
            for n in (4, 5):
                counts[k[:n]] = counts.get(k[:n], 0) + 1
        found = _STARTS[id(keys)] = (keys, counts)
    return found[1]


def _rule_h(key, meaning, lang, word, keys):
    if len(key) < 5 or not keys:
        return False
    counts = _starts(keys)
    starts = [key[:n] for n in (4, 5) if counts.get(key[:n], 0) < PREFIX_KEYS[n]]
    return any(len(w) >= 5 and w.startswith(s) for w in written_words(meaning, lang)
               for s in starts)


def _rule_i(key, meaning, lang, word, keys):
    for w in written_words(meaning, lang):
        if any(len(key) - n >= 5 and w.startswith(key[n:n + 5]) for n in range(1, 4)) \
                or any(len(key) >= 5 and len(w) - n >= 5 and w[n:].startswith(key[:5])
                       for n in range(1, 5)):
            return True
    return False


def _rule_j(key, meaning, lang, word, keys):
    if lang not in FUNCTION_WORDS:
        return False
    endings = WORD_ENDINGS[lang]
    for w in written_words(meaning, lang):
        shared = 0
        while shared < min(len(w), len(key)) and w[-1 - shared] == key[-1 - shared]:
            shared += 1
        for n in range(5, shared + 1):
            if key[-n:] not in endings and ((len(w) - n >= 3 and w[:-n] in keys)
                                            or (len(key) - n >= 3 and key[:-n] in keys)):
                return True
    return False


def _rule_k(key, meaning, lang, word, keys):
    function_words = FUNCTION_WORDS.get(lang)
    return function_words is not None and any(
        len(w) >= 3 and len(key) - len(w) >= 3 and w not in function_words
        and (key.startswith(w) or key.endswith(w)) for w in written_words(meaning, lang))


def _compound_key(part, keys):
    return len(part) >= 3 and (part in keys or (part[-1] == 'S' and part[:-1] in keys))


def _rule_l(key, meaning, lang, word, keys):
    if lang not in FUNCTION_WORDS:
        return False
    skipped = FUNCTION_WORDS[lang] | AFFIXES[lang] | WORD_ENDINGS[lang]
    stem_endings = ('',) + COMPOUND_STEM_ENDINGS[lang]
    for w in written_words(meaning, lang):
        for n in range(3, min(len(w), len(key)) - 2):
            shared = []
            if key[:n] == w[:n]:
                shared.append((key[:n], key[n:], w[n:]))
            if key[-n:] == w[-n:]:
                shared.append((key[-n:], key[:-n], w[:-n]))
            for part, rest, other in shared:
                if (part not in skipped
                        and any(part + end in keys for end in stem_endings)
                        and (_compound_key(rest, keys) or _compound_key(other, keys))):
                    return True
    return False


def _root(word):
    for prefix in RUN_PREFIXES:
        if word.startswith(prefix):
            word = word[len(prefix):]
            break
    for ending in RUN_ENDINGS:
        if word.endswith(ending):
            return word[:-len(ending)]
    return word


def _rule_m(key, meaning, lang, word, keys):
    if len(key) < 6 or lang == 'tr':
        return False
    runs = None
    for w in written_words(meaning, lang):
        if len(w) < 6:
            continue
        if runs is None:
            k = _root(key)
            runs = [k[i:i + 6] for i in range(len(k) - 5)]
        w = _root(w)
        if any(run in w for run in runs):
            return True
    return False


def _rule_n(key, meaning, lang, word, keys):
    if lang != 'tr':
        return False
    for token in _tokens(meaning):
        root = fold(stem(token, lang), lang)
        if len(root) < 3 or not _KEY.fullmatch(root) or root in TURKISH_COMMON:
            continue
        roots = {root}
        if root[-1] in TURKISH_SOFT:
            roots.add(root[:-1] + TURKISH_SOFT[root[-1]])
        for r in roots:
            if len(key) - len(r) >= 3 and key.startswith(r):
                return True
            if any(len(key) - len(r) - len(p) >= 3 and key.endswith(r + p)
                   for p in TURKISH_POSSESSIVE):
                return True
    return False


_KEY_RULES = (('a', _rule_a), ('b', _rule_b), ('c', _rule_c), ('d', _rule_d), ('e', _rule_e),
              ('f', _rule_f), ('g', _rule_g), ('h', _rule_h), ('i', _rule_i), ('j', _rule_j),
              ('k', _rule_k), ('l', _rule_l), ('m', _rule_m), ('n', _rule_n))


def _rule_o(key, meaning, lang, word, keys):
    if lang != 'de':
        return False
    plain = fold(word, '')
    # (d) reads the source's spelling, not the key: it would only say again what it said. (h)
    # counts the keys that begin as the answer does, and the keys write the dots as an E: a
    # prefix without them (UBER-, for UEBER-) would look like a root.
    return plain != key and _KEY.fullmatch(plain) is not None and any(
        rule(plain, meaning, lang, word, keys) for letter, rule in _KEY_RULES
        if letter not in 'dh')


_ROOT_STARTS = {}


def _root_starts(keys):
    """How many of the keys begin with each 3 to 8 letters; counted once for each set."""
    found = _ROOT_STARTS.get(id(keys))
    if found is None or found[0] is not keys:
        counts = {}
        for k in keys:
            for n in range(3, min(len(k), 8) + 1):
                counts[k[:n]] = counts.get(k[:n], 0) + 1
        found = _ROOT_STARTS[id(keys)] = (keys, counts)
    return found[1]


def _rule_p(key, meaning, lang, word, keys):
    if lang != 'tr' or len(key) < 5:
        return False
    counts = _root_starts(keys) if keys else None
    for token in _tokens(meaning):
        token = lower(token, lang)
        for ending in TURKISH_VERBAL:
            if token.endswith(ending):
                root = fold(token[:-len(ending)], lang)
                if (len(root) >= 3 and len(key) - len(root) >= 2 and key.startswith(root)
                        and (counts is None or counts.get(root[:8], 0) <= VERB_ROOT_KEYS)):
                    return True
    return False


_RULES = _KEY_RULES + (('o', _rule_o), ('p', _rule_p))


def accept_meaning(key, meaning, lang, offensive=None, word=None, keys=frozenset()):
    """The meaning as stored, or None when it is not to be used: empty, longer than
    MAX_MEANING (a definition is never cut), with a gap (_GAP), mostly in another script,
    giving its answer away (gives_away: `word` is the answer as the source writes it, `keys`
    the source's keys) or refused by `offensive` (offensive.OffensiveWords) for that answer.
    A leading sense label "[2] " and a trailing comma come off."""
    meaning = SENSE_LABEL.sub('', one_line(meaning)).rstrip(' ,;:')
    # The list is asked first, so that the build can list every word its entries catch.
    if ((offensive is not None and offensive.refuses_meaning(word, meaning))
            or len(meaning) > MAX_MEANING or not _WORD.search(meaning) or _GAP.search(meaning)
            or not latin_script(meaning) or gives_away(key, meaning, lang, word, keys)):
        return None
    return meaning
