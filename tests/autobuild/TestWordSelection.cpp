#include "autobuild/WordSelection.h"

#include "FakeSearchForm.h"
#include "autobuild/ADictionary.h"
#include "autobuild/BuildCursor.h"
#include "puzzle/Globals.h"
#include "texts/Failures.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

void loadDictionary(const QStringList &words)
{
    Globals::tempwc.clear();
    for (const QString &word : words)
        Globals::tempwc.append(word + u" : clue"_s);
    Globals::myDictionary = std::make_shared<ADictionary>(u"test"_s);
}

QStringList numberedWords(int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i) {
        QString word;
        for (int n = i; word.size() < 4; n /= 26)
            word.append(QChar(char16_t(u'A' + n % 26)));
        words.append(word);
    }
    return words;
}

Grid::RandomSource seeded(quint32 seed)
{
    auto generator = std::make_shared<QRandomGenerator>(seed);
    return [generator] { return generator->generateDouble(); };
}

} // namespace

class TestWordSelection final : public QObject
{
    Q_OBJECT

private:
    FakeSearchForm m_form;

private slots:
    void init()
    {
        Globals::initialise();
        m_form = FakeSearchForm();
    }
    void cleanup()
    {
        AutoBuild::arrowCursor();
        Globals::initialise();
    }

    void requestedCount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("shown"); // "": the field is left as typed
        QTest::newRow("-7") << u"-7"_s << 30LL << u"30"_s;
        QTest::newRow("-1") << u"-1"_s << 30LL << u"30"_s;
        QTest::newRow("0") << u"0"_s << 1LL << QString();
        QTest::newRow("abc") << u"abc"_s << 1LL << QString();
        QTest::newRow("empty") << QString() << 1LL << QString();
        QTest::newRow("30") << u"30"_s << 31LL << QString();
        QTest::newRow("99") << u"99"_s << 100LL << QString();
        QTest::newRow("100") << u"100"_s << 100LL << u"100"_s;
        QTest::newRow("5000") << u"5000"_s << 100LL << u"100"_s;
        QTest::newRow("25 digits") << u"9999999999999999999999999"_s << 100LL << u"100"_s;
        QTest::newRow("-25 digits") << u"-9999999999999999999999999"_s << 30LL << u"30"_s;
    }
    void requestedCount()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, count);
        QFETCH(QString, shown);
        loadDictionary({u"ANT"_s}); // one match: every count takes it
        m_form.maxWords = typed;
        AutoBuild::Findwords(m_form, seeded(1));
        QCOMPARE(m_form.maxWords, shown.isEmpty() ? typed : shown);
        QString clamped;
        QCOMPARE(AutoBuild::requestedWordCount(typed, clamped), count);
        QCOMPARE(clamped, shown);
    }

    void pattern_data()
    {
        QTest::addColumn<qint64>("letters");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("any") << 0LL << QString() << QString() << QString();
        QTest::newRow("prefix") << 0LL << u"ab"_s << QString() << u"ab{1,}"_s;
        QTest::newRow("prefix wins over suffix") << 0LL << u"ab"_s << u"ing"_s << u"ab{1,}"_s;
        QTest::newRow("suffix") << 0LL << QString() << u"ing"_s << u"{1,}ing"_s;
        QTest::newRow("count") << 7LL << QString() << QString() << u"{7}"_s;
        QTest::newRow("prefix and count") << 3LL << u"AB"_s << QString() << u"AB{3}"_s;
        QTest::newRow("count and suffix") << 5LL << QString() << u"ing"_s << u"{5}ing"_s;
        QTest::newRow("count, both") << 10LL << u"re"_s << u"ed"_s << u"re{10}"_s;
    }
    void pattern()
    {
        QFETCH(qint64, letters);
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        QFETCH(QString, pattern);
        QCOMPARE(AutoBuild::searchPattern(letters, prefix, suffix), pattern);
    }

    void acceptance_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<qint64>("letters");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("ABBOT, prefix AB, 3") << u"ABBOT"_s << 3LL << u"AB"_s << QString() << true;
        QTest::newRow("ABBOTS, prefix AB, 3")
            << u"ABBOTS"_s << 3LL << u"AB"_s << QString() << false;
        QTest::newRow("TRAINING, suffix ing, 5")
            << u"TRAINING"_s << 5LL << QString() << u"ing"_s << true;
        QTest::newRow("accented letters count once")
            << u"CAFÉS"_s << 5LL << QString() << QString() << true;
        QTest::newRow("two words, 3") << u"ICE CREAM"_s << 3LL << QString() << QString() << false;
        QTest::newRow("two words, any length")
            << u"ICE CREAM"_s << 0LL << QString() << QString() << true;
    }
    void acceptance()
    {
        QFETCH(QString, word);
        QFETCH(qint64, letters);
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        QFETCH(bool, accepted);
        QCOMPARE(AutoBuild::acceptedMatch(word, letters, prefix, suffix), accepted);
    }

    void randomPickIsDistinctAndSorted()
    {
        const QStringList words = numberedWords(1000);
        loadDictionary(words);
        AutoBuild::Findwords(m_form, seeded(7));
        QCOMPARE(m_form.xlist.size(), 31);
        QCOMPARE(Globals::MaxWords, 30);
        QCOMPARE(QSet<QString>(m_form.xlist.begin(), m_form.xlist.end()).size(), 31);
        QVERIFY(std::is_sorted(m_form.xlist.begin(), m_form.xlist.end()));
        for (const QString &word : std::as_const(m_form.xlist))
            QVERIFY(words.contains(word));
        QVERIFY(!AutoBuild::waitCursorShown());

        const QStringList first = m_form.xlist; // the same seed picks the same words
        AutoBuild::Findwords(m_form, seeded(7));
        QCOMPARE(m_form.xlist, first);
        AutoBuild::Findwords(m_form, seeded(8));
        QVERIFY(m_form.xlist != first);
    }

    void countZeroPicksOneWord()
    {
        loadDictionary({u"EMU"_s, u"CAT"_s, u"ANT"_s});
        m_form.maxWords = u"0"_s;
        AutoBuild::Findwords(m_form, seeded(3));
        QCOMPARE(m_form.xlist.size(), 1);
        QCOMPARE(Globals::MaxWords, 0);
    }

    void fewMatchesAreAllTakenInOrder()
    {
        loadDictionary({u"DOG"_s, u"CAT"_s});
        AutoBuild::Findwords(m_form, seeded(3));
        QCOMPARE(m_form.xlist, QStringList({u"CAT"_s, u"DOG"_s}));
        QCOMPARE(Globals::MaxWords, 1);
    }

    // More matches than asked for, none usable: the pick ends once every match was drawn.
    void randomPickEndsWhenAllAreDrawn()
    {
        loadDictionary({u"ABBOTS"_s, u"ABBESS"_s, u"ABOARD"_s, u"ABBEYS"_s});
        m_form.maxWords = u"0"_s;
        m_form.dictwordlen = 3;
        m_form.DictPrefix = u"AB"_s;
        AutoBuild::Findwords(m_form, seeded(5));
        QVERIFY(m_form.xlist.isEmpty());
        QCOMPARE(Globals::MaxWords, -1);
    }

    void lastMatchCanBeDrawn()
    {
        loadDictionary({u"ABBOTS"_s, u"ABBESS"_s, u"ABBOT"_s});
        m_form.maxWords = u"0"_s;
        m_form.dictwordlen = 3;
        m_form.DictPrefix = u"AB"_s;
        int draws = 0;
        AutoBuild::Findwords(m_form, [&draws] { return ++draws == 1 ? 0.9999 : 0.0; });
        QCOMPARE(draws, 1);
        QCOMPARE(m_form.xlist, QStringList({u"ABBOT"_s}));
        QCOMPARE(Globals::MaxWords, 0);
    }

    void nothingFound()
    {
        loadDictionary({u"CAT"_s});
        m_form.DictPrefix = u"zz"_s;
        AutoBuild::Findwords(m_form, seeded(3));
        QVERIFY(m_form.xlist.isEmpty());
        QCOMPARE(Globals::MaxWords, -1);
    }

    void refusedSearchesReachTheCaller_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("hyphen") << u"re-"_s << QString();
        QTest::newRow("26-letter prefix") << u"abcdefghijklmnopqrstuvwxyz"_s << QString();
        QTest::newRow("26-letter suffix, ignored by the search")
            << u"a"_s << u"abcdefghijklmnopqrstuvwxyz"_s;
        QTest::newRow("five wildcards in all") << u"a.*"_s << u".*."_s;
    }
    void refusedSearchesReachTheCaller()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        loadDictionary({u"REBATE"_s});
        m_form.maxWords = u"-4"_s;
        m_form.xlist = QStringList({u"OLD"_s});
        m_form.DictPrefix = prefix;
        m_form.Dictsuffix = suffix;
        QVERIFY_THROWS_EXCEPTION(RegExException, AutoBuild::Findwords(m_form, seeded(3)));
        QVERIFY(m_form.xlist.isEmpty());
        QCOMPARE(Globals::MaxWords, 30);
        QVERIFY(AutoBuild::waitCursorShown());
    }

    void noDictionary()
    {
        QVERIFY_THROWS_EXCEPTION(NilObjectException, AutoBuild::Findwords(m_form, seeded(3)));
    }
};

QTEST_MAIN(TestWordSelection)
#include "TestWordSelection.moc"
