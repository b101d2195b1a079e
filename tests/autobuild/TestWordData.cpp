#include "WordRules.h"
#include "autobuild/ADictionary.h"
#include "autobuild/WordDatabase.h"
#include "autobuild/WordLanguages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString folderOf(const AutoBuild::WordLanguage &language)
{
    return QDir(QStringLiteral(QLP_WORD_SOURCES)).filePath(QString::fromUtf16(language.rowText));
}

} // namespace

// Checks the word databases and the starter list the build made: each opens with the program's
// key, is large enough to build varied puzzles, and every row is one a solver can type in and
// that keeps the word-data rules (WordRules.h): no give-away, no offensive word, no cut, no markup.
class TestWordData final : public QObject
{
    Q_OBJECT

private slots:
    // The give-away rules here and in the tool meet the same cases: those this test knows,
    // all but (d) and (e), which need the source's stems and keys.
    void giveAwayRule_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<bool>("expected");
        QFile file(QStringLiteral(QLP_GIVEAWAY_CASES));
        QVERIFY(file.open(QIODevice::ReadOnly));
        static const QRegularExpression rules(u"^(no|a?b?c?d?e?f?g?)$"_s);
        static const QRegularExpression known(u"[abcfg]"_s);
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.trimmed().isEmpty() || line.startsWith(u'#'))
                continue;
            const QStringList fields = line.split(u'\t');
            QVERIFY2(fields.size() == 7, qPrintable(line));
            QVERIFY2(rules.match(fields[5]).hasMatch(), qPrintable(line));
            QTest::addRow("%s %s", qPrintable(fields[1]), qPrintable(fields[3]))
                << fields[0] << fields[1] << fields[3] << known.match(fields[5]).hasMatch();
        }
    }
    void giveAwayRule()
    {
        QFETCH(QString, lang);
        QFETCH(QString, key);
        QFETCH(QString, meaning);
        QFETCH(bool, expected);
        QCOMPARE(WordRules::givesAway(key, meaning, lang == u"de"_s), expected);
    }

    void databases_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("folder");
        for (const AutoBuild::WordLanguage &language : AutoBuild::wordLanguages()) {
            if (*language.fileName != u'\0')
                QTest::newRow(qPrintable(QString::fromUtf16(language.rowText)))
                    << QString::fromUtf16(language.code) << folderOf(language);
        }
    }
    void databases()
    {
        QFETCH(QString, code);
        QFETCH(QString, folder);
        const bool german = code == u"de"_s;
        const QSet<QString> offensive =
            WordRules::readWordList(QDir(folder).filePath(u"offensive.txt"_s), german);
        QVERIFY2(!offensive.isEmpty(), qPrintable(folder));
        const QString path =
            QDir(QStringLiteral(QLP_WORD_DATA)).filePath(AutoBuild::databaseFileName(code));
        if (!QFile::exists(path))
            QSKIP("the word databases were not built");
        const WordDatabase database(path, AutoBuild::databasePassphrase(AutoBuild::databaseKey()));
        QSet<QString> words;
        QStringList faults;
        database.forEachRow([&](const QString &word, const QString &meaning) {
            if (const QString why = WordRules::fault(word, meaning, german, offensive);
                !why.isEmpty())
                faults << word + u": "_s + why + u": "_s + meaning;
            if (words.contains(word))
                faults << word + u": twice"_s;
            words.insert(word);
        });
        QVERIFY2(faults.isEmpty(), qPrintable(u"%1 faults, the first:\n"_s.arg(faults.size())
                                              + faults.mid(0, 20).join(u'\n')));
        QVERIFY2(words.size() >= 10000, qPrintable(QString::number(words.size())));
    }

    void defaultList()
    {
        QFile file(QStringLiteral(QLP_DEFAULT_LIST));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines =
            QString::fromUtf8(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 500);
        const QSet<QString> offensive = WordRules::readWordList(
            QDir(QStringLiteral(QLP_WORD_SOURCES)).filePath(u"English/offensive.txt"_s), false);
        ADictionary dictionary;
        for (const QString &line : lines) {
            QVERIFY2(line.count(u" : "_s) == 1, qPrintable(line));
            const QString why = WordRules::fault(line.section(u" : "_s, 0, 0),
                                                 line.section(u" : "_s, 1), false, offensive);
            QVERIFY2(why.isEmpty(), qPrintable(line + u": "_s + why));
            QVERIFY2(dictionary.addLine(line), qPrintable(line)); // one line per word
        }
        QCOMPARE(dictionary.count(), 500);
    }
};

QTEST_APPLESS_MAIN(TestWordData)
#include "TestWordData.moc"
