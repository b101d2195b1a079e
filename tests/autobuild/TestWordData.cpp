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

// The meaning in the letters a key is written in: German umlauts as two letters, other marks
// dropped, upper case, letters only.
QString keyLetters(const QString &meaning, bool german)
{
    QString text = meaning;
    if (german) {
        static const QList<std::pair<QString, QString>> umlauts = {
            {u"ä"_s, u"ae"_s}, {u"ö"_s, u"oe"_s}, {u"ü"_s, u"ue"_s}, {u"Ä"_s, u"AE"_s},
            {u"Ö"_s, u"OE"_s}, {u"Ü"_s, u"UE"_s}, {u"ß"_s, u"ss"_s}};
        for (const auto &[from, to] : umlauts)
            text.replace(from, to);
    }
    QString letters;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.isLetter())
            letters += c;
    }
    return letters.toUpper();
}

} // namespace

// Checks the word databases and the starter list the build made: each opens with the program's
// key, is large enough to build varied puzzles, and every row is one a solver can type in.
class TestWordData final : public QObject
{
    Q_OBJECT

private slots:
    void databases_data()
    {
        QTest::addColumn<QString>("code");
        for (const AutoBuild::WordLanguage &language : AutoBuild::wordLanguages()) {
            if (*language.fileName != u'\0')
                QTest::newRow(qPrintable(QString::fromUtf16(language.rowText)))
                    << QString::fromUtf16(language.code);
        }
    }
    void databases()
    {
        QFETCH(QString, code);
        const QString path =
            QDir(QStringLiteral(QLP_WORD_DATA)).filePath(AutoBuild::databaseFileName(code));
        if (!QFile::exists(path))
            QSKIP("the word databases were not built");
        const WordDatabase database(path, AutoBuild::databasePassphrase(AutoBuild::databaseKey()));
        static const QRegularExpression key(u"^[A-Z]{3,20}$"_s);
        const bool german = code == u"de"_s;
        QSet<QString> words;
        QStringList faults;
        database.forEachRow([&](const QString &word, const QString &meaning) {
            if (!key.match(word).hasMatch())
                faults << word + u": not 3 to 20 letters A to Z"_s;
            if (words.contains(word))
                faults << word + u": twice"_s;
            words.insert(word);
            if (meaning.trimmed().isEmpty() || meaning.contains(u'\n') || meaning.contains(u'\r'))
                faults << word + u": meaning empty or not on one line"_s;
            if (meaning != meaning.normalized(QString::NormalizationForm_C))
                faults << word + u": meaning not NFC"_s;
            if (keyLetters(meaning, german).contains(word))
                faults << word + u": the meaning holds the answer: "_s + meaning;
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(u'\n')));
        QVERIFY2(words.size() >= 10000, qPrintable(QString::number(words.size())));
    }

    void defaultList()
    {
        QFile file(QStringLiteral(QLP_DEFAULT_LIST));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines =
            QString::fromUtf8(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 500);
        ADictionary dictionary;
        for (const QString &line : lines) {
            QVERIFY2(line.count(u" : "_s) == 1 && line.section(u" : "_s, 0, 0).size() >= 3,
                     qPrintable(line));
            QVERIFY2(dictionary.addLine(line), qPrintable(line)); // one line per word
        }
        QCOMPARE(dictionary.count(), 500);
    }
};

QTEST_APPLESS_MAIN(TestWordData)
#include "TestWordData.moc"
