"""The word and meaning filters of the word-database build, case by case."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tools', 'makedict'))

from clean import accept_meaning, gives_away, key_of, shorten  # noqa: E402
from makedict import passphrase, quoted  # noqa: E402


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


class Meanings(unittest.TestCase):
    def test_give_aways(self):
        cases = [
            ('house', 'a dwelling that serves as living quarters', False),
            ('house', 'a small house', True),
            ('houseboat', 'a house-boat', True),
            ('teacher', 'a person whose occupation is teaching', True),
            ('Straße', 'Strasse, Weg', True),        # the written key appears
            ('Haus', 'Gebäude, Häuschen', False),
            ('karmaşıklık', 'Karmaşık olma durumu', True),
            ('art', 'the cart', True),                # kept out even inside another word
        ]
        for word, meaning, expected in cases:
            with self.subTest(word=word, meaning=meaning):
                lang = 'de' if word in ('Straße', 'Haus') else 'tr' if 'ş' in word else 'en'
                self.assertEqual(gives_away(word, meaning, lang), expected)

    def test_cleaned_to_one_line(self):
        self.assertEqual(accept_meaning('tree', 'a  tall\nplant &amp; more\r\n', 'en'),
                         'a tall plant & more')
        self.assertEqual(accept_meaning('saison', 'e\u0301te\u0301', 'fr'), '\u00e9t\u00e9')  # NFC
        self.assertIsNone(accept_meaning('word', '1.', 'nl'))
        self.assertIsNone(accept_meaning('word', '   ', 'en'))

    def test_shortened(self):
        long = 'a ' + 'very ' * 30 + 'long text'
        short = shorten(long)
        self.assertLessEqual(len(short), 120)
        self.assertTrue(short.endswith('…'))
        clause = 'x' * 40 + '; ' + 'y' * 100
        self.assertEqual(shorten(clause), 'x' * 40)
        self.assertEqual(shorten('short'), 'short')
        self.assertNotIn(' (', shorten('w' * 30 + ', ' + 'v' * 60 + ' (' + 'z ' * 30))


class Key(unittest.TestCase):
    def test_passphrase_and_quoting(self):
        self.assertEqual(passphrase("aes256:it's"), "it's")
        self.assertEqual(passphrase('plain'), 'plain')
        self.assertEqual(quoted("it's"), "'it''s'")


if __name__ == '__main__':
    unittest.main()
