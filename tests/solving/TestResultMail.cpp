/*
 * Checks how a score and a player name become a result e-mail. Solving::resultMail builds the
 * subject and body from the score and name. resultMailText renders them as one raw mailto text,
 * and resultMailUrl turns them into a QUrl whose query keeps each value intact.
 */
#include "solving/Marking.h"
#include "solving/ResultMail.h"

#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

// The result e-mail's exact text, and the link handed to the system.
class TestResultMail final : public QObject
{
    Q_OBJECT

private:
    // The score's fields are set directly rather than computed, so the mail shows exactly these
    // numbers.
    static Solving::Score sevenOfTen()
    {
        Solving::Score score;
        score.correct = 7;
        score.incorrect = 3;
        score.percent = 70;
        score.adjust = 66;
        score.totalwords = 10;
        score.peeks = 1;
        score.currentfile = u"Small.qlptext"_s;
        return score;
    }

private slots:
    // Lines are joined by carriage returns. "Correct:  7/10" comes from correct and totalwords. A
    // Time line appears only when gtime is non-empty, which is why the second row ends after
    // Peeks. The name appears both at the end of the subject and in the body's first line.
    void text_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("expected");
        const QString head = u"mailto:results@quorlinplayer.org?subject=Crossword Results for - "_s;
        const QString lines = u"====================================\r\r"_s;
        const QString score = u"Correct:  7/10\rIncorrect:  3\rPercentage:  70 %\r"
                              u"Adjusted Score:  66 %\rPeeks:  1\r"_s;
        QTest::newRow("with a time")
            << u"Jane Smith"_s << u"Small.qlptext"_s << u"3:05"_s
            << head + u"Jane Smith&body=Crossword Quorlin Results for - Jane Smith\r"_s + lines +
                   u"Filename:  Small.qlptext\r"_s + score + u"Time:  3:05\r"_s;
        QTest::newRow("no time, no name, no file")
            << QString() << QString() << QString()
            << head + u"&body=Crossword Quorlin Results for - \r"_s + lines + u"Filename:  \r"_s +
                   score;
        QTest::newRow("no time available")
            << u"Al"_s << u"Small.qlptext"_s << u"No Time Available"_s
            << head + u"Al&body=Crossword Quorlin Results for - Al\r"_s + lines +
                   u"Filename:  Small.qlptext\r"_s + score + u"Time:  No Time Available\r"_s;
    }
    void text()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QString, time);
        QFETCH(QString, expected);
        Solving::Score score = sevenOfTen();
        score.currentfile = file;
        score.gtime = time;
        // resultMailText is compared unencoded, character for character.
        QCOMPARE(Solving::resultMailText(Solving::resultMail(score, name)), expected);
    }

    // Whatever a name or file name holds stays inside its field: no added fields, no fragment.
    void linkKeepsEachValueInItsField()
    {
        Solving::Score score = sevenOfTen();
        score.currentfile = u"a&cc=x@y.org#1 100%.qlptext"_s;
        score.gtime = u"0:07"_s;
        const QString name = u"Tom & Jerry=#2 %41+"_s;
        const Solving::ResultMail mail = Solving::resultMail(score, name);
        const QUrl url = Solving::resultMailUrl(mail);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), u"mailto"_s);
        QCOMPARE(url.path(), u"results@quorlinplayer.org"_s);
        QVERIFY(!url.hasFragment());
        const QUrlQuery query(url);
        // The &, =, # and % in the name and file name must be encoded. Otherwise they would add
        // query items or start a fragment, so exactly the subject and body items must remain, and
        // each must decode back to its original text.
        QCOMPARE(query.queryItems().size(), 2);
        QCOMPARE(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded),
                 u"Crossword Results for - "_s + name);
        QCOMPARE(query.queryItemValue(u"body"_s, QUrl::FullyDecoded), mail.body);
        QVERIFY(mail.body.contains(u"Filename:  a&cc=x@y.org#1 100%.qlptext\r"_s));
    }
};

QTEST_APPLESS_MAIN(TestResultMail)
#include "TestResultMail.moc"
