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


def gives_away(key, meaning, lang):
    """True when the meaning gives away the answer written as `key`. With the meaning's words
    written as keys are written (written_words), that is when a word
      (a) has 4 or more letters and lies inside the key,
      (b) equals the key, or holds the key when the key has 4 or more letters, or
      (c) begins with the key's first p letters, p = min(len(key), max(5, ceil(len(key) / 2))).
    giveaway_cases.tsv holds the cases the rule must meet."""
    start = key[:min(len(key), max(5, (len(key) + 1) // 2))]
    for word in written_words(meaning, lang):
        if len(word) >= 4 and word in key:
            return True
        if word == key or (len(key) >= 4 and key in word):
            return True
        if word.startswith(start):
            return True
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


def accept_meaning(key, meaning, lang, offensive=None, word=None):
    """The meaning as stored, or None when it is not to be used: empty, longer than
    MAX_MEANING (a definition is never cut), with a gap (_GAP), mostly in another script,
    giving the key away or refused by `offensive` (offensive.OffensiveWords) for the answer
    written `word` in the source. A leading sense label "[2] " and a trailing comma come off."""
    meaning = SENSE_LABEL.sub('', one_line(meaning)).rstrip(' ,;:')
    # The list is asked first, so that the build can list every word its entries catch.
    if ((offensive is not None and offensive.refuses_meaning(word, meaning))
            or len(meaning) > MAX_MEANING or not _WORD.search(meaning) or _GAP.search(meaning)
            or not latin_script(meaning) or gives_away(key, meaning, lang)):
        return None
    return meaning
