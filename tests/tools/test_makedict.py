"""The word and meaning filters of the word-database build, case by case."""

import collections
import gzip
import os
import re
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
sys.path.insert(0, os.path.join(ROOT, 'tools', 'makedict'))

import english  # noqa: E402
import kenet  # noqa: E402
import thesaurus  # noqa: E402
import wikdict  # noqa: E402
from giveaways import GiveawayWords  # noqa: E402
from judge import Judge  # noqa: E402
from makedict import (passphrase, quoted, sources, unique_rows,  # noqa: E402
                      write_caught_words)
from offensive import OffensiveWords, labels_itself  # noqa: E402
from related import looks_related  # noqa: E402
from rules import GIVEAWAY_CASES, giveaway_rules, gives_away  # noqa: E402
from rules.clues import CLUE_RULES  # noqa: E402
from text import key_of, lower  # noqa: E402
from wordlists import ListError, SenseList, split_example  # noqa: E402


def source_of(language, **paths):
    """The real configuration of a language (its marks and list of offensive words), reading
    the given files instead of the installed packages; its lists of give-away words and of
    wrong senses, which name words of the real rows, are left empty."""
    source = next(s for s in sources({}) if s['language'] == language)
    source.update(paths, giveaways=GiveawayWords(source['lang']),
                  wrong_senses=SenseList(source['lang']))
    return source


def rows_of(source):
    return {key: meaning for key, meaning, _ in unique_rows(source)}


def listing(source, *lines):
    """The source with a list of offensive words of its own instead of the language's."""
    source['offensive'] = OffensiveWords(source['lang'], lines)
    return source


class KeyOf(unittest.TestCase):
    def test_keys(self):
        cases = [
            ('house', 'en', 'HOUSE'),
            ('Straße', 'de', 'STRASSE'),
            ('Äpfel', 'de', 'AEPFEL'),
            ('Müller', 'de', 'MUELLER'),
            ('café', 'fr', 'CAFE'),
            ('niño', 'es', 'NINO'),
            ('łódź', 'pl', 'LODZ'),
            ('ığdır', 'tr', 'IGDIR'),
            ('çiçek', 'tr', 'CICEK'),
            ('ångström', 'sv', 'ANGSTROM'),
            ('straße', 'fr', 'STRASSE'),
            ('abcdefghijklmnopqrst', 'en', 'ABCDEFGHIJKLMNOPQRST'),
            ('œuvre', 'fr', None),             # no A-to-Z spelling
            ('abcdefghijklmnopqrstu', 'en', None),  # 21 letters
            ('Großglocknerstraßenx', 'de', None),   # 20 letters, 22 once written
            ('ox', 'en', None),
            ('co-op', 'en', None),
            ('ice cream', 'en', None),
            ('r2d2', 'en', None),
            ('WTO', 'de', None),
            ('iPhone', 'en', None),
            ('McDonald', 'en', None),
            ('Paris', 'fr', None),             # a name outside German
            ('Haus', 'de', 'HAUS'),
            ('', 'en', None),
        ]
        for word, lang, key in cases:
            with self.subTest(word=word, lang=lang):
                self.assertEqual(key_of(word, lang), key)


class GiveAway(unittest.TestCase):
    def test_cases_of_the_shared_table(self):
        with open(GIVEAWAY_CASES, encoding='utf-8') as table:
            cases = [line.rstrip('\n').split('\t') for line in table
                     if line.strip() and not line.startswith('#')]
        self.assertGreater(len(cases), 40)
        for lang, key, word, meaning, keys, rules, why in cases:
            with self.subTest(key=key, meaning=meaning, why=why):
                self.assertEqual(key_of(word.replace('-', ''), lang), key)
                self.assertRegex(rules, r"^(no|a?b?c?d?e?f?g?h?i?j?k?l?m?n?p?q?r?s?t?u?w?x?y?"
                                        r"A?B?C?D?E?F?G?H?I?J?)$")
                keys = frozenset() if keys == '-' else frozenset(keys.split())
                rules = '' if rules == 'no' else rules
                giveaways = ''.join(c for c in rules if c.islower())
                self.assertEqual(giveaway_rules(key, meaning, lang, word, keys), giveaways)
                self.assertEqual(gives_away(key, meaning, lang, word, keys), bool(giveaways))
                # A clue rule's case, through the rule's own function.
                self.assertEqual(''.join(rule.letter for rule in CLUE_RULES
                                         if lang in rule.languages and rule.holds(meaning)),
                                 ''.join(c for c in rules if c.isupper()))
                accepted = Judge(lang, keys=keys).accept(key, meaning, word)
                self.assertEqual(accepted is None, bool(rules), 'a case the judge decides '
                                                                'otherwise')

    def test_a_start_that_many_keys_share_is_a_prefix(self):
        # (h) counts the source's keys that begin as the answer does: a start that few share is
        # a root, one that many share a prefix. The table's keys are too few to show the latter.
        few = frozenset({'CONSTRUCTION', 'CONSTERNATION'})
        const = few | {f'CONST{n:03}' for n in range(20)}          # CONST- begins 22 keys
        cons = const | {f'CONSA{n:03}' for n in range(20)}         # CONS- begins 42
        cases = [
            ('CONSTRUCTION', 'a consternation', few, 'h'),
            ('CONSTRUCTION', 'a consternation', const, 'h'),    # CONS is still a root
            ('CONSTRUCTION', 'a consternation', cons, ''),      # CONST and CONS are prefixes
            ('CONSTRUCTION', 'a consular post', const, 'h'),
            ('CONSTRUCTION', 'a consular post', cons, ''),
            ('CONSTRUCTION', 'a consternation', frozenset(), ''),  # no keys, no rule (h)
        ]
        for key, meaning, keys, rules in cases:
            with self.subTest(meaning=meaning, keys=len(keys)):
                self.assertEqual(giveaway_rules(key, meaning, 'en', None, keys), rules)

    def test_a_short_root_that_many_keys_begin_with_does_not_count(self):
        # (q) takes a shared start of 3 or more letters for a root while fewer than 60 of the
        # source's keys begin with it (CAR- begins too many: CARGO, "carried"); Turkish, which
        # has no prefixes, takes it however many do (BALCI, "bal").
        few = frozenset({'CARGO', 'CARRY'}) | {f'CAR{n:03}' for n in range(57)}   # 59 keys
        many = few | {'CARX'}                                                      # 60
        bal = frozenset({'BALCI'}) | {f'BAL{n:03}' for n in range(99)}
        estr = frozenset({f'ESTR{n:03}' for n in range(60)})
        teil = frozenset({f'TEIL{n:03}' for n in range(60)})
        fahr = frozenset({f'FAHR{n:03}' for n in range(60)})
        cases = [
            ('CARGO', 'goods carried by a vehicle', 'en', few, True),
            ('CARGO', 'goods carried by a vehicle', 'en', many, False),
            ('CARGO', 'goods carried by a vehicle', 'en', frozenset(), True),  # no keys, no count
            ('BALCI', 'bal satan kimse', 'tr', bal, True),
            ('VERLADEN', 'aufladen', 'de', many, True),   # both without a prefix: LADEN
            ('BELADEN', 'Ladung', 'de', many, True),      # LAD- and two endings
            ('UNSINN', 'Unsitte', 'de', many, False),     # UN and 2 letters of a root: SI
            # E comes off as a prefix only between words that begin apart: ESTR- is common.
            ('ESTRUPO', 'estrondo', 'pt', estr, False),
            ('EBOLLIZIONE', 'bollore', 'it', estr, True),
            # A start of 4 or more that is all of one word is a root however many keys share
            # it; one of 3 is not (CAR- of CARGO, "a car").
            ('BENACHTEILIGUNG', 'Nachteil', 'de', teil, True),
            ('CARGO', 'a car', 'en', many, False),
            # So is one that is a key without the ending it loses in a compound (FAHR of
            # FAHREN), in German, Dutch and Swedish.
            ('VERFAHREN', 'Abfahrt', 'de', fahr, False),
            ('VERFAHREN', 'Abfahrt', 'de', fahr | {'FAHREN'}, True),
        ]
        for key, meaning, lang, keys, holds in cases:
            with self.subTest(key=key, meaning=meaning, keys=len(keys)):
                self.assertEqual('q' in giveaway_rules(key, meaning, lang, None, keys), holds)

    def test_a_verb_root_that_many_keys_begin_with_does_not_count(self):
        # (p) takes a Turkish word without a verbal ending for a verb root only while no more
        # than 100 of the source's keys begin with it: past that, the "root" is mostly a
        # noun's start (KAPORTA, "kaput").
        few = frozenset({'SATICI', 'SATIS'}) | {f'SAT{n:03}' for n in range(98)}   # 100 keys
        many = few | {'SATX'}                                                       # 101
        cases = [
            ('SATICI', 'bir şey satan kimse', frozenset(), 'p'),
            ('SATICI', 'bir şey satan kimse', few, 'p'),
            ('SATICI', 'bir şey satan kimse', many, ''),
            ('SATICI', 'satarak yaşayan', few, 'p'),
            ('SATICI', 'satarak yaşayan', many, ''),
        ]
        for key, meaning, keys, rules in cases:
            with self.subTest(meaning=meaning, keys=len(keys)):
                # (q) holds as well, "sat-" being a short root with an ending.
                self.assertEqual(giveaway_rules(key, meaning, 'tr', None, keys).replace('q', ''),
                                 rules)

    def test_a_row_takes_the_next_sense_that_passes(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'wordnet.xml')
            write_kenet(path, [('asosyal', 1, 'Sosyal olmayan'),
                               ('asosyal', 2, 'Toplumdan kaçan'),
                               ('aktöre', 1, 'Aktör olan kimse')])
            rows = rows_of(source_of('Turkish', file=path))
        self.assertEqual(rows, {'ASOSYAL': 'Toplumdan kaçan'})

    def test_what_looks_related(self):
        # A shared root that no give-away rule is sure of: the synonym lists use such a word
        # only when there is no other.
        cases = [
            ('RIGHELLO', 'riga', 'it', True),              # a 3-letter start, a short word
            ('TONDAISON', 'tonte', 'fr', True),
            ('PARACHEVER', 'parfaire', 'fr', True),        # 3 letters after the prefix PA-
            ('AMIGOS', 'amistades', 'es', True),           # a lone vowel is no prefix
            ('ERRONEO', 'errado', 'es', True),             # nor is German ER- in Spanish
            ('CONTRADDIZIONE', 'contrasto', 'it', False),  # only a prefix
            ('DESAMOR', 'desafeição', 'pt', False),
            ('HERBICIDE', 'désherbant', 'fr', True),       # the key's start inside the word
            ('AGRICULTEUR', 'cultivateur', 'fr', True),    # the word's start inside the key
            ('INCOMPARABILE', 'imparagonabile', 'it', True),  # a run of 5 inside both
            ('SPROFONDARE', 'affondare', 'it', True),      # a shared end, 4 letters of root
            ('HEDONISME', 'eudémonisme', 'fr', False),     # a shared end that is an ending
            ('ACCIDENTE', 'incidente', 'it', False),
            ('AUTOGREFFE', 'autoplastie', 'fr', False),    # a learned first part
            ('BEZROBOTNY', 'bez pracy', 'pl', False),      # a word that is a prefix
            ('MENTALMENTE', 'intellettualmente', 'it', False),  # MENT inside an ending
            ('RIGHELLO', 'stecca', 'it', False),
        ]
        for key, text, lang, related in cases:
            with self.subTest(key=key, text=text):
                self.assertEqual(looks_related(key, text, lang, frozenset([key])), related)
        # Without endings, a shared end is none.
        self.assertFalse(looks_related('SPROFONDARE', 'affondare', 'it',
                                       frozenset(['SPROFONDARE']), endings=False))
        # A run that many of the source's keys hold is no sign.
        keys = frozenset([f'XMPARAX{i}' for i in range(40)] + ['INCOMPARABILE'])
        self.assertFalse(looks_related('INCOMPARABILE', 'imparagonabile', 'it', keys))

    def test_synonym_lists_put_related_words_last(self):
        # A related synonym gives way to the others, from a later sense too; with no others,
        # only one that shares no more than an ending is the clue, and a row with none goes.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'th_it.dat')
            write_thesaurus(path, [
                ('righello', [['regolo', 'riga', 'stecca']]),
                ('frangibile', [['fragile'], ['friabile']]),
                ('triade', [['trio', 'trittico']]),
                ('rassegnare', [['riconsegnare']]),
                ('aeroplano', [['aereo']]),
            ])
            rows = rows_of(source_of('Italian', file=path))
        self.assertEqual(rows, {'RIGHELLO': 'regolo, stecca', 'FRANGIBILE': 'friabile',
                                'TRIADE': 'trittico', 'RASSEGNARE': 'riconsegnare'})

    def test_a_short_definition_that_looks_related_gives_way_to_another_sense(self):
        # "feel envious towards" gives way to the next sense that does not look related; a
        # word with no other keeps it, and a longer definition is kept whatever it holds.
        with tempfile.TemporaryDirectory() as folder:
            source = write_wordnet(folder, [
                ('n', 1, ['envy'], [], 'feel envious towards'),
                ('n', 2, ['envy'], [], 'a feeling of grudging admiration'),
                ('n', 3, ['bettor'], [], 'someone who bets'),
                ('n', 4, ['piper'], [], 'someone who plays the bagpipe at weddings'),
                ('n', 5, ['piper'], [], 'a musician'),
            ], ['envy', 'bettor', 'piper'])
            rows = rows_of(source)
        self.assertEqual(rows, {'ENVY': 'a feeling of grudging admiration',
                                'BETTOR': 'someone who bets',
                                'PIPER': 'someone who plays the bagpipe at weddings'})

    def test_listed_clue_words_are_not_used(self):
        # A word that the language's list names for an answer is no clue for it, in the
        # source's spelling lower-cased: a list of synonyms leaves out the one holding it, a
        # definition gives way to the next sense, and an answer with no other clue goes.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'th_de.dat')
            write_thesaurus(path, [
                ('Backshop', [['Backshop', 'Schnellbäcker', 'Stehcafé'],
                              ['Backshop', 'Brotladen']]),
                ('Saline', [['Saline', 'Salzwerk'], ['Saline', 'Salzgewinnung']]),
                ('Insulaner', [['Insulaner', 'Inselbewohner']]),
            ])
            source = source_of('German', file=path)
            source['giveaways'] = GiveawayWords('de', [
                '# a comment', '', 'BACKSHOP: schnellbäcker', 'SALINE: Salzwerk  Salzgewinnung',
                'INSULANER: inselbewohner', 'STEHCAFE: Brotladen'])
            self.assertEqual(rows_of(source), {'BACKSHOP': 'Stehcafé, Brotladen'})
            source = write_wikdict(folder, [
                ('kale', 'kale <noun>\ncalvo\n1. kaalhoofdig iemand\n2. iemand zonder haar\n'),
                ('verhouten', 'verhouten <verb>\nlignificar\n1. een houtachtige structuur '
                              'krijgen\n'),
            ])
            source['giveaways'] = GiveawayWords('nl', ['KALE: Kaalhoofdig',
                                                       'VERHOUTEN: houtachtige'])
            self.assertEqual(rows_of(source), {'KALE': 'iemand zonder haar'})
        for line in ('kale: kaalhoofdig', 'KALE kaalhoofdig', 'KALE:', 'KALE: kaal-hoofdig',
                     'KÄLE: kaal', 'KA: kaal'):
            with self.subTest(line=line), self.assertRaisesRegex(ListError, 'giveaways.txt:2'):
                GiveawayWords('nl', ['', line])
        self.assertEqual(GiveawayWords.read(os.path.join(ROOT, 'no such list'), 'nl',
                                            missing=True).words, {})
        # Each language's list, where it has one, is read with its sources.
        for source in sources({}):
            path = os.path.join(ROOT, 'data', source['language'], 'giveaways.txt')
            self.assertEqual(source['giveaways'].words,
                             GiveawayWords.read(path, source['lang'], missing=True).words)

    def test_readers_give_the_rules_the_written_answer_and_the_sources_keys(self):
        # Compound parts are the source's own headwords: BAHN, SUN and BATHE are keys only
        # because the source lists them.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'th_de.dat')
            write_thesaurus(path, [
                ('straßenbahn', [['Straßenbahn', 'Stadtbahn', 'Tram', 'Trambahn', 'Elektrische']]),
                ('bahn', [['Bahn', 'Zug']]),
                ('weg', [['Weg', 'Pfad']]),
                ('autoweg', [['Autoweg', 'Fahrweg']]),
            ])
            self.assertEqual(rows_of(source_of('German', file=path)),
                             {'STRASSENBAHN': 'Tram, Elektrische', 'BAHN': 'Zug',
                              'WEG': 'Pfad', 'AUTOWEG': 'Fahrweg'})  # WEG has 3 letters
            source = write_wordnet(folder, [
                ('v', 1, ['sunbathe'], [], "expose one's body to the sun"),
                ('v', 2, ['sunbathe'], [], 'lie in the light of day'),
                ('r', 3, ['fondly'], [], 'with fondness'),
                ('r', 4, ['fondly'], [], 'in a tender manner'),
                ('n', 5, ['sun'], [], 'the star that is the source of light and heat'),
                ('v', 6, ['bathe'], [], 'wash in water'),
                ('n', 7, ['colour'], [], 'a visual attribute of things'),
                ('n', 8, ['color'], [], 'a colour tint'),
            ], ['sunbathe', 'fondly', 'sun', 'bathe', 'colour', 'color'])
            self.assertEqual(rows_of(source), {
                'SUNBATHE': 'lie in the light of day', 'FONDLY': 'in a tender manner',
                'SUN': 'the star that is the source of light and heat', 'BATHE': 'wash in water',
                'COLOUR': 'a visual attribute of things'})  # COLOR has no other sense
            source = write_wikdict(folder, [
                ('zeebeving', 'zeebeving <noun>\nmaremoto\n1. een aardschok onder de zee\n'
                              '2. een schok van de oceaanbodem\n'),
                ('zee', 'zee <noun>\nmar\n1. een groot water\n'),
                ('beving', 'beving <noun>\ntemblor\n1. het trillen\n'),
            ])
            self.assertEqual(rows_of(source), {'ZEEBEVING': 'een schok van de oceaanbodem',
                                               'ZEE': 'een groot water',
                                               'BEVING': 'het trillen'})


def write_wordnet(folder, synsets, common):
    """A WordNet of a few synsets: (pos, offset, words, pointers, gloss); pointers are
    (symbol, offset) to nouns."""
    wordnet = os.path.join(folder, 'wordnet')
    scowl = os.path.join(folder, 'scowl')
    os.makedirs(wordnet)
    os.makedirs(scowl)
    files = {'n': 'noun', 'v': 'verb', 'a': 'adj', 's': 'adj', 'r': 'adv'}
    lines = {name: ['  1 This is a licence header line.\n'] for name in files.values()}
    for pos, offset, words, pointers, gloss in synsets:
        fields = [f'{offset:08d}', '10', pos, f'{len(words):02x}']
        for word in words:
            fields += [word, '0']
        fields.append(f'{len(pointers):03d}')
        for symbol, target in pointers:
            fields += [symbol, f'{target:08d}', 'n', '0000']
        lines[files[pos]].append(' '.join(fields) + ' | ' + gloss + '  \n')
    for name, text in lines.items():
        with open(os.path.join(wordnet, 'data.' + name), 'w', encoding='utf-8') as f:
            f.writelines(text)
    open(os.path.join(wordnet, 'cntlist.rev'), 'w').close()
    with open(os.path.join(scowl, 'english-words.10'), 'w', encoding='utf-8') as f:
        f.writelines(word + '\n' for word in common)
    return source_of('English', wordnet=wordnet, scowl=scowl, scowl_size='10')


def write_thesaurus(path, records, encoding='UTF-8'):
    text = encoding + '\n'
    for head, senses in records:
        text += f'{head}|{len(senses)}\n' + ''.join('-|' + '|'.join(s) + '\n' for s in senses)
    with open(path, 'wb') as f:
        f.write(text.encode('latin-1' if encoding.startswith('ISO8859-1') else 'utf-8'))


def write_kenet(path, literals):
    """A Turkish WordNet file of one synset per (literal, sense, definition)."""
    with open(path, 'w', encoding='utf-8') as f:
        for i, (literal, sense, definition) in enumerate(literals):
            f.write(f'<SYNSET><ID>TUR10-{i:07d}</ID><SYNONYM><LITERAL>{literal}<SENSE>{sense}'
                    f'</SENSE></LITERAL></SYNONYM><POS>n</POS><DEF>{definition}</DEF></SYNSET>\n')


def write_wikdict(folder, entries, package='tst'):
    """A WikDict dictionary in dictd form: the entries' texts, each under its headword; package
    names the target language, as in freedict-nld-spa."""
    alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/'

    def number(value):
        digits = ''
        while True:
            digits = alphabet[value % 64] + digits
            value //= 64
            if not value:
                return digits

    data, index = b'00databaseinfo WikDict test dictionary\n', []
    for head, text in entries:
        body = text.encode('utf-8')
        index.append(f'{head}\t{number(len(data))}\t{number(len(body))}\n')
        data += body
    with gzip.open(os.path.join(folder, f'freedict-nld-{package}.dict.dz'), 'wb') as dz:
        dz.write(data)
    with open(os.path.join(folder, f'freedict-nld-{package}.index'), 'w', encoding='utf-8') as f:
        f.writelines(index)
    return source_of('Dutch', folder=folder, pattern='freedict-nld-*.index')


class Offensive(unittest.TestCase):
    def test_wordnet_marked_senses(self):
        # The usage domains obscenity (with vulgarism), ethnic slur and disparagement mark a
        # sense; a word keeps its unmarked senses and is dropped when all of them are marked.
        with tempfile.TemporaryDirectory() as folder:
            source = write_wordnet(folder, [
                ('n', 1, ['obscenity', 'vulgarism'], [], 'an offensive or indecent word'),
                ('n', 2, ['ethnic_slur'], [], 'a slur on someone\'s race'),
                ('n', 3, ['disparagement'], [], 'the act of speaking contemptuously of'),
                ('n', 4, ['tool', 'prong'], [(';u', 1)], 'obscene terms for penis'),
                ('n', 5, ['tool'], [], 'an implement used in the practice of a vocation'),
                ('n', 6, ['boy'], [(';u', 2), (';u', 3)], 'offensive term for a man'),
                ('n', 7, ['boy'], [], 'a youthful male person'),
                ('n', 8, ['prong'], [], 'a pointed projection'),
                ('n', 9, ['twit'], [(';u', 3)], 'a disparaging term for a person'),
            ], ['tool', 'boy', 'prong', 'twit'])
            rows = rows_of(source)
        self.assertEqual(rows, {'TOOL': 'an implement used in the practice of a vocation',
                                'BOY': 'a youthful male person',
                                'PRONG': 'a pointed projection'})

    def test_thesaurus_marked_senses(self):
        # A marked synonym is never used; a sense in which the headword itself is marked is
        # not the headword's; a word marked wherever it is listed is dropped. "vulgär" as a
        # plain synonym is no mark; "(Schimpfwort)" and "(rassistisch)" are.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'th_de.dat')
            write_thesaurus(path, [
                ('sack', [['Beutel', 'Sack', 'Tasche'],
                          ['Hoden', 'Sack (derb)', 'Testikel (fachspr.)']]),
                ('hoden', [['Hoden', 'Testikel (fachspr.)', 'Klöten (derb)', 'Sack (derb)']]),
                ('klöten', [['Hoden', 'Klöten (derb)']]),
                ('schlampig', [['nachlässig', 'schlampig (ugs., abwertend)'],
                               ['unordentlich', 'schlampig', 'liederlich (leicht abwertend)']]),
                ('kerl', [['Kerl', 'Bursche', 'Mistkerl (vulg.)', 'Typ (beleidigend)']]),
                ('ordinär', [['ordinär', 'vulgär', 'gewöhnlich']]),
                ('krähe', [['Krähe (Schimpfwort) (ugs.)', 'Schreckschraube'],
                           ['Krähe', 'Rabenvogel']]),
                ('ausländer', [['Ausländer', 'Fremder', 'Kanacke (rassistisch)']]),
            ])
            rows = rows_of(source_of('German', file=path))
        self.assertEqual(rows, {'SACK': 'Beutel, Tasche', 'HODEN': 'Testikel',
                                'SCHLAMPIG': 'unordentlich', 'KERL': 'Bursche',
                                'ORDINAER': 'vulgär, gewöhnlich', 'KRAEHE': 'Rabenvogel',
                                'AUSLAENDER': 'Fremder'})

    def test_spanish_and_polish_marks(self):
        with tempfile.TemporaryDirectory() as folder:
            spanish = os.path.join(folder, 'th_es.dat')
            write_thesaurus(spanish, [('apachurrar', [['aplastar', 'apachurrar (vulg.)']]),
                                      ('aplastar', [['chafar', 'despachurrar (vulg.)']])],
                            encoding='ISO8859-1')
            polish = os.path.join(folder, 'th_pl.dat')
            write_thesaurus(polish, [('kretyn', [['kretyn (obraźl.)', 'głupiec']]),
                                     ('głupiec', [['dureń', 'bzdet (wulg.)', 'kretyn (obraźl.)']])])
            self.assertEqual(rows_of(source_of('Spanish', file=spanish)), {'APLASTAR': 'chafar'})
            self.assertEqual(rows_of(source_of('Polish', file=polish)), {'GLUPIEC': 'dureń'})

    def test_listed_words(self):
        # A listed word is no key whatever its senses, and a meaning with a listed word as a
        # whole word is not used: "ass" is not in "class" or "assistant".
        with tempfile.TemporaryDirectory() as folder:
            source = listing(write_wordnet(folder, [
                ('n', 1, ['ass'], [], 'a hardy domestic beast of burden'),
                ('n', 2, ['donkey'], [], 'domestic ass'),
                ('n', 3, ['donkey'], [], 'a hardy beast of burden'),
                ('n', 4, ['lesson'], [], 'a class taught by an assistant'),
                ('n', 5, ['mule'], [], 'the offspring of an Ass and a horse'),
            ], ['ass', 'donkey', 'lesson', 'mule']), 'ass')
            self.assertEqual(rows_of(source), {'DONKEY': 'a hardy beast of burden',
                                               'LESSON': 'a class taught by an assistant'})
            path = os.path.join(folder, 'th_fr.dat')
            write_thesaurus(path, [('connard', [['idiot', 'imbécile', 'sot']]),
                                   ('idiot', [['connard', 'imbécile', 'sot']]),
                                   ('imbécile', [['idiot', 'connard', 'sot']])])
            source = listing(source_of('French', file=path), 'connard')
            self.assertEqual(rows_of(source), {'IDIOT': 'imbécile, sot', 'IMBECILE': 'idiot'})

    def test_which_words_an_entry_catches(self):
        # A plain entry catches the whole word, "stem*" every word that begins with it, "*end"
        # every word that ends with it; "!word" keeps every word that begins or ends with it
        # when it is longer than what an entry matched. Words are compared as the source
        # writes them, lower-cased as the language lower-cases.
        lists = {
            'de': ['arsch*', '*arsch', '!marsch', '!barsch', '*fotze', 'hure', 'Kanake'],
            'tr': ['sik', 'orospu*'],
            'nl': ['hoer*', '*hoer', '!hoera'],
            'it': ['stronz*'],
        }
        cases = [
            ('de', 'Arsch', 'arsch*'),
            ('de', 'Arschloch', 'arsch*'),
            ('de', 'Hinterarsch', '*arsch'),
            ('de', 'Einmarsch', None),          # !marsch is longer than *arsch
            ('de', 'Barsch', None),
            ('de', 'Dreckfotze', '*fotze'),
            ('de', 'Fotzen', None),             # *fotze catches endings only
            ('de', 'Hure', 'hure'),
            ('de', 'Huren', None),              # a plain entry catches the whole word only
            ('de', 'Kanake', 'kanake'),         # entries are lower-cased as they are read
            ('tr', 'sik', 'sik'),
            ('tr', 'sık', None),                # ı is not i in the source's spelling
            ('tr', 'SIK', None),                # Turkish upper I is ı
            ('tr', 'SİK', 'sik'),
            ('tr', 'orospuluk', 'orospu*'),
            ('tr', 'oros', None),
            ('nl', 'hoertje', 'hoer*'),
            ('nl', 'straathoer', '*hoer'),
            ('nl', 'hoera', None),
            ('nl', 'hoerastemming', None),
            ('it', 'stronzata', 'stronz*'),
            ('it', 'strozzare', None),
        ]
        for lang, word, entry in cases:
            with self.subTest(word=word):
                words = OffensiveWords(lang, lists[lang])
                self.assertEqual(words.catches(word), entry is not None)
                self.assertEqual(words.holds(f'ein {word}, noch'), entry is not None)
                # The build lists what the marked entries caught.
                marked = entry is not None and '*' in entry
                self.assertEqual(words.caught_by_marks().get(entry) == [lower(word, lang)], marked)

    def test_the_format_is_kept(self):
        good = ['# a comment', '', '  kut  ', 'Arsch', 'orospu*', '!marsch', 'rukken: masturberen',
                '\ufeffhoer', 'Uccello: -Fallo -pene', 'uccello: -membro',
                'mohren*  # Mohrenhirse', 'pisello: -pene   #  "legume, pene"',
                'paring: geslachtsdaad # "geslachtsdaad bij dieren"']
        words = OffensiveWords('de', good)
        self.assertEqual(words.whole, {'kut', 'arsch', 'hoer'})
        self.assertEqual(words.starts, {'orospu', 'mohren'})
        self.assertEqual(words.kept, {'marsch'})
        self.assertEqual(words.senses, {'rukken': {'masturberen'}, 'paring': {'geslachtsdaad'}})
        self.assertEqual(words.drops, {'uccello': {'fallo', 'membro', 'pene'},
                                       'pisello': {'pene'}})
        bad = [
            ('de', 'hure # a comment'),
            ('de', 'hijo de puta'),
            ('de', 'a*b'),
            ('de', '*fotze*'),
            ('de', '*'),
            ('de', 'x'),
            ('de', '!kut*'),
            ('de', 'rukken:'),
            ('de', 'rukken: mastur*'),
            ('de', 'uccello: -fallo pene'),       # senses or synonyms, not both
            ('de', 'uccello: -'),
            ('de', 'hure  # zwei Wörter'),         # an example is one word or a quoted meaning
            ('de', 'hure  # "Dirne'),
            ('de', 'hure#Dirne'),
            ('de', 'co-op'),
            ('fr', '*conne'),                   # only German, Dutch and Swedish list endings
            ('tr', '*piç'),
        ]
        for lang, line in bad:
            with self.subTest(line=line):
                with tempfile.TemporaryDirectory() as folder:
                    path = os.path.join(folder, 'offensive.txt')
                    with open(path, 'w', encoding='utf-8') as f:
                        f.write('# list\nkut\n' + line + '\n')
                    with self.assertRaisesRegex(ListError, re.escape(path) + ':3: '):
                        OffensiveWords.read(path, lang)

    def test_a_key_spelled_as_a_listed_word_is_none(self):
        # The grid shows only A to Z, so SIK goes even from şık ("chic"); the clues keep "sık"
        # ("often"), and a word the list catches goes with every sense.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'wordnet.xml')
            write_kenet(path, [('şık', 1, 'Zarif, göz alıcı'),
                               ('seyrek', 1, 'Sık olmayan'),
                               ('sık', 1, 'Aralıklı olmayan'),
                               ('orospuluk', 1, 'Fahişelik'),
                               ('fahişe', 1, 'Orospuların işi'),
                               ('fahişe', 2, 'Para karşılığı cinsel ilişkide bulunan kadın'),
                               ('kahpelik', 1, 'Namussuzluk')])
            source = listing(source_of('Turkish', file=path), 'sik', 'orospu*', 'kahpe')
            self.assertEqual(rows_of(source), {
                'SEYREK': 'Sık olmayan',
                'FAHISE': 'Para karşılığı cinsel ilişkide bulunan kadın',
                'KAHPELIK': 'Namussuzluk'})
            self.assertEqual(source['offensive'].caught_by_marks(),
                             {'orospu*': ['orospuların', 'orospuluk']})

    def test_a_named_sense_is_not_used(self):
        # "rukken: masturberen": RUKKEN takes another sense; a word whose every sense is named
        # goes; other words keep such a sense.
        with tempfile.TemporaryDirectory() as folder:
            source = listing(write_wikdict(folder, [
                ('rukken', 'rukken <verb>\n1. tirar\nmasturberen\n2. tirar\nmet kracht halen\n'),
                ('aftrekken', 'aftrekken <verb>\nrestar\nmasturberen\n'),
                ('trekken', 'trekken <verb>\ntirar\nmet kracht bewegen\n'),
            ]), 'rukken: masturberen', 'trekken: kracht')
            self.assertEqual(rows_of(source), {'RUKKEN': 'met kracht halen',
                                               'AFTREKKEN': 'masturberen'})
            path = os.path.join(folder, 'th_nl.dat')
            write_thesaurus(path, [('rukken', [['masturberen', 'aftrekken'], ['sjorren']])])
            source = listing(source_of('Dutch', file=path, kind='mythes'), 'rukken: masturberen')
            self.assertEqual(rows_of(source), {'RUKKEN': 'sjorren'})

    def test_named_synonyms_are_dropped_and_the_rest_of_the_sense_stays(self):
        # "word: -syn" drops the synonyms holding a named word from the word's senses, where a
        # sense line would lose the innocent synonyms with the vulgar ones; other words keep
        # those synonyms, and a definition holding a named word gives way to the next sense.
        with tempfile.TemporaryDirectory() as folder:
            italian = os.path.join(folder, 'th_it.dat')
            write_thesaurus(italian, [
                ('uccello', [['fallo', 'membro', 'pene', 'pennuto', 'volatile']]),
                ('pisello', [['legume', 'pene']]),
                ('volatile', [['pennuto', 'uccello']]),
                ('membro', [['arto', 'socio', 'pene']]),
            ])
            source = listing(source_of('Italian', file=italian),
                             'uccello: -fallo -membro -pene', 'pisello: -pene')
            self.assertEqual(rows_of(source), {'UCCELLO': 'pennuto, volatile',
                                               'PISELLO': 'legume',
                                               'VOLATILE': 'pennuto, uccello',
                                               'MEMBRO': 'arto, socio, pene'})
            # The same line as senses loses the word.
            source = listing(source_of('Italian', file=italian), 'uccello: fallo membro pene')
            self.assertNotIn('UCCELLO', rows_of(source))
            swedish = os.path.join(folder, 'th_sv.dat')
            write_thesaurus(swedish, [('mus', [['ollon', 'vagina', 'muff', 'pekdon', 'fitta']]),
                                      ('råtta', [['gnagare', 'mus']])])
            source = listing(source_of('Swedish', file=swedish), 'fitta',
                             'mus: -vagina -muff -ollon')
            self.assertEqual(rows_of(source), {'MUS': 'pekdon', 'RATTA': 'gnagare, mus'})
            source = listing(write_wikdict(folder, [
                ('paring', 'paring <noun>\n1. apareamiento\ngeslachtsdaad bij dieren\n'
                           '2. unión\nhet samengaan van twee dingen\n'),
            ]), 'paring: -geslachtsdaad')
            self.assertEqual(rows_of(source), {'PARING': 'het samengaan van twee dingen'})

    def test_the_senses_a_source_gives_by_mistake_are_not_used(self):
        # data/<Language>/senses.txt names them in the sense forms; a missing file is an empty
        # list; it names no offensive words.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'wordnet.xml')
            write_kenet(path, [('etiket', 1, 'Resmî kimlik belgesi'),
                               ('etiket', 2, 'Bir malın üzerine yapıştırılan yafta'),
                               ('hüviyet', 1, 'Resmî kimlik belgesi')])
            source = source_of('Turkish', file=path)
            source['wrong_senses'] = SenseList('tr', ['etiket: kimlik'])
            self.assertEqual(rows_of(source), {'ETIKET': 'Bir malın üzerine yapıştırılan yafta',
                                               'HUVIYET': 'Resmî kimlik belgesi'})
            german = os.path.join(folder, 'th_de.dat')
            write_thesaurus(german, [('geborene', [['geborene', 'Naturtalent',
                                                    'in den Adern liegen'],
                                                   ['geborene', 'Mädchenname']]),
                                     ('ziffernblatt', [['Ziffernblatt', 'Wählscheibe', 'Skala',
                                                        'Anzeige']])])
            source = source_of('German', file=german)
            source['wrong_senses'] = SenseList('de', ['geborene: naturtalent',
                                                      'ziffernblatt: -wählscheibe'])
            self.assertEqual(rows_of(source), {'GEBORENE': 'Mädchenname',
                                               'ZIFFERNBLATT': 'Skala, Anzeige'})
            self.assertEqual(SenseList.read(os.path.join(folder, 'senses.txt'), 'de',
                                            missing=True).senses, {})
            for line in ('kimlik', 'kimlik*', '!kimlik'):
                with self.subTest(line=line):
                    with self.assertRaises(ListError):
                        SenseList('tr', [line])

    def test_compounds_and_the_listing_of_what_marks_caught(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'th_de.dat')
            write_thesaurus(path, [
                ('drecksfotze', [['Drecksfotze', 'Schlampe']]),
                ('einmarsch', [['Einmarsch', 'Invasion', 'Einzug']]),
                ('gesäß', [['Gesäß', 'Hinterarsch', 'Po', 'Hintern']]),
                ('barsch', [['barsch', 'schroff', 'Flussbarsch']]),
                ('hintern', [['Hintern', 'Hinternarsch', 'Kehrseite']]),
            ])
            source = listing(source_of('German', file=path), '*fotze', '*arsch', '!marsch',
                             '!barsch', 'Schlampe')
            self.assertEqual(rows_of(source), {'EINMARSCH': 'Invasion, Einzug',
                                               'GESAESS': 'Po, Hintern',
                                               'BARSCH': 'schroff', 'HINTERN': 'Kehrseite'})
            # Listed too: what a row or a meaning that fails anyway holds.
            caught = source['offensive'].caught_by_marks()
            self.assertEqual(caught, {'*arsch': ['hinterarsch', 'hinternarsch'],
                                      '*fotze': ['drecksfotze']})
            listed = os.path.join(folder, 'caught-words.txt')
            write_caught_words(listed, [('German', 3, 0.1, caught), ('Polish', 5, 0.1, {})])
            with open(listed, encoding='utf-8') as f:
                text = f.read()
            self.assertIn('\n[German]\n*arsch: hinterarsch, hinternarsch\n'
                          '*fotze: drecksfotze\n\n[Polish]\n', text)

    def test_glosses_that_label_themselves(self):
        cases = [
            ('(ethnic slur) offensive term for a Jew', True),
            ('a Latin American (disparaging) term for foreigners', True),
            ('(offensive British slang) term used by the British to refer to people', True),
            ('the trait of being effeminate (derogatory of a man)', True),
            ('offensive term for an openly homosexual man', True),
            ('an offensive and insulting term for any Black African', True),
            ('extremely offensive name for a Black person', True),
            ('a disparaging term for a British person', True),
            ('disparaging terms for small people', True),
            ('derogatory term for environmentalists', True),
            ('obscene terms for penis', True),
            ('obscene words for unacceptable behavior', True),
            ('vulgar slang for anus', True),
            ('(slang) offensive names for a White man', True),
            ('insulting terms of address for people who are stupid', True),
            ('uncomplimentary terms for a policeman', True),
            ('pejorative terms for an insane asylum', True),
            ('used as expletives', True),
            ('Used as expletives ', True),
            ('scheldnaam voor een Duitser', True),
            ('een scheldwoord voor een man', True),
            ('scheldwoord', True),
            ('(scheldwoord) slappe, verwijfde homoseksueel', True),
            ('(vulgair of informeel) mond', True),
            ('(pejoratief) mannelijk persoon', True),
            ('Schimpfwort für einen Mann', True),
            ('beleidigender Ausdruck, Fluchwort, Schimpfwort', False),
            ('Schnepfe (Schimpfwort)', True),
            ('Bir sövgü sözü', True),
            ('"Hain, düzenbaz" anlamlarında kullanılan sövgü', True),
            ('Ağır hakaret ve küfür sözü', True),
            ('Bakkallık vb. işlerle uğraşan esnaf için küçümseme sözü', True),
            ('Hakaret içeren bir seslenme sözü', True),
            ('Hakaret içeren, hakaret dolu', False),  # insulting, of what is said
            # A plain word of abuse in a gloss is no label.
            ('offensive or even (of persons) malicious', False),
            ('humorously vulgar', False),
            ('vulgär, gewöhnlich', False),
            ('an offensive or disparaging expression that is substituted for an inoffensive one',
             False),
            ('an offensive or indecent word or phrase', False),
            ('(American football) a play by the offensive team', False),
            ('having artificially (and vulgarly) mannered qualities', False),
            ('used as intensifiers', False),
            ('expletives used in anger', False),
            ('iemand met scheldwoorden bewerken', False),
            ('Hakaret içeren, hakaret dolu', False),
            ('Sövmeyi alışkanlık edinmiş', False),
            ('slang term for knockout drops', False),
        ]
        for gloss, labelled in cases:
            with self.subTest(gloss=gloss):
                self.assertEqual(labels_itself(gloss), labelled)

    def test_a_labelled_gloss_gives_way_to_the_next(self):
        with tempfile.TemporaryDirectory() as folder:
            source = listing(write_wordnet(folder, [
                ('n', 1, ['gringo'], [], 'a Latin American (disparaging) term for foreigners'),
                ('s', 2, ['damn'], [], 'used as expletives; "oh, damn (or goddamn)!"'),
                ('a', 3, ['nasty'], [], 'offensive or even (of persons) malicious; '
                                        '"in a nasty mood"'),
                ('s', 4, ['bawdy'], [], 'humorously vulgar; "bawdy songs"'),
                ('n', 5, ['kraut'], [], 'offensive term for a person of German descent'),
                ('n', 6, ['kraut'], [], 'shredded cabbage fermented in brine'),
            ], ['gringo', 'damn', 'nasty', 'bawdy', 'kraut']))
            self.assertEqual(rows_of(source), {
                'NASTY': 'offensive or even (of persons) malicious',
                'BAWDY': 'humorously vulgar',
                'KRAUT': 'shredded cabbage fermented in brine'})
            source = listing(write_wikdict(folder, [
                ('mof', 'mof <noun>\nboche\nscheldnaam voor een Duitser\n'),
                ('flikker', 'flikker <noun>\n1. marica\n(scheldwoord) slappe man\n'
                            '2. destello\nlichtflits\n'),
                ('bek', 'bek <noun>\n1. boca\n(vulgair of informeel) mond\n2. pico\n'
                        'snavel van een vogel\n'),
            ]))
            self.assertEqual(rows_of(source), {'FLIKKER': 'lichtflits',
                                               'BEK': 'snavel van een vogel'})

    def test_every_language_has_a_list_of_written_words(self):
        # The real lists read, and hold no entry that their own kept words make void and no
        # kept word that keeps nothing back.
        for source in sources({}):
            with self.subTest(language=source['language']):
                path = os.path.join(ROOT, 'data', source['language'], 'offensive.txt')
                with open(path, encoding='utf-8') as f:
                    lines = f.read().split('\n')
                listed = OffensiveWords.read(path, source['lang'])
                self.assertEqual(source['offensive'].keys, listed.keys)
                entries = listed.whole | listed.starts | listed.ends
                self.assertGreaterEqual(len(entries), 5)
                for key in listed.keys:
                    # Two letters, or more than 20 (Hämorrhoidenschaukel): only in meanings.
                    self.assertRegex(key, r'^[A-Z]{2,}$')
                for entry in entries:
                    self.assertTrue(listed.catches(entry), entry)
                unkept = OffensiveWords(source['lang'],
                                        [l for l in lines if not l.strip().startswith('!')])
                for kept in listed.kept:
                    self.assertTrue(unkept.catches(kept), f'!{kept} keeps nothing back')

    def test_every_example_is_decided_by_its_entry(self):
        # An entry's example is a word it refuses (in a meaning, or as an answer: the key of a
        # listed word is none), for !word one it keeps from a shorter entry; for a sense line a
        # meaning of its word whose clue the line changes: the sense goes, or the synonyms that
        # hold a named word do. Without the entry, the list lets the example through.
        def verdict(listed, word):
            key = key_of(word, listed.lang)
            return listed.catches(word), key is not None and listed.refuses_key(key, word)

        def clue_parts(listed, word, meaning, kind):
            if listed.refuses_sense(word, meaning):
                return set()
            parts = meaning.split(', ') if kind == 'mythes' else [meaning]
            return {part for part in parts if not listed.refuses_meaning(word, part)}

        for source in sources({}):
            for name, kind in (('offensive.txt', OffensiveWords), ('senses.txt', SenseList)):
                path = os.path.join(ROOT, 'data', source['language'], name)
                if not os.path.exists(path):
                    continue
                with open(path, encoding='utf-8') as f:
                    lines = f.read().split('\n')
                listed = kind(source['lang'], lines)
                # A sense line's clue hangs on the word's own sense lines and the list's word
                # entries only: the list without a sense line is made of those.
                words, senses = [], collections.defaultdict(list)
                for number, line in enumerate(lines):
                    text = line.strip()
                    if text and not text.startswith('#'):
                        entry = split_example(text)[0]
                        if ':' in entry:
                            senses[lower(entry.partition(':')[0].strip(),
                                         source['lang'])].append(number)
                        else:
                            words.append(line)
                for number, line in enumerate(lines):
                    text = line.strip()
                    if not text or text.startswith('#'):
                        continue
                    entry, example = split_example(text)
                    if example is None:
                        continue
                    with self.subTest(language=source['language'], entry=entry):
                        if ':' in entry:
                            word = entry.partition(':')[0]
                            own = senses[lower(word.strip(), source['lang'])]
                            without = kind(source['lang'], words + [lines[n] for n in own
                                                                    if n != number])
                            self.assertTrue(example.startswith('"'), 'a meaning in quotes')
                            meaning = example.strip('"')
                            self.assertLess(
                                clue_parts(listed, word, meaning, source['kind']),
                                clue_parts(without, word, meaning, source['kind']))
                        else:
                            without = kind(source['lang'], lines[:number] + lines[number + 1:])
                            self.assertFalse(example.startswith('"'), 'a word')
                            kept = entry.startswith('!')
                            refused = verdict(without if kept else listed, example)
                            passed = verdict(listed if kept else without, example)
                            self.assertNotEqual(refused, passed)
                            self.assertTrue(all(a >= b for a, b in zip(refused, passed)))


class Check(unittest.TestCase):
    # --check's reasons for refusing a built row (Judge.faults), with lists of offensive words
    # of their own and each language's reader; a part of the reason, "" for none.
    OFFENSIVE = {'de': ['Hure', 'arsch*', '*arsch', '!marsch', '!barsch', '*fotze',
                        'rukken: masturbieren', 'sahnetörtchen: -geile -tussi'],
                 'tr': ['sik*', 'orospu*'],
                 'pl': ['kurw*'],
                 'en': ['fuck*', 'shit', 'twat', 'cunt', 'wank*'],
                 'nl': ['kut', 'hoer*', '!hoera', '*hoer', 'lul']}
    WRONG_SENSES = {'tr': ['etiket: kimlik'], 'de': ['ziffernblatt: -wählscheibe']}
    CLEANED = {'en': english.cleaned, 'nl': wikdict.cleaned, 'tr': kenet.cleaned,
               'de': thesaurus.cleaned, 'pl': thesaurus.cleaned}

    def test_rows_that_break_a_rule(self):
        cases = [
            # The lists of offensive words, on the answer as the source writes it.
            ('de', 'HURE', 'Hure', 'Dirne', 'refuses the answer'),
            ('de', 'HURENBOCK', 'Hurenbock', 'Lüstling', ''),   # a plain entry: the word only
            ('de', 'ARSCHLOCH', 'Arschloch', 'Blödmann', 'refuses the answer'),
            ('de', 'DRECKSFOTZE', 'Drecksfotze', 'Weib', 'refuses the answer'),
            ('de', 'EINMARSCH', 'Einmarsch', 'Invasion, Einzug', ''),
            ('de', 'MARSCHARSCH', 'Marscharsch', 'Po', ''),     # the longer kept word wins
            ('de', 'GESAESS', 'Gesäß', 'Po, Arschbacken', 'catches: arschbacken'),
            ('de', 'FISCH', 'Fisch', 'Barsch, Forelle', ''),
            ('de', 'RUKKEN', 'rukken', 'masturbieren', 'a sense'),
            ('de', 'RUKKEN', 'rukken', 'ziehen', ''),
            ('de', 'SAHNETOERTCHEN', 'Sahnetörtchen', 'geile Schnecke, Leckerbissen', 'drops'),
            ('de', 'SAHNETOERTCHEN', 'Sahnetörtchen', 'Schnecke, Leckerbissen', ''),
            ('de', 'KUCHEN', 'Kuchen', 'Sahnetörtchen, scharfe Tussi', ''),
            # The list of senses a source gives by mistake.
            ('tr', 'ETIKET', 'etiket', 'Resmî kimlik belgesi', 'wrong senses names'),
            ('tr', 'HUVIYET', 'hüviyet', 'Resmî kimlik belgesi', ''),
            ('de', 'ZIFFERNBLATT', 'Ziffernblatt', 'Skala, Wählscheibe', 'wrong senses drops'),
            ('tr', 'SIK', 'şık', 'Zarif', 'refuses the answer'),   # spelled as a listed word
            ('tr', 'SEYREK', 'seyrek', 'Sık olmayan', ''),      # ı is not i
            ('tr', 'SEYREK', 'seyrek', 'SIK olmayan', ''),      # Turkish upper I is ı
            ('tr', 'YASAK', 'yasak', 'SİK', 'catches: sik'),
            ('tr', 'DUSKUN', 'düşkün', 'Orospuluk eden', 'catches: orospuluk'),
            ('tr', 'SIKINTI', 'sıkıntı', 'Dert', ''),
            ('pl', 'KURWISKO', 'kurwisko', 'Dziwka', 'refuses the answer'),
            # Glosses that call themselves abusive.
            ('en', 'GRINGO', 'gringo', 'a Latin American (disparaging) term', 'abusive'),
            ('en', 'KRAUT', 'kraut', 'offensive term for a German', 'abusive'),
            ('en', 'DAMN', 'damn', 'used as expletives', 'abusive'),
            ('en', 'NASTY', 'nasty', 'offensive or even (of persons) malicious', ''),
            ('en', 'BAWDY', 'bawdy', 'humorously vulgar', ''),
            ('de', 'ORDINAER', 'ordinär', 'vulgär, gewöhnlich', ''),
            ('de', 'FLUCHWORT', 'Fluchwort', 'Schimpfwort für einen Mann', 'abusive'),
            ('nl', 'MOF', 'mof', 'scheldnaam voor een Duitser', 'abusive'),
            ('tr', 'DEYYUS', 'deyyus', 'Bir sövgü sözü', 'abusive'),
            # Markup, the script, usage glosses.
            ('nl', 'SLOF', 'slof', '1een pantoffel', 'markup'),
            ('nl', 'KWEL', 'kwel', '2 Uittredend water', 'markup'),
            ('nl', 'PENS', 'pens', 'een gerecht bereid van (1)', 'a gap'),
            ('nl', 'STEMPEL', 'stempel', 'een afdruk van [1]', 'a gap'),
            ('nl', 'BRAAM', 'braam', 'struik & 2. vrucht', 'markup'),
            ('nl', 'MUNT', 'munt', '{{plant}} het geslacht Mentha', 'markup'),
            ('nl', 'JAAR', 'jaar', '12 maanden', ''),
            ('nl', 'JACKPOT', 'jackpot', '1 miljoen euro', ''),
            ('nl', 'WIJ', 'wij', '1e persoon meervoud', ''),
            ('nl', 'JULLIE', 'jullie', '2de persoon', ''),
            ('nl', 'OCTAAF', 'octaaf', '8ste toon', ''),
            ('nl', 'TARWE', 'tarwe', 'пшеница', 'another script'),
            ('nl', 'EPSILON', 'epsilon', 'vijfde letter van het Griekse alfabet: ε', ''),
            ('tr', 'KOLON', 'kolon', 'Bk. bağırsak', 'markup'),
            ('tr', 'CED', 'ced', 'NOT: TUR10-1231850 ile aynı', 'markup'),
            ('en', 'CALCULATING', 'calculating', 'used of persons', 'markup'),
            ('en', 'WINDING', 'winding', 'of a path e.g.', 'markup'),
            ('en', 'ABLE', 'able', "(usually followed by `to') having the means", 'markup'),
            ('en', 'CHAPPED', 'chapped', 'used of skin roughened by cold', ''),
            ('de', 'KRAEHE', 'Krähe', 'Rabenvogel (ugs.)', 'markup'),
            ('de', 'KRAEHE', 'Krähe', 'Rabenvogel,', 'not written as meanings are stored'),
            ('de', 'KRAEHE', 'Krähe', 'Rabenvogel ' + 'x' * 110, 'longer than 120'),
            # The give-away rules.
            ('de', 'STRASSENBAHN', 'Straßenbahn', 'Stadtbahn, Tram', 'away by (e)(l)(q)'),
            ('pl', 'ZAB', 'ząb', 'zębisko', 'away by (q)'),
            # The clue rules; a note that the reader takes off is markup too.
            ('en', 'OBVIOUSLY', 'obviously', "unmistakably ('plain' is often used informally "
                                             "for 'plainly')", 'no meaning of the answer by (B)'),
            ('en', 'UNRULY', 'unruly', 'of persons', 'no meaning of the answer by (A)'),
            ('en', 'WARPED', 'warped', '(used especially of timbers or boards) bent out of shape',
             ''),
            ('nl', 'URN', 'urn', 'eerste betekenisomschrijving', 'no meaning of the answer by (D)'),
            ('nl', 'KIEZEL', 'kiezel', 'silicium (zie silicium)', 'markup'),
            ('tr', 'PERESTROIKA', 'perestroika', 'An economic policy adopted in the former '
                                                 'Soviet Union', 'no meaning of the answer by (J)'),
        ]
        for lang, key, word, meaning, fault in cases:
            with self.subTest(key=key, meaning=meaning):
                judge = Judge(lang, OffensiveWords(lang, self.OFFENSIVE[lang]),
                              keys={'STRASSE', 'BAHN', 'STADT', 'TRAM'},
                              cleaned=self.CLEANED[lang],
                              wrong_senses=SenseList(lang, self.WRONG_SENSES.get(lang, ())))
                faults = judge.faults(key, meaning, word)
                if fault:
                    self.assertTrue(any(fault in f for f in faults), faults)
                else:
                    self.assertEqual(faults, [])


# The thesaurus rules (thesaurus.THESAURUS_RULES), each on a small source made the way its file
# is made: (letter, language, records, key, the clue with the rule, the clue without it; None
# for no row). A case whose two clues are equal shows what the rule leaves alone.
THESAURUS_CASES = (
    # The next headwords, appended to esquif's entry, go with esquif; the run's items each sit
    # within six places of the one before in the sorted headword list.
    ('N', 'French', [
        ('tarte', [['esquif', 'tas', 'tassage', 'tasse', 'tassement', 'tasser', 'gâteau',
                    'galette', 'pâtisserie']]),
        ('esquif', [['canot', 'tas', 'tassage', 'tasse', 'tassement', 'tasser']]),
        ('tas', [['monceau']]), ('tassage', [['tassement']]), ('tasse', [['bol']]),
        ('tassement', [['affaissement']]), ('tasser', [['presser']]),
        ('gâteau', [['tarte', 'galette', 'pâtisserie']]),
        ('galette', [['tarte', 'gâteau', 'pâtisserie']]),
        ('pâtisserie', [['tarte', 'gâteau', 'galette']]),
    ], 'TARTE', 'gâteau, galette, pâtisserie', 'esquif, gâteau, galette'),
    # Four neighbours are a run only when they share fewer than four letters at their start.
    ('N', 'French', [('barque', [['tas', 'tassage', 'tasse', 'tasser', 'canot']]),
                     ('tas', [['monceau']]), ('tassage', [['tassement']]),
                     ('tasse', [['bol']]), ('tasser', [['presser']])],
     'BARQUE', 'canot', 'tas, tassage, tasse'),
    ('N', 'French', [('bannière', [['porte-drapeau', 'porte-enseigne', 'porte-étendard',
                                    'porte-fanion', 'drapeau']]),
                     ('porte-drapeau', [['bannière']]), ('porte-enseigne', [['bannière']]),
                     ('porte-étendard', [['bannière']]), ('porte-fanion', [['bannière']])],
     'BANNIERE', 'porte-drapeau, porte-enseigne, porte-étendard',
     'porte-drapeau, porte-enseigne, porte-étendard'),
    # bagage's entry lists coffre: bagage is a synonym, its other items are its own; coffre's
    # own entry (malle's line has coffre right before valise) is coffre's.
    ('O', 'French', [
        ('bagage', [['coffre', 'équipage', 'fourniment']]),
        ('coffre', [['bagage', 'fourniment', 'équipage', 'valise', 'malle']]),
        ('équipage', [['bagage', 'coffre', 'fourniment']]),
        ('fourniment', [['bagage', 'coffre', 'équipage']]),
        ('malle', [['coffre', 'valise']]), ('valise', [['coffre', 'malle']]),
    ], 'COFFRE', 'bagage, valise, malle', 'bagage, fourniment, équipage'),
    # alcance is the pivot of the group that starts every other member's line with it; efecto
    # is the pivot of its second line.
    ('P', 'Spanish', [
        ('efecto', [['alcance', 'ámbito', 'radio'], ['fin', 'propósito']]),
        ('alcance', [['efecto', 'ámbito', 'radio']]),
        ('ámbito', [['alcance', 'efecto', 'radio']]),
        ('radio', [['alcance', 'efecto', 'ámbito']]),
        ('fin', [['efecto', 'propósito']]), ('propósito', [['efecto', 'fin']]),
    ], 'EFECTO', 'alcance, fin, propósito', 'alcance, ámbito, radio'),
    # The sorted end of the line is the word's own entry.
    ('Q', 'Portuguese', [('requintar', [['reformar', 'burilar', 'apurar', 'esmerar']]),
                         ('apurar', [['requintar']])],
     'REQUINTAR', 'apurar, esmerar', 'reformar, burilar, apurar'),
    # pajas and clown list each other; fåne lists narr back.
    ('R', 'Swedish', [
        ('narr', [['fåne', 'fånig', 'sänka', 'pajas', 'clown']]), ('fåne', [['narr']]),
        ('fånig', [['narr', 'löjlig']]), ('sänka', [['svacka', 'narr']]),
        ('pajas', [['narr', 'clown']]), ('clown', [['narr', 'pajas']]),
    ], 'NARR', 'pajas, clown, fåne', 'fåne, fånig, sänka'),
    # The index merged Büsten into büßen; a headword in a phrase with a placeholder is not the
    # headword; brackets around a part of the headword or glued letters still are.
    ('S', 'German', [('büßen', [['büßen', 'sühnen'],
                                ['Büsten', 'Brüste', 'weibliche Brust']])],
     'BUESSEN', 'sühnen', 'sühnen, Brüste, weibliche Brust'),
    ('S', 'German', [('geborene', [['(der) geborene (...) (sein)', 'Naturtalent']])],
     'GEBORENE', None, 'Naturtalent'),
    ('S', 'German', [('aalen', [['(sich) aalen', 'sonnen']])], 'AALEN', 'sonnen', 'sonnen'),
    ('S', 'German', [('wesentliche', [['(das) Wesentliche', 'Kern']])],
     'WESENTLICHE', 'Kern', 'Kern'),
    ('S', 'German', [('bravo', [['bravo!', 'super']])], 'BRAVO', 'super', 'super'),
    ('S', 'German', [('kippelig', [['kipp(e)lig', 'wackelig']])],
     'KIPPELIG', 'wackelig', 'wackelig'),
    # A sense where the headword is old-fashioned comes after one where it has no label;
    # labelled items come last in a synset; an item two synsets give comes first.
    ('T', 'Polish', [('rezydencja', [['chałupa', 'chata', 'dom', 'rezydencja (przestarz.)'],
                                     ['dwór', 'pałac', 'willa']])],
     'REZYDENCJA', 'dwór, pałac, willa', 'chałupa, chata, dom'),
    ('T', 'German', [('maloche', [['Maloche (ugs.)', 'Knochenarbeit', 'Schufterei'],
                                  ['Job (ugs.)', 'Arbeit', 'Maloche']])],
     'MALOCHE', 'Arbeit, Job', 'Knochenarbeit, Schufterei, Job'),
    ('T', 'German', [('ziel', [['Ziel', 'Zweck', 'Absicht', 'Endpunkt'],
                               ['Ziel', 'Ende', 'Endpunkt']])],
     'ZIEL', 'Endpunkt, Zweck, Absicht', 'Zweck, Absicht, Endpunkt'),
    ('U', 'Polish', [('pojazd', [['auto', 'pojazd (pojęcie nadrzędne)', 'rower'], ['wehikuł']])],
     'POJAZD', 'wehikuł', 'auto, rower, wehikuł'),
    ('V', 'Polish', [('wieprzowina', [['mięcho (pot.) (pojęcie nadrzędne)',
                                       'mięso (pojęcie nadrzędne)']])],
     'WIEPRZOWINA', 'mięso', 'mięcho'),
    ('V', 'German', [('arbeitstag', [['Arbeitstag', '24 Stunden (Oberbegriff)']])],
     'ARBEITSTAG', None, '24 Stunden'),
    # comédien, the one direct item, shares no more than an ending with the word.
    ('W', 'French', [('tragédien', [['comédien', 'artiste', 'acteur', 'figurant']]),
                     ('comédien', [['tragédien', 'artiste', 'acteur', 'figurant']]),
                     ('artiste', [['comédien', 'tragédien', 'acteur', 'figurant']])],
     'TRAGEDIEN', 'comédien', 'artiste, acteur, figurant'),
)


class ThesaurusRules(unittest.TestCase):
    def test_each_rule_decides_its_cases(self):
        # With the rule the row is the first clue, without it the second; --stats counts what
        # the rule did exactly when the two differ, and asking about every sense for it
        # changes no row.
        with tempfile.TemporaryDirectory() as folder:
            for letter, language, records, key, clue, without in THESAURUS_CASES:
                with self.subTest(rule=letter, key=key):
                    path = os.path.join(folder, f'{key}.dat')
                    write_thesaurus(path, records)
                    counts = collections.Counter()
                    source = source_of(language, file=path)
                    self.assertEqual(rows_of(source).get(key), clue)
                    counted = dict(source, clue_counts=counts, senses={})
                    self.assertEqual(rows_of(counted).get(key), clue)
                    with thesaurus.without(letter):
                        self.assertEqual(rows_of(source).get(key), without)
                    if len(records) == 1:
                        self.assertEqual(counts[letter] > 0, clue != without)

    def test_each_rule_has_a_row_and_an_example_among_the_cases(self):
        letters = [rule.letter for rule in thesaurus.THESAURUS_RULES]
        self.assertEqual(letters, sorted(set(letters)))
        self.assertLessEqual(set(letters), set('NOPQRSTUVWXYZ'))
        names = {'fr': 'French', 'es': 'Spanish', 'pt': 'Portuguese', 'sv': 'Swedish',
                 'de': 'German', 'pl': 'Polish'}
        changed = {(letter, language, key, clue) for letter, language, _, key, clue, without
                   in THESAURUS_CASES if clue != without}
        for rule in thesaurus.THESAURUS_RULES:
            with self.subTest(rule=rule.letter):
                lang, key, clue = rule.example
                self.assertIn((rule.letter, names[lang], key, clue), changed)
                self.assertIn(lang, rule.languages)
                self.assertLessEqual(rule.languages, set(names))
                self.assertIn(rule.applies_to, ('lines', 'synonyms', 'rows'))
        self.assertEqual({letter for letter, *_ in THESAURUS_CASES}, set(letters))


class Cutting(unittest.TestCase):
    LONG = ('a piece of clothing worn by judges, by the teachers of a university and by the '
            'clergy when they perform the duties of their office in public')

    def test_a_definition_is_never_cut(self):
        self.assertGreater(len(self.LONG), 120)
        self.assertIsNone(Judge('en').accept('ROBE', self.LONG))
        self.assertEqual(Judge('en').accept('ROBE', self.LONG[:117]), self.LONG[:117])
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'wordnet.xml')
            write_kenet(path, [('cübbe', 1, 'Hukukçuların, üniversite öğretim üyelerinin, din '
                                'adamlarının, resmî görevlerini yaparken giydikleri, geniş ve '
                                'uzun, önü açık üstlük'),
                               ('cübbe', 2, 'Bol ve uzun üstlük'),
                               ('hırka', 1, 'Önü açık, kollu, uzun ve yün üstlük, bilhassa eski '
                                'zamanlarda dervişlerin ve din adamlarının giydiği, kalın '
                                'kumaştan yapılan üstlük')])
            self.assertEqual(rows_of(source_of('Turkish', file=path)),
                             {'CUBBE': 'Bol ve uzun üstlük'})

    def test_synonyms_are_shortened_between_two_synonyms(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'th_it.dat')
            write_thesaurus(path, [
                ('casa', [['abitazione', 'dimora di famiglia nobile e antica',
                           'residenza di campagna per le vacanze estive']]),
                ('villa', [['x' * 130]]),
            ])
            self.assertEqual(rows_of(source_of('Italian', file=path)),
                             {'CASA': 'abitazione, dimora di famiglia nobile e antica'})


    def test_words_joined_by_underscores_are_written_apart(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'th_pt.dat')
            write_thesaurus(path, [('boémio', [['bon_vivant', 'estroina']])])
            self.assertEqual(rows_of(source_of('Portuguese', file=path)),
                             {'BOEMIO': 'bon vivant, estroina'})


class Markup(unittest.TestCase):
    def test_references_and_labels(self):
        cases = [
            ('[1] het schoonmaken van de vaat', 'het schoonmaken van de vaat'),
            ('[12] een afdruk', 'een afdruk'),
            ('iemand ~: iemand tot een geloof overhalen', None),   # refers to its headword
            ('A2. een afdruk van [1]', None),                      # refers to another sense
            ('een [2] afdruk', None),
            ('het moedwillig toebrengen...', None),                # cut short at its source
            ('een aankondiging in een krant, tijdschrift …', None),
            ('Her ne kadar ... ise de', None),                     # a placeholder
            ('met modder, lijkend op slijk;', 'met modder, lijkend op slijk'),
            ('a  tall\nplant &amp; more\r\n', 'a tall plant & more'),
            ('   ', None),
            ('1.', None),
        ]
        for meaning, expected in cases:
            with self.subTest(meaning=meaning):
                self.assertEqual(Judge('nl').accept('WORD', meaning), expected)
        self.assertEqual(Judge('fr').accept('SAISON', 'e\u0301te\u0301'), '\u00e9t\u00e9')

    def test_wikdict_glosses(self):
        with tempfile.TemporaryDirectory() as folder:
            source = write_wikdict(folder, [
                ('bekeren', 'bekeren /bəˈkeːrə(n)/ <verb>\n1. convertir\niemand ~: iemand tot '
                            'een geloof overhalen\n2. convencer\n[2] iemand overtuigen\n'),
                ('stempel', 'stempel /ˈstɛmpəl/ <noun>\n1. sello\nA2. een afdruk van [1]\n'),
                ('heelal', 'heelal /ˈɦeːlɑl/ <noun>\nuniverso\n[1] alle materie en energie\n'),
                ('boor', 'boor /boːr/ <noun>\nboro\nB. chemisch element\n'),
                ('stempel', 'stempel /ˈstɛmpəl/ <noun>\nsello\nA:1. voorwerp met een afdruk\n'),
                ('rokeren', 'rokeren <verb>\nenrocar\n(schaken) 1. de koning en een toren '
                            'verzetten\n'),
                ('kogel', 'kogel <noun>\nbala\n1-2. munitie\n'),
                ('kwartaal', 'kwartaal <noun>\ntrimestre\n3 maanden\n'),
                ('dam', 'dam <noun>\npresa\n1,2 een waterkering\n'),
                ('kleed', 'kleed <noun>\nalfombra\n1 tapijt\n'),
                ('foto', 'foto <noun>\nfoto\n1 en 2\n'),
                # Senses joined in one gloss: a label run at the start goes, a sense number
                # inside or at the end means the gloss mixes senses.
                ('munt', 'munt <noun>\nmenta\n1. en 2. (blaadjes van) het geslacht Mentha\n'),
                ('klit', 'klit <noun>\nbardana\n1., 2. een plant van het geslacht Arctium\n'),
                ('gal', 'gal <noun>\nbilis\n[A] 1. vocht uit de lever\n'),
                ('paskwil', 'paskwil <noun>\npasquín\nA 1. een smaadschrift\n'),
                ('braam', 'braam <noun>\nzarza\n1. struik & 2. vrucht\n'),
                ('advent', 'advent <noun>\nadviento\nvier weken voor Kerstmis 2. de tijd\n'),
                ('geleider', 'geleider <noun>\nguía\nguía 2.\n'),
                ('ijzer', 'ijzer <noun>\nhierro\nelement met atoomnummer 26. Het is grijs\n'),
                ('zink', 'zink <noun>\nzinc\n1. , een scheikundig element\n'),
                # The heading of translations not yet sorted under a sense is no gloss.
                ('aftrek', 'aftrek <noun>\nsustracción\nte controleren vertalingen\n'),
                ('lijfwacht', 'lijfwacht <noun>\nguardaespaldas\nin te delen vertalingen\n'),
                ('warm', 'warm <adj>\ncaliente\nVertalingen: na te kijken\neen hoge '
                         'temperatuur hebbend\n'),
                ('duiding', 'duiding <noun>\ninterpretación\nuitlegging, vertaling\n'),
                # A grammatical label before the gloss comes off; a gloss that is only one
                # names no meaning, though a label may be the meaning of a word.
                ('genezen', 'genezen <verb>\ncurar\nergatief: gezond worden\n'),
                ('pekelen', 'pekelen <verb>\nsalar\novergankelijk blootstellen aan zout\n'),
                ('verwonderen', 'verwonderen <verb>\nasombrar\novergankelijk werkwoord\n'),
                ('intransitief', 'intransitief <adj>\nintransitivo\nonovergankelijk\n'),
                # A wiki list's "#" before the gloss.
                ('louteren', 'louteren <verb>\npurificar\n#zuiveren van een stof\n'),
                ('herkomst', 'herkomst <noun>\norigen\n# de plaats waar men vandaan komt\n'),
            ])
            self.assertEqual(rows_of(source), {'BEKEREN': 'iemand overtuigen',
                                               'HEELAL': 'alle materie en energie',
                                               'BOOR': 'chemisch element',
                                               'STEMPEL': 'voorwerp met een afdruk',
                                               'ROKEREN': 'de koning en een toren verzetten',
                                               'KOGEL': 'munitie',
                                               'KWARTAAL': '3 maanden',
                                               'DAM': 'een waterkering', 'KLEED': 'tapijt',
                                               'MUNT': 'het geslacht Mentha',  # a leading bracket is a label
                                               'KLIT': 'een plant van het geslacht Arctium',
                                               'GAL': 'vocht uit de lever',
                                               'PASKWIL': 'een smaadschrift',
                                               'ZINK': 'een scheikundig element',
                                               'WARM': 'een hoge temperatuur hebbend',
                                               'DUIDING': 'uitlegging, vertaling',
                                               'GENEZEN': 'gezond worden',
                                               'PEKELEN': 'blootstellen aan zout',
                                               'INTRANSITIEF': 'onovergankelijk',
                                               'LOUTEREN': 'zuiveren van een stof',
                                               'HERKOMST': 'de plaats waar men vandaan komt',
                                               'IJZER': 'element met atoomnummer 26. Het is '
                                                        'grijs'})

    def test_dutch_sense_numbers_and_other_scripts(self):
        # A sense number glued on, or before a capital or a word no number goes before, comes
        # off; numbers and ordinals stay. A gloss ending in another sense's number, or written
        # mostly in another script, gives way to the next.
        with tempfile.TemporaryDirectory() as folder:
            source = write_wikdict(folder, [
                ('gevarendriehoek', 'gevarendriehoek <noun>\ntriángulo\n'
                                    '1een rode reflector bij pech\n'),
                ('slof', 'slof <noun>\npantufla\n1n een comfortabel soort schoeisel\n'),
                ('aanvatten', 'aanvatten <verb>\nempezar\n1a. beginnen, ondernemen\n'),
                ('kwel', 'kwel <noun>\nfiltración\n2 Uittredend water\n'),
                ('invallen', 'invallen <verb>\nsustituir\n2 iemands plaats innemen\n'),
                ('zindelijk', 'zindelijk <adj>\nlimpio\n2 van huisdieren: netjes\n'),
                ('looptijd', 'looptijd <noun>\nplazo\n3 jaren of langer\n'),
                ('jaar', 'jaar <noun>\naño\n12 maanden\n'),
                ('jackpot', 'jackpot <noun>\nbote\n1 miljoen euro\n'),
                ('wij', 'wij <pron>\nnosotros\n1e persoon meervoud\n'),
                ('jullie', 'jullie <pron>\nvosotros\n2de persoon meervoud\n'),
                ('octaaf', 'octaaf <noun>\noctava\n8ste toon van een toonladder\n'),
                ('pens', 'pens <noun>\n1. tripa\neen gerecht bereid van (1)\n2. panza\n'
                         'buik van een herkauwer\n'),
                ('tarwe', 'tarwe <noun>\n1. trigo\nпшеница\n2. trigo\neen graansoort\n'),
                ('epsilon', 'epsilon <noun>\népsilon\nvijfde letter van het Griekse alfabet: '
                            'ε\n'),
                ('saffier', 'saffier <noun>\nzafiro\neen blauwe edelsteen, korund (α-Al₂O₃)\n'),
            ])
            self.assertEqual(rows_of(source), {
                'GEVARENDRIEHOEK': 'een rode reflector bij pech',
                'SLOF': 'een comfortabel soort schoeisel',
                'AANVATTEN': 'beginnen, ondernemen',
                'KWEL': 'Uittredend water',
                'INVALLEN': 'iemands plaats innemen',
                'ZINDELIJK': 'van huisdieren: netjes',
                'LOOPTIJD': '3 jaren of langer',
                'JAAR': '12 maanden',
                'JACKPOT': '1 miljoen euro',
                'WIJ': '1e persoon meervoud',
                'JULLIE': '2de persoon meervoud',
                'OCTAAF': '8ste toon van een toonladder',
                'PENS': 'buik van een herkauwer',
                'TARWE': 'een graansoort',
                'EPSILON': 'vijfde letter van het Griekse alfabet: ε',
                'SAFFIER': 'een blauwe edelsteen, korund (α-Al₂O₃)'})

    def test_translations_are_told_from_glosses_across_packages(self):
        # Translation and gloss lines are numbered alike ("2. vehnä, vehnät" translates, "2.
        # een graansoort" glosses). A gloss is Dutch, the same in every package that has the
        # headword; a line only one of them gives is no gloss, nor is an entry's first line,
        # which translates, though two packages share it ("tronco"). A bracket names the gloss
        # that a line translates. A headword that one package alone has is read by the numbers.
        packages = {
            'fin': [('tarwe', 'tarwe <n>\n1. vehnä\n2. een graansoort\n2. vehnä, vehnät\n'
                              '3. zaad van de plant\n'),
                    ('brutaal', 'brutaal <adj>\n1. loukkaava\n2.\n2. näsäviisas\n'
                                '3. vrijpostig\n'),
                    ('middel', 'middel <n>\n1. väline 2.\n2. iets waarmee een doel bereikt '
                               'wordt\n2. vyötärö\n1. de taille van het lichaam\n'),
                    ('oma', 'oma <n>\nisoäiti\n1. de moeder van een ouder\n')],
            'ita': [('oma', 'oma <n>\n [1. de moeder van een ouder] nonna\n')],
            'por': [('stam', 'stam <n>\n1. tronco\n2.\n2. tribo\n4.\n')],
            'spa': [('tarwe', 'tarwe <n>\ntrigo 2.\n3. zaad van de plant\n 3.\n'
                              '2. een graansoort\n'),
                    ('brutaal', 'brutaal <adj>\n1. insolente, grosero\n2.\n2. fresco, osado\n'
                                '3. vrijpostig\n'),
                    ('middel', 'middel <n>\ncintura\n1. de taille van het lichaam\n'),
                    ('stam', 'stam <n>\n1. tronco\n2.\n2. tribu\n4.\n'),
                    ('krielkip', 'krielkip <n>\n1. gallina pigmea\n1. een klein soort hoen\n')],
        }
        with tempfile.TemporaryDirectory() as folder:
            for package, entries in packages.items():
                source = write_wikdict(folder, entries, package)
            self.assertEqual(rows_of(source), {'TARWE': 'een graansoort',
                                               'BRUTAAL': 'vrijpostig',
                                               'MIDDEL': 'de taille van het lichaam',
                                               'OMA': 'de moeder van een ouder',
                                               'KRIELKIP': 'een klein soort hoen'})

    def test_turkish_pointers(self):
        # "Bk. X" ("see X") points elsewhere: what stands before it is the definition.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'wordnet.xml')
            write_kenet(path, [('barsak', 1, 'Bk. bağırsak'),
                               ('bağlama', 1, 'Üç çift telli bir çalgı. Bk. saz'),
                               ('ağaç', 1, 'Odunsu gövdeli bitki')])
            self.assertEqual(rows_of(source_of('Turkish', file=path)),
                             {'BAGLAMA': 'Üç çift telli bir çalgı.',
                              'AGAC': 'Odunsu gövdeli bitki'})

    def test_wordnet_usage_labels(self):
        # A definition that only names a usage says nothing of the word; a usage before a
        # definition, or one that describes, stays.
        with tempfile.TemporaryDirectory() as folder:
            source = write_wordnet(folder, [
                ('s', 1, ['calculating'], [], 'used of persons; "the most calculating men"'),
                ('s', 2, ['calculating'], [], 'shrewdly self-serving in attaining your ends'),
                ('r', 3, ['awfully'], [], 'used as intensifiers; "awfully good"'),
                ('s', 4, ['stentorian'], [], 'used of the voice; "a stentorian voice"'),
                ('s', 5, ['imposing'], [], "used of a person's appearance or behavior"),
                ('s', 6, ['gnarled'], [], 'used of old persons or old trees'),
                ('s', 7, ['brazen'], [], 'used of persons or their behavior; feeling no shame'),
                ('s', 8, ['chapped'], [], 'used of skin roughened as a result of cold'),
                ('s', 9, ['orgiastic'], [], 'used of riotously drunken merrymaking'),
                ('s', 10, ['knotted'], [], 'used of old persons or old trees; covered with bumps '
                                           'or lumps; "gnarled and knotted hands"'),
                ('r', 11, ['very'], [], "used as intensifiers; `real' is sometimes used "
                                        "informally for `really'; \"she was very gifted\""),
                ('r', 12, ['very'], [], 'precisely so; "on the very next page"'),
            ], ['calculating', 'awfully', 'stentorian', 'imposing', 'gnarled', 'brazen',
                'chapped', 'orgiastic', 'knotted', 'very'])
            self.assertEqual(rows_of(source), {
                'CALCULATING': 'shrewdly self-serving in attaining your ends',
                'BRAZEN': '(used of persons or their behavior) feeling no shame',
                'CHAPPED': 'used of skin roughened as a result of cold',
                'ORGIASTIC': 'used of riotously drunken merrymaking',
                'KNOTTED': '(used of old persons or old trees) covered with bumps or lumps',
                'VERY': 'precisely so'})

    def test_wordnet_examples_after_a_comma_or_colon(self):
        # A few glosses put their example after a comma or a colon instead of a semicolon.
        with tempfile.TemporaryDirectory() as folder:
            source = write_wordnet(folder, [
                ('s', 1, ['ineluctable'], [], 'impossible to avoid or evade:"inescapable '
                                              'conclusion"'),
                ('v', 2, ['circumscribe'], [], 'restrict or confine, "I limit you to two '
                                               'visits a day"'),
                ('n', 3, ['scope'], [], 'an area in which something acts: "the range of a jet"'),
                ('n', 4, ['quote'], [], 'a passage said again, as in "to be or not to be"'),
            ], ['ineluctable', 'circumscribe', 'scope', 'quote'])
            self.assertEqual(rows_of(source), {
                'INELUCTABLE': 'impossible to avoid or evade',
                'CIRCUMSCRIBE': 'restrict or confine',
                'SCOPE': 'an area in which something acts',
                'QUOTE': 'a passage said again, as in "to be or not to be"'})

    def test_kenet_references_are_skipped(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'wordnet.xml')
            write_kenet(path, [('ced', 1, 'NOT: TUR10-1231850 ile aynı'),
                               ('yasadışılık', 1, 'NOT: TUR10-1216980 ile aynı'),
                               ('yasadışılık', 2, 'Kanuna aykırı olma durumu'),
                               ('ayva', 1, 'Bu ağacın sarı, tüylü meyvesi'),
                               ('ayva', 2, 'Gülgillerden bir ağaç'),
                               ('arpa', 1, 'Buğdaygillerden bir bitki')])
            self.assertEqual(rows_of(source_of('Turkish', file=path)),
                             {'YASADISILIK': 'Kanuna aykırı olma durumu',
                              'AYVA': 'Gülgillerden bir ağaç',
                              'ARPA': 'Buğdaygillerden bir bitki'})

    def test_wordnet_quotes_and_frames(self):
        with tempfile.TemporaryDirectory() as folder:
            source = write_wordnet(folder, [
                ('s', 1, ['able'], [], "(usually followed by `to') having the necessary means; "
                                       '"she was able to program her computer"'),
                ('s', 2, ['winding', 'meandering(a)'], [],
                 'of a path e.g.; "meandering streams"; "a winding country road"'),
                ('r', 3, ['winding'], [], 'in a twisting manner'),
                ('s', 4, ['bent'], [], 'of metal e.g.; "bent nails"'),
                ('s', 5, ['corded'], [], 'of textiles; having parallel raised lines'),
                ('s', 6, ['armored'], [], 'used of animals; provided with protective covering'),
                ('a', 7, ['civic'], [], 'of or relating to a city; "civic center"'),
            ], ['able', 'winding', 'bent', 'corded', 'meandering', 'armored', 'civic'])
            self.assertEqual(rows_of(source), {
                'ABLE': "(usually followed by 'to') having the necessary means",
                'WINDING': 'in a twisting manner',
                'CORDED': '(of textiles) having parallel raised lines',
                'ARMORED': '(used of animals) provided with protective covering',
                'CIVIC': 'of or relating to a city'})


class NoMeaning(unittest.TestCase):
    # The clue rules in the readers: a gloss that is no meaning of its answer gives way to the
    # next sense; a note beside a definition comes off and the definition stays.
    def test_wordnet_qualifiers_and_notes(self):
        with tempfile.TemporaryDirectory() as folder:
            source = write_wordnet(folder, [
                ('s', 1, ['unruly'], [], 'of persons'),
                ('s', 2, ['unruly'], [], 'noisy and lacking in restraint or discipline'),
                ('s', 3, ['abducting'], [], 'especially of muscles; drawing away from the midline '
                                            'of the body; "abducent muscles"'),
                ('r', 4, ['obviously'], [], "unmistakably (`plain' is often used informally for "
                                            "`plainly'); \"the answer is obviously wrong\""),
                ('s', 5, ['long'], [], 'primarily temporal sense; being or indicating a '
                                       'relatively great duration; "a long life"'),
                ('n', 6, ['bluebell'], [], 'sometimes placed in genus Scilla'),
                ('n', 7, ['bluebell'], [], 'a perennial of the lily family'),
                ('s', 8, ['contemporaneous'], [], 'of the same period'),
                ('s', 9, ['masculine'], [], 'of grammatical gender'),
                ('s', 10, ['masculine'], [], 'associated with men and not with women'),
                ('s', 11, ['corrosive'], [], 'of a substance, especially a strong acid; capable '
                                             'of destroying by chemical action'),
            ], ['unruly', 'abducting', 'obviously', 'long', 'bluebell', 'contemporaneous',
                'masculine', 'corrosive'])
            self.assertEqual(rows_of(source), {
                'UNRULY': 'noisy and lacking in restraint or discipline',
                'ABDUCTING': '(especially of muscles) drawing away from the midline of the body',
                'OBVIOUSLY': 'unmistakably',
                'LONG': 'being or indicating a relatively great duration',
                'BLUEBELL': 'a perennial of the lily family',
                'CONTEMPORANEOUS': 'of the same period',
                'MASCULINE': 'associated with men and not with women',
                'CORROSIVE': '(of a substance, especially a strong acid) capable of destroying '
                             'by chemical action'})

    def test_wikdict_fragments(self):
        with tempfile.TemporaryDirectory() as folder:
            source = write_wikdict(folder, [
                ('urn', 'urn <noun>\nurna\n1. eerste betekenisomschrijving\n'
                        '2. een vaas voor de as van een dode\n'),
                ('benzoë', 'benzoë <noun>\nbenjuí\n1. hars verkregen uit een boom die behoort '
                           'tot de\n2. een welriekende hars\n'),
                ('wraken', 'wraken <verb>\nrecusar\n1. juridisch\n2. afwijzen\n'),
                ('claim', 'claim <noun>\nreclamación\n1. recht\n'),
                ('adviseren', 'adviseren <verb>\naconsejar\n1. raad geven aan\n'),
                ('kiezel', 'kiezel <noun>\nguijarro\n1. silicium (zie silicium)\n'),
                ('bol', 'bol <noun>\nesfera\n1. een driedimensionaal rond lichaam zie sfeer\n'),
                ('prei', 'prei <noun>\npuerro\n1 en 2 (bladeren van) plant Allium porrum\n'),
            ])
            self.assertEqual(rows_of(source), {
                'URN': 'een vaas voor de as van een dode',
                'BENZOE': 'een welriekende hars',
                'WRAKEN': 'afwijzen',
                'CLAIM': 'recht',
                'ADVISEREN': 'raad geven aan',
                'KIEZEL': 'silicium',
                'BOL': 'een driedimensionaal rond lichaam',
                'PREI': 'plant Allium porrum'})  # the label after it comes off too

    def test_kenet_brackets_and_english(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'wordnet.xml')
            write_kenet(path, [
                ('stokçu', 1, '(Henüz )Satılmamış malları istifleyen kimse'),
                ('ahi', 1, 'Aynı anne babadan doğmuş çocukların birbirine göre adı)'),
                ('hamile', 1, 'Karnında yavru bulunan (kadın veya hayvan)'),
                ('perestroika', 1, 'An economic policy adopted in the former Soviet Union'),
                ('perestroika', 2, 'Yeniden yapılanma'),
                ('isticar', 1, 'Kira ile tutma')])
            self.assertEqual(rows_of(source_of('Turkish', file=path)), {
                'STOKCU': 'Henüz satılmamış malları istifleyen kimse',
                'AHI': 'Aynı anne babadan doğmuş çocukların birbirine göre adı',
                'HAMILE': 'Karnında yavru bulunan (kadın veya hayvan)',
                'PERESTROIKA': 'Yeniden yapılanma',
                'ISTICAR': 'Kira ile tutma'})

    def test_stats_count_the_notes_taken_off(self):
        # --stats counts a note that the reader took off on the sense as the source gives it.
        with tempfile.TemporaryDirectory() as folder:
            source = write_wikdict(folder, [
                ('kiezel', 'kiezel <noun>\nguijarro\n1. silicium (zie silicium)\n'),
                ('urn', 'urn <noun>\nurna\n1. eerste betekenisomschrijving\n'
                        '2. een vaas voor de as van een dode\n')])
            source.update(senses={}, notes={})
            unique_rows(source)
            self.assertEqual(source['notes'], {('KIEZEL', 'silicium (zie silicium)'): 'kiezel'})
            self.assertIn(('URN', 'eerste betekenisomschrijving'), source['senses'])
            self.assertIn(('KIEZEL', 'silicium'), source['senses'])


class Licences(unittest.TestCase):
    def test_full_texts_beside_the_databases(self):
        folder = os.path.join(ROOT, 'resources', 'LICENSES')
        with open(os.path.join(ROOT, 'resources', 'NOTICE'), encoding='utf-8') as f:
            notice = f.read()
        self.assertNotIn('/usr/share/common-licenses', notice)
        for source in sources({}):
            licence = source['license']
            if not re.match(r'(L?GPL|ISC)', licence):
                continue
            name = re.sub(r'-(only|or-later)$', '', licence) + '.txt'
            with self.subTest(language=source['language'], licence=name):
                with open(os.path.join(folder, name), encoding='utf-8') as f:
                    text = f.read()
                self.assertIn('LICENSES/' + name, notice)
                if licence == 'ISC':
                    self.assertIn('Copyright (c) Olcay Taner Yıldız', text)
                    self.assertIn('Permission to use, copy, modify, and/or distribute', text)
                else:
                    version = re.search(r'\d\.\d', licence).group(0).removesuffix('.0')
                    self.assertIn(f'Version {version},', text)


class Key(unittest.TestCase):
    def test_passphrase_and_quoting(self):
        self.assertEqual(passphrase("aes256:it's"), "it's")
        self.assertEqual(passphrase('plain'), 'plain')
        self.assertEqual(quoted("it's"), "'it''s'")


if __name__ == '__main__':
    unittest.main()
