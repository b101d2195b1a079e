/*
 * Tests LineReader, which splits a byte buffer into text lines. CR LF, LF and a lone CR each end a
 * line, one leading byte-order mark is dropped, and the bytes decode as UTF-8. Reading past the
 * end keeps giving empty lines and 0, and linesRead() counts every read. rest() hands back the
 * unread bytes as they stand, which is how the picture tail after a number line is taken.
 */
#include "puzzle/LineReader.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestLineReader final : public QObject
{
    Q_OBJECT

private slots:
    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // Every row decodes to the lines a, an empty line and c. The empty line in the middle
        // shows that two line ends are never merged into one.
        const QStringList abc{u"a"_s, u""_s, u"c"_s};
        QTest::newRow("CR LF") << QByteArray("a\r\n\r\nc\r\n") << abc;
        QTest::newRow("LF") << QByteArray("a\n\nc\n") << abc;
        QTest::newRow("CR") << QByteArray("a\r\rc\r") << abc;
        QTest::newRow("mixed") << QByteArray("a\r\n\nc\r") << abc;
        QTest::newRow("no final line end") << QByteArray("a\r\n\r\nc") << abc;
        // Only CR followed by LF counts as a single end. LF then CR ends the line a and then an
        // empty line.
        QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rc") << abc;
        QTest::newRow("byte-order mark skipped") << QByteArray("\xEF\xBB\xBF"
                                                               "a\r\n\r\nc")
                                                 << abc;
        // Only a mark at the very start is dropped. The second one stays as U+FEFF at the head of
        // the first line.
        QTest::newRow("a second mark is text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                             "a")
                                               << QStringList{u"\uFEFFa"_s};
        QTest::newRow("blanks kept") << QByteArray(" a \t\r\n") << QStringList{u" a \t"_s};
        QTest::newRow("UTF-8") << QByteArray("Zo\xC3\xAB\n\xE6\x97\xA5")
                               << QStringList{u"Zoë"_s, u"日"_s};
        // A byte that is not valid UTF-8 becomes one replacement character, and reading goes on.
        QTest::newRow("malformed UTF-8") << QByteArray("a\xFF") << QStringList{u"a\uFFFD"_s};
    }
    void lineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        Puzzle::LineReader reader(bytes);
        for (const QString &line : lines)
            QCOMPARE(reader.nextText(), line);
        // A final line end yields no extra empty line, so the reader is at its end right after the
        // listed lines.
        QVERIFY(reader.atEnd());
    }

    // Files are read without end-of-file tests: past the end every line is empty.
    void pastTheEnd()
    {
        const QByteArray bytes("6\r\n");
        Puzzle::LineReader reader(bytes);
        QCOMPARE(reader.nextNumber(), 6);
        for (int i = 0; i < 1000; ++i) {
            QCOMPARE(reader.nextText(), QString());
            QCOMPARE(reader.nextNumber(), 0);
        }
        // There is 1 real line, then 1000 text reads and 1000 number reads past it: 1 + 2000 =
        // 2001. So linesRead counts calls, not lines present.
        QCOMPARE(reader.linesRead(), 2001);
        QVERIFY(reader.rest().isEmpty());
    }

    void emptyInput()
    {
        // An empty view is at its end at once, and a read gives a null string rather than failing.
        Puzzle::LineReader reader{QByteArrayView()};
        QVERIFY(reader.atEnd());
        QCOMPARE(reader.nextText(), QString());
        QVERIFY(reader.rest().isEmpty());
    }

    // The picture tail is JPEG bytes: taken as they stand, line ends and all.
    void restIsRaw()
    {
        const QByteArray bytes("11\r\n*BMP*\xFF\xD8\r\n\x00\rX", 13);
        Puzzle::LineReader reader(bytes);
        QCOMPARE(reader.nextLine(), QByteArrayView("11"));
        // rest() starts right after the first CR LF, at offset 4, and keeps the later CR LF bytes
        // untouched instead of treating them as a line end.
        QCOMPARE(reader.rest(), QByteArrayView(bytes).sliced(4));
        QVERIFY(reader.atEnd());
        // rest() consumed everything, so the reader is at its end and a further nextLine is empty.
        QCOMPARE(reader.nextLine(), QByteArrayView());
    }

    void restAfterCrAlone()
    {
        // A lone CR ends the first line too, so rest() begins at the byte just after it.
        const QByteArray bytes("11\r*BMP*");
        Puzzle::LineReader reader(bytes);
        reader.nextLine();
        QCOMPARE(reader.rest(), QByteArrayView("*BMP*"));
    }
};

QTEST_APPLESS_MAIN(TestLineReader)
#include "TestLineReader.moc"
