#include "autobuild/ADictionary.h"

#include "puzzle/Globals.h"
#include "support/FakeDialogs.h"
#include "texts/Failures.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

ADictionary dictionaryOf(const QStringList &lines)
{
    Globals::tempwc = lines;
    return ADictionary(u"words.sqlite"_s);
}

} // namespace

class TestADictionary final : public QObject
{
    Q_OBJECT

private:
    FakeDialogs m_dialogs;

private slots:
    void init()
    {
        Globals::initialise();
        Dialogs::install(&m_dialogs);
    }
    void cleanup()
    {
        Dialogs::install(nullptr);
        m_dialogs.clear();
        ADictionary::searchBudget = std::chrono::milliseconds(2000);
        Globals::initialise();
    }

    void lineFormat_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("definition");
        QTest::newRow("database row") << u"apple : a fruit"_s << u"APPLE"_s << u"a fruit"_s;
        QTest::newRow("blanks kept at the end")
            << u"  ice cream :   a frozen sweet  "_s << u"ICE CREAM"_s << u"a frozen sweet  "_s;
        QTest::newRow("colons in the definition")
            << u"ratio : 3:2 and the like"_s << u"RATIO"_s << u"3:2 and the like"_s;
        QTest::newRow("word cut at its colon") << u"a:b : letters"_s << u"A"_s << u"b : letters"_s;
        QTest::newRow("no definition") << u"pear:"_s << u"PEAR"_s << QString();
        QTest::newRow("tab before the definition") << u"tree:\tplant"_s << u"TREE"_s << u"plant"_s;
        QTest::newRow("accented word") << u"café : coffee"_s << u"CAFÉ"_s << u"coffee"_s;
    }
    void lineFormat()
    {
        QFETCH(QString, line);
        QFETCH(QString, key);
        QFETCH(QString, definition);
        const ADictionary dictionary = dictionaryOf({line});
        QCOMPARE(dictionary.wordList, QStringList({key}));
        QCOMPARE(dictionary.GetDefinition(key), definition);
        QVERIFY(m_dialogs.shown().isEmpty());
    }

    void linesWithoutWordAreSkipped_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("no colon") << u"just words"_s;
        QTest::newRow("empty word") << u"  : a definition"_s;
        QTest::newRow("empty line") << QString();
    }
    void linesWithoutWordAreSkipped()
    {
        QFETCH(QString, line);
        const ADictionary dictionary = dictionaryOf({u"ant : insect"_s, line, u"bee : insect"_s});
        QCOMPARE(dictionary.wordList, QStringList({u"ANT"_s, u"BEE"_s}));
        QCOMPARE(dictionary.ourDict.size(), 2);
    }

    // Keys of 1 to 25 characters, counted as "Letters per word" counts them (a character
    // beyond the basic plane is one) on the key as the dictionary derives it, and meanings of
    // at most 1,000 characters; a longer one skips its line.
    void keyAndMeaningLimits_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("taken");
        const QString letters25(25, u'W');
        const QString beyondBasicPlane = u"\U0001D400"_s; // one letter, two UTF-16 units
        QTest::newRow("key of 25") << letters25 + u" : clue"_s << true;
        QTest::newRow("key of 26") << letters25 + u"W : clue"_s << false;
        QTest::newRow("key of 25, blanks around") << u"  "_s + letters25 + u"\t : clue"_s << true;
        QTest::newRow("key of 25 of any kind") << u"ICE-CREAM 2 GO, PLEASE!!! : clue"_s << true;
        QTest::newRow("key of 26 of any kind") << u"ICE-CREAM 2 GO, PLEASE!!!! : clue"_s << false;
        // A grid cell holds one UTF-16 unit: a letter of two cannot be written into the grid.
        QTest::newRow("key of 25 beyond the basic plane")
            << beyondBasicPlane.repeated(25) + u" : clue"_s << false;
        QTest::newRow("one letter beyond the basic plane")
            << u"CAT"_s + beyondBasicPlane + u" : clue"_s << false;
        QTest::newRow("key of 26 beyond the basic plane")
            << beyondBasicPlane.repeated(26) + u" : clue"_s << false;
        QTest::newRow("12 sharp s upper-cased to 24, and a letter") << u"ßßßßßßßßßßßßa : clue"_s
                                                                     << true;
        QTest::newRow("13 sharp s upper-cased to 26") << u"ßßßßßßßßßßßßß : clue"_s << false;
        QTest::newRow("meaning of 1,000") << u"KEY : "_s + QString(1000, u'm') << true;
        QTest::newRow("meaning of 1,001") << u"KEY : "_s + QString(1001, u'm') << false;
        QTest::newRow("blanks before the meaning not counted")
            << u"KEY :"_s + QString(50, u' ') + QString(1000, u'm') << true;
        QTest::newRow("blanks after the meaning counted")
            << u"KEY : "_s + QString(1000, u'm') + u" "_s << false;
        QTest::newRow("meaning of 1,000 beyond the basic plane")
            << u"KEY : "_s + beyondBasicPlane.repeated(1000) << true;
        QTest::newRow("the word's colon moves the rest into the meaning")
            << u"A:B : "_s + QString(997, u'm') << false;
    }
    void keyAndMeaningLimits()
    {
        QFETCH(QString, line);
        QFETCH(bool, taken);
        const ADictionary dictionary = dictionaryOf({u"ant : insect"_s, line});
        QCOMPARE(dictionary.count(), taken ? 2 : 1);
        QCOMPARE(dictionary.ourDict.size(), dictionary.count());
        QCOMPARE(dictionary.wordList.first(), u"ANT"_s);
        QVERIFY(m_dialogs.shown().isEmpty());
    }

    void firstDefinitionWinsAndOrderIsKept()
    {
        const ADictionary dictionary = dictionaryOf(
            {u"zebra : striped"_s, u"apple : first"_s, u"mango : fruit"_s, u"APPLE : second"_s});
        QCOMPARE(dictionary.wordList, QStringList({u"ZEBRA"_s, u"APPLE"_s, u"MANGO"_s}));
        QCOMPARE(dictionary.GetDefinition(u"APPLE"_s), u"first"_s);
        QCOMPARE(dictionary.GetDefinition(u"apple"_s), u"first"_s); // looked up in any case
        QVERIFY(!dictionary.DictionaryChanged);
        QVERIFY(!dictionary.NeedsSorted);
        QCOMPARE(dictionary.wordIndex(1000), 0);
    }

    void addLineAddsRowByRow()
    {
        ADictionary dictionary(u"file"_s); // no lines yet: reported, empty
        m_dialogs.clear();
        QVERIFY(dictionary.addLine(u"oak : a tree"_s));
        QVERIFY(!dictionary.addLine(u"OAK : again"_s));
        QVERIFY(!dictionary.addLine(u"no colon"_s));
        QCOMPARE(dictionary.count(), 1);
        QVERIFY(dictionary.contains(u"Oak"_s));
        QString key;
        QString definition;
        QVERIFY(ADictionary::parseLine(u"fir : a tree "_s, key, definition));
        QCOMPARE(key, u"FIR"_s);
        QCOMPARE(definition, u"a tree "_s);
    }

    // No lines, or none the loader takes: the same empty dictionary, the same report.
    void emptyLineListIsReported_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no lines") << QStringList();
        QTest::newRow("no line taken")
            << QStringList({u"no colon"_s, u" : no word"_s, QString(26, u'W') + u" : long"_s});
    }
    void emptyLineListIsReported()
    {
        QFETCH(QStringList, lines);
        const ADictionary dictionary = dictionaryOf(lines);
        QCOMPARE(dictionary.count(), 0);
        QCOMPARE(m_dialogs.shown().size(), 1);
        const MessageSpec &box = m_dialogs.shown()[0];
        QCOMPARE(box.text, u"Dictionary Error"_s);
        QCOMPARE(box.informativeText,
                 u"There has been a problem loading the Dictionary. It is most likely the wrong "
                 "format. Check the manual.(Nil)"_s);
        QCOMPARE(box.buttons, QStringList({u"OK"_s}));
    }

    void emptyConstructorSortsAdditions()
    {
        const ADictionary dictionary;
        QVERIFY(dictionary.NeedsSorted);
        QVERIFY(!dictionary.DictionaryChanged);
        QCOMPARE(dictionary.count(), 0);
        QVERIFY(m_dialogs.shown().isEmpty());
    }

    void missingDefinition()
    {
        const ADictionary dictionary = dictionaryOf({u"apple : fruit"_s});
        QCOMPARE(dictionary.GetDefinition(u"ZYX"_s), u"ZYX is not in this Dictionary"_s);
    }

    void search_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("selected");
        const QStringList any = {u"APPLE"_s,  u"ICE CREAM"_s,  u"CAFÉ"_s,  u"A"_s,
                                 u"TREE"_s,   u"TREE HOUSE"_s, u"CAFÉS"_s, u"TREES"_s,
                                 u"ABOUT"_s,  u"ABBEY"_s,      u"AB"_s,    u"ABBOT"_s,
                                 u"ABBOTS"_s, u"TRAINING"_s,   u"ÉCOLE"_s, u"ŻUBR"_s};
        QTest::newRow("empty: every word that starts with a letter") << QString() << any;
        QTest::newRow("4 letters")
            << u"{4}"_s << QStringList({u"CAFÉ"_s, u"TREE"_s, u"TREE HOUSE"_s, u"ŻUBR"_s});
        QTest::newRow("prefix, any length, case ignored")
            << u"ab{1,}"_s << QStringList({u"ABOUT"_s, u"ABBEY"_s, u"ABBOT"_s, u"ABBOTS"_s});
        QTest::newRow("prefix and count")
            << u"AB{3}"_s << QStringList({u"ABOUT"_s, u"ABBEY"_s, u"ABBOT"_s, u"ABBOTS"_s});
        QTest::newRow("count and suffix") << u"{5}ing"_s << QStringList({u"TRAINING"_s});
        QTest::newRow("suffix, any length")
            << u"{1,}S"_s << QStringList({u"CAFÉS"_s, u"TREES"_s, u"ABBOTS"_s});
        QTest::newRow("accented prefix") << u"éc{1,}"_s << QStringList({u"ÉCOLE"_s});
        QTest::newRow("wildcard prefix")
            << u"t.{1,}"_s << QStringList({u"TREE"_s, u"TREE HOUSE"_s, u"TREES"_s, u"TRAINING"_s});
        QTest::newRow("nothing") << u"{12}"_s << QStringList();
    }
    void search()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, selected);
        QStringList lines;
        for (const QString &word :
             {u"apple"_s, u"ice cream"_s, u"café"_s, u"3D"_s, u"A1"_s, u"a"_s, u"tree"_s,
              u"tree house"_s, u"cafés"_s, u"trees"_s, u"tree4"_s, u"about"_s, u"abbey"_s, u"ab"_s,
              u"abbot"_s, u"abbots"_s, u"training"_s, u"école"_s, u"żubr"_s})
            lines.append(word + u" : clue"_s);
        const ADictionary dictionary = dictionaryOf(lines);
        QStringList results = {u"left over"_s};
        QCOMPARE(dictionary.FindInDictionary(pattern, results), !selected.isEmpty());
        QCOMPARE(results, selected);
    }

    void refusedPatterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("hyphen") << u"re-{1,}"_s;
        QTest::newRow("blank") << u"a b{4}"_s;
        QTest::newRow("question mark") << u"x?{1,}"_s;
        QTest::newRow("bracket") << u"[a]{1,}"_s;
        QTest::newRow("quantifier on nothing") << u"**"_s;
        QTest::newRow("quantifier twice") << u"a{2}{1,}"_s;
        QTest::newRow("numbers out of order") << u"{2,1}"_s;
        QTest::newRow("prefix of 26 letters") << u"abcdefghijklmnopqrstuvwxyz{1,}"_s;
        QTest::newRow("five wildcards") << u"a.*.*.{1,}"_s;
    }
    void refusedPatterns()
    {
        QFETCH(QString, pattern);
        const ADictionary dictionary = dictionaryOf({u"about : x"_s, u"rebate : y"_s});
        QStringList results = {u"left over"_s};
        QVERIFY_THROWS_EXCEPTION(RegExException, dictionary.FindInDictionary(pattern, results));
        QVERIFY(results.isEmpty());
    }

    void longestAllowedPatternsPass()
    {
        const ADictionary dictionary = dictionaryOf({u"about : x"_s, u"abbey : y"_s});
        QStringList results;
        QVERIFY(!dictionary.FindInDictionary(u"abcdefghijklmnopqrstuvwxy{1,}"_s, results));
        QVERIFY(dictionary.FindInDictionary(u"a.*.b{1,}"_s, results));
        QCOMPARE(results, QStringList({u"ABBEY"_s}));
    }

    void searchPastItsBudgetStops()
    {
        const ADictionary dictionary = dictionaryOf({u"about : x"_s, u"abbey : y"_s});
        ADictionary::searchBudget = std::chrono::milliseconds(-1);
        QStringList results = {u"left over"_s};
        QVERIFY_THROWS_EXCEPTION(RegExException, dictionary.FindInDictionary({}, results));
        QVERIFY(results.isEmpty());
    }

    // The engine cannot be stopped inside a match, and on a word of 25 letters one match of a
    // pattern the caps allow can backtrack for several milliseconds. A match that would run
    // past the budget stops the search, as a search past its budget does; so does a match the
    // engine gives up on, rather than reading as "no match". Only a word far longer than the
    // loader and editing let in makes the engine give up, and only the first-letter search
    // walks a list a test can put one into; both searches share the core that stops.
    // The first-letter search's patterns cannot count repeats, so only a long word makes it
    // backtrack at all.
    void matchThatCannotEndInTimeStops_data()
    {
        QTest::addColumn<bool>("firstLetter");
        QTest::addColumn<int>("budget");
        QTest::addColumn<QString>("word");
        QTest::newRow("past the budget inside one match")
            << false << 1 << u"AAAAAAAAAAAAAAAAAAAAAAAQ0"_s;
        QTest::newRow("first letter, past the budget inside one match")
            << true << 1 << QString(200, u'A') + u"Q0"_s;
        QTest::newRow("first letter, given up by the engine")
            << true << 2000 << QString(400, u'A') + u"Q0"_s;
    }
    void matchThatCannotEndInTimeStops()
    {
        QFETCH(bool, firstLetter);
        QFETCH(int, budget);
        QFETCH(QString, word);
        ADictionary dictionary = dictionaryOf({u"ANT : insect"_s});
        if (firstLetter) {
            dictionary.ourDict.insert(word, u"clue"_s);
            dictionary.wordList.append(word); // last: no later word reads the clock
        } else {
            QVERIFY(dictionary.AddToDictionary(word, u"clue"_s));
        }
        ADictionary::searchBudget = std::chrono::milliseconds(budget);
        QStringList results = {u"left over"_s};
        // Repeats, each free to take any part of the run of A's, before a Q that is never at
        // the end of the word.
        if (firstLetter) {
            QVERIFY_THROWS_EXCEPTION(RegExException,
                                     dictionary.FindInDictionary3(u"a*a*a*a*q"_s, results));
        } else {
            QVERIFY_THROWS_EXCEPTION(RegExException, dictionary.FindInDictionary(
                                                         u".*.*a{0,}a{0,}a{0,}a{0,}q"_s, results));
        }
        QVERIFY(results.isEmpty());
    }

    // The costliest search the size caps let through, over 30,000 words: it ends, with what it
    // selects or with the budget's failure, and never holds the window for long.
    void slowestAllowedPatternEnds()
    {
        QStringList lines;
        lines.reserve(30000);
        for (int i = 0; i < 30000; ++i) {
            // Distinct words of A, Q and B that never end in Q: many near-misses.
            QString word;
            for (int n = i; word.size() < 19; n /= 3)
                word.append(u"AQB"_s.at(n % 3));
            lines.append(word + u"B : clue"_s);
        }
        const ADictionary dictionary = dictionaryOf(lines);
        QStringList results = {u"left over"_s};
        // Four one-letter repeats before a letter every word holds but none ends in: the
        // engine tries every split of each word's run of A's before it gives up.
        try {
            QVERIFY(!dictionary.FindInDictionary(u"{1,}a*a*a*a*Q"_s, results));
        } catch (const RegExException &) {
            // The time budget ran out first: a stop, never a freeze.
        }
        QVERIFY(results.isEmpty());
    }
};

QTEST_MAIN(TestADictionary)
#include "TestADictionary.moc"
