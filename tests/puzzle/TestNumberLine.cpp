/*
 * Tabulates lines for parseNumberLine, which reads the whole number at the start of a line.
 * Leading blanks and tabs and one sign are allowed, and digits stop at the first other character.
 * A line with no digits gives 0, and values beyond 64 bits clamp to the qint64 limits.
 */
#include "puzzle/NumberLine.h"

#include <QTest>

#include <limits>

class TestNumberLine final : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<qint64>("expected");
        constexpr qint64 kMax = std::numeric_limits<qint64>::max();
        constexpr qint64 kMin = std::numeric_limits<qint64>::min();
        QTest::newRow("plain") << QByteArray("25") << qint64(25);
        QTest::newRow("negative") << QByteArray("-3") << qint64(-3);
        QTest::newRow("plus sign") << QByteArray("+7") << qint64(7);
        QTest::newRow("blanks and tabs first") << QByteArray(" \t 12") << qint64(12);
        // Fractions are cut toward zero: 7.9 gives 7 and -2.5 gives -2. So a version line such as
        // 6.9 reads as 6.
        QTest::newRow("fraction cut") << QByteArray("7.9") << qint64(7);
        QTest::newRow("negative fraction cut") << QByteArray("-2.5") << qint64(-2);
        QTest::newRow("version 6.9") << QByteArray("6.9") << qint64(6);
        QTest::newRow("text after digits") << QByteArray("12abc") << qint64(12);
        QTest::newRow("blank after digits") << QByteArray("11 ") << qint64(11);
        // A line with no leading digits reads as 0 rather than failing. That covers text, an empty
        // line, a lone sign, a leading point, and a blank between the sign and the digits.
        QTest::newRow("not a number") << QByteArray("abc") << qint64(0);
        QTest::newRow("empty") << QByteArray() << qint64(0);
        QTest::newRow("sign alone") << QByteArray("-") << qint64(0);
        QTest::newRow("fraction alone") << QByteArray(".5") << qint64(0);
        QTest::newRow("blank between sign and digits") << QByteArray("- 4") << qint64(0);
        QTest::newRow("largest") << QByteArray("9223372036854775807") << kMax;
        QTest::newRow("smallest") << QByteArray("-9223372036854775808") << kMin;
        // One past the maximum and far past it both stay at the maximum, and one below the minimum
        // stays at the minimum, so overflow never flips the sign.
        QTest::newRow("past 64 bits") << QByteArray("9223372036854775808") << kMax;
        QTest::newRow("far past 64 bits") << QByteArray("99999999999999999999999") << kMax;
        QTest::newRow("below 64 bits") << QByteArray("-9223372036854775809") << kMin;
        // Leading zeros do not count toward overflow, even beyond 19 digits: this value is -42.
        QTest::newRow("leading zeros") << QByteArray("-0000000000000000000000042") << qint64(-42);
        // Only ASCII digits count, so a digit from another script gives 0.
        QTest::newRow("non-ASCII digit") << QByteArray("\xd9\xa3") << qint64(0);
    }
    void parse()
    {
        QFETCH(QByteArray, line);
        QFETCH(qint64, expected);
        QCOMPARE(Puzzle::parseNumberLine(line), expected);
    }
};

QTEST_APPLESS_MAIN(TestNumberLine)
#include "TestNumberLine.moc"
