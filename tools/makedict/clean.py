"""Word and meaning filters shared by every source.

A key is written as the crosswords of its language write answers: in the letters A to Z a
solver can type. German umlauts and sharp s become two letters, every other letter loses its
diacritic, and a word that then holds anything else is left out."""

import functools
import html
import math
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
_NON_LETTERS = re.compile(r'[\W\d_]+')
_TOKENS = re.compile(r'[^\W\d_]+')
_WORD = re.compile(r'[^\W\d_]{2}')  # a meaning says something only with a word in it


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


def shorten(text):
    """At most MAX_MEANING characters: cut at a clause break when enough is left, else at a
    word with an ellipsis."""
    if len(text) <= MAX_MEANING:
        return text
    head = text[:MAX_MEANING]
    cut = max(head.rfind(sep) for sep in ('; ', ' – ', ' - ', ': ', ', ', ' ('))
    if cut >= 25:
        text = head[:cut]
    else:
        space = head.rfind(' ')
        text = (head[:space] if space > 0 else head[:MAX_MEANING - 1]) + '…'
    opened = text.rfind(' (')
    if opened >= 0 and ')' not in text[opened:]:
        text = text[:opened]
    return text.rstrip(' ,;:-–')


def _common_prefix(a, b):
    n = 0
    for x, y in zip(a, b):
        if x != y:
            break
        n += 1
    return n


def gives_away(answer, meaning, lang):
    """True when the meaning holds the answer, or a word sharing a long start with it."""
    word = lower(answer, lang)
    text = lower(meaning, lang)
    if word in text or word in _NON_LETTERS.sub('', text):
        return True
    key = fold(answer, lang)
    if key in _NON_LETTERS.sub('', fold(meaning, lang)):
        return True
    n = len(key)
    need = max(4, math.ceil(0.6 * n)) if n < 8 else max(5, math.ceil(n / 2))
    for token in _TOKENS.findall(text):
        if len(token) < 4:
            continue
        if _common_prefix(word, token) >= need or _common_prefix(key, fold(token, lang)) >= need:
            return True
    return False


def accept_meaning(answer, meaning, lang):
    """The meaning as stored, or None when it is empty or gives the answer away."""
    meaning = shorten(one_line(meaning))
    if not _WORD.search(meaning) or gives_away(answer, meaning, lang):
        return None
    return meaning
