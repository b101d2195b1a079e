/*
 * Tests how the dictionary window loads a custom word list. wordListLines splits text into lines,
 * readWordListText reads a file up to a byte cap and throws WordListRefused past it, and
 * AutoDictWnd::OpenCustomBtn_Action shows a format hint, asks for a file through the fake dialogs
 * and replaces Globals::myDictionary with what it reads. Each test gets a fresh WindowUnderTest,
 * and open() first installs a dictionary built from the single line for OLD, so a test can tell a
 * replaced dictionary from a kept one. Files with too many lines, the wrong kind, too many bytes
 * or nothing readable must show a Dictionary Error box and leave that dictionary in use; a file
 * with no colon instead falls back to a shipped list when one exists.
 */
#include "WindowUnderTest.h"

#include "autobuild/ADictionary.h"
#include "autobuild/CustomWordList.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY returns from this helper, not from the test that called it.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList boxTexts(const FakeDialogs &dialogs)
{
    // Makes one string per message box, text and informative text joined by " / ", so a whole
    // sequence of boxes compares in one QCOMPARE.
    QStringList texts;
    for (const MessageSpec &spec : dialogs.shown())
        texts << spec.text + u" / "_s + spec.informativeText;
    return texts;
}

// The format hint, which comes before any error box a pick may show.
const QString kHint = u"Dictionary Search Options / Dictionary format is WORD : CLUE"_s;

// Writes a word list into a FIFO as soon as a reader has opened it, then closes it, so that a
// reader that opens the FIFO at all is not held forever; stops waiting when destroyed.
class FifoWriter
{
public:
    explicit FifoWriter(const QString &path)
        : m_thread([this, name = QFile::encodeName(path)] {
            while (!m_stop) {
                // Opening a FIFO for writing with O_NONBLOCK fails at once while no reader has it
                // open, so the loop polls every 5 ms and writes only once a reader has opened the
                // FIFO.
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    const char list[] = "WREN : Tiny brown bird\n";
                    // sizeof list - 1 leaves out the terminating NUL, so exactly one line is
                    // written; closing then gives the reader end of file.
                    [[maybe_unused]] const auto written = ::write(fd, list, sizeof list - 1);
                    ::close(fd);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        })
    {
    }
    ~FifoWriter()
    {
        // If no reader ever opened the FIFO, the loop sees m_stop on its next pass, so join waits
        // about one sleep at most.
        m_stop = true;
        m_thread.join();
    }

private:
    // Declared before m_thread, so it is initialised before the thread starts and reads it; it is
    // atomic because the thread reads it while the destructor sets it.
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

} // namespace

class TestCustomWordList final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowUnderTest> m_fixture;

    AutoDictWnd &open()
    {
        Globals::dictbuild = true;
        // tempwc holds the lines the new ADictionary is built from: here one entry, OLD, with its
        // definition.
        Globals::tempwc = {u"OLD : the database's word"_s};
        Globals::myDictionary = std::make_shared<ADictionary>(u"db"_s);
        return m_fixture->open();
    }
    FakeDialogs &dialogs() { return m_fixture->dialogs; }
    QString file(const QString &name) const { return m_fixture->resource(name); }

private slots:
    void init() { m_fixture = std::make_unique<WindowUnderTest>(); }
    void cleanup() { m_fixture.reset(); }

    void splitsLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        const QStringList two{u"A : x"_s, u"B : y"_s};
        // LF, CR LF and a lone CR each end a line; a final line without one is still kept, and a
        // trailing line end adds no empty line.
        QTest::newRow("LF") << u"A : x\nB : y\n"_s << two;
        QTest::newRow("CR LF") << u"A : x\r\nB : y\r\n"_s << two;
        QTest::newRow("CR") << u"A : x\rB : y\r"_s << two;
        QTest::newRow("no end") << u"A : x\nB : y"_s << two;
        // An empty line between two others is kept as an empty string, and empty text gives no
        // lines at all.
        QTest::newRow("empty line kept")
            << u"A : x\n\nB : y"_s << QStringList({u"A : x"_s, QString(), u"B : y"_s});
        QTest::newRow("empty") << QString() << QStringList();
    }
    void splitsLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(AutoBuild::wordListLines(text), lines);
    }

    // The cap counts the file's bytes, a byte-order mark included.
    void readsUpToTheCap_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::newRow("empty") << QByteArray() << true;
        // The test reads with a cap of 11 bytes: this row is exactly 11 (five bytes, a newline,
        // five more), the next is 12, and the last is the 3-byte mark plus 8 bytes of text, again
        // 11.
        QTest::newRow("at the cap") << QByteArray("A : b\nC : d") << true;
        QTest::newRow("one byte past") << QByteArray("A : b\nC : de") << false;
        QTest::newRow("mark and text at the cap") << QByteArray("\xEF\xBB\xBF"
                                                                "A : b\nCD")
                                                  << true;
    }
    void readsUpToTheCap()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        const QString list = file(u"List.txt"_s);
        writeFile(list, bytes);
        if (read) {
            // The mark counts against the cap but is not part of the returned text.
            const QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
            QCOMPARE(AutoBuild::readWordListText(list, 11), QString::fromUtf8(text));
        } else {
            QVERIFY_THROWS_EXCEPTION(AutoBuild::WordListRefused,
                                     AutoBuild::readWordListText(list, 11));
        }
    }

    void aWordListBecomesTheDictionary()
    {
        AutoDictWnd &window = open();
        const QString list = file(u"Birds.txt"_s);
        // A byte-order mark and lone CR line ends, both of which the load must handle.
        writeFile(list, "\xEF\xBB\xBFWREN : Tiny brown bird\rROBIN : Red-breasted singer\r");
        // The fake file dialog answers the next request with this path.
        dialogs().answerFile(list);
        window.OpenCustomBtn_Action();
        QCOMPARE(boxTexts(dialogs()), QStringList({kHint}));
        QCOMPARE(dialogs().fileDialogs()[0].title, u"Open Dictionary"_s);
        // The window title becomes the chosen file's path in native form.
        QCOMPARE(window.windowTitle(), QDir::toNativeSeparators(list));
        QCOMPARE(Globals::myDictionary->wordList, QStringList({u"WREN"_s, u"ROBIN"_s}));
        // A lookup with a lower-case key still finds ROBIN.
        QCOMPARE(Globals::myDictionary->GetDefinition(u"robin"_s), u"Red-breasted singer"_s);

        // The hint shows once per run.
        dialogs().answerFile(QString());
        window.OpenCustomBtn_Action();
        QCOMPARE(dialogs().shown().size(), 1);
        // The count of file dialogs still grows, so the second pick did ask for a file even
        // without the hint.
        QCOMPARE(dialogs().fileDialogs().size(), 2);
    }

    void cancelChangesNothing()
    {
        AutoDictWnd &window = open();
        const auto dictionary = Globals::myDictionary;
        dialogs().answerFile(QString());
        window.OpenCustomBtn_Action();
        // Cancelling leaves the title, the same dictionary object and the stored lines as they
        // were.
        QCOMPARE(window.windowTitle(), u"Dictionary Search Options"_s);
        QCOMPARE(Globals::myDictionary, dictionary);
        QCOMPARE(Globals::tempwc, QStringList({u"OLD : the database's word"_s}));
        QCOMPARE(Globals::showprompt, 1);
    }

    void aFileWithoutAColonIsNoWordList_data()
    {
        QTest::addColumn<bool>("shippedList");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("shipped list stands in") << true << QStringList({u"APPLE"_s});
        QTest::newRow("no shipped list: kept") << false << QStringList({u"OLD"_s});
    }
    void aFileWithoutAColonIsNoWordList()
    {
        QFETCH(bool, shippedList);
        QFETCH(QStringList, words);
        // A shipped list in the resource folder is what the window falls back to when the chosen
        // file is no word list.
        if (shippedList)
            writeFile(file(u"Default Dictionary.txt"_s), "APPLE : A fruit\n");
        AutoDictWnd &window = open();
        const QString notes = file(u"Notes.txt"_s);
        writeFile(notes, "just some words\n");
        dialogs().answerFile(notes);
        window.OpenCustomBtn_Action();
        // The error box comes last, after the hint, and the title still changes to the refused
        // file.
        QCOMPARE(boxTexts(dialogs()).last(), u"Dictionary Error / "_s + App::kDictionaryError2());
        QCOMPARE(Globals::myDictionary->wordList, words);
        QCOMPARE(window.windowTitle(), QDir::toNativeSeparators(notes));
    }

    // A list gives at most 1,000,000 lines, empty ones included; one that holds more is not
    // loaded, and the dictionary in use stays with its lines.
    void rowCap_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("1,000,000 lines") << 1000000 << true;
        QTest::newRow("1,000,001 lines") << 1000001 << false;
    }
    void rowCap()
    {
        QFETCH(int, lines);
        QFETCH(bool, loaded);
        AutoDictWnd &window = open();
        const QString list = file(u"Long.txt"_s);
        // One word line plus lines - 1 newlines makes exactly lines lines: for 3 that is the WREN
        // line and then two empty lines, since the trailing newline adds none.
        writeFile(list, "WREN : Tiny brown bird\n" + QByteArray(lines - 1, '\n'));
        dialogs().answerFile(list);
        window.OpenCustomBtn_Action();
        if (loaded) {
            QCOMPARE(boxTexts(dialogs()), QStringList({kHint}));
            // Empty lines count towards the cap but add no word.
            QCOMPARE(Globals::myDictionary->wordList, QStringList({u"WREN"_s}));
            return;
        }
        QCOMPARE(boxTexts(dialogs()),
                 QStringList({kHint, u"Dictionary Error / This word list holds more than "
                                     "1,000,000 entries; it was not loaded."_s}));
        // Past the cap, the old dictionary and its lines stay in use.
        QCOMPARE(Globals::myDictionary->wordList, QStringList({u"OLD"_s}));
        QCOMPARE(Globals::tempwc, QStringList({u"OLD : the database's word"_s}));
    }

    // Only a regular file of at most 256 MB is read as a word list: a FIFO would hold the
    // window until something writes to it, a device or a huge file would fill the memory.
    // Anything else says why and keeps the dictionary in use.
    void filesThatAreNoWordListAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const QString notAFile = u"This word list is not a regular file; it was not loaded."_s;
        QTest::newRow("FIFO") << u"fifo"_s << notAFile;
        QTest::newRow("folder") << u"folder"_s << notAFile;
        QTest::newRow("past 256 MB")
            << u"large"_s << u"This word list is larger than 256 MB; it was not loaded."_s;
    }
    void filesThatAreNoWordListAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        AutoDictWnd &window = open();
        const auto dictionary = Globals::myDictionary;
        const QString list = file(u"List.txt"_s);
        std::unique_ptr<FifoWriter> writer;
        if (kind == u"fifo"_s) {
            QCOMPARE(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
            // The writer feeds the FIFO if the window does open it, so a wrong load ends in failed
            // comparisons instead of a hung test.
            writer = std::make_unique<FifoWriter>(list);
        } else if (kind == u"folder"_s) {
            QVERIFY(QDir().mkdir(list));
        } else {
            // Sparse: no byte of it is ever written, and the reader must not read it.
            QFile large(list);
            QVERIFY(large.open(QIODevice::WriteOnly));
            // One byte past 256 MB, 268,435,457 bytes in all.
            QVERIFY(large.resize(256 * 1024 * 1024 + 1));
        }
        dialogs().answerFile(list);
        window.OpenCustomBtn_Action();
        // Stops and joins the writer thread before the checks; for the other kinds the pointer is
        // empty and reset does nothing.
        writer.reset();
        QCOMPARE(boxTexts(dialogs()), QStringList({kHint, u"Dictionary Error / "_s + reason}));
        // The same shared pointer, so the dictionary was not replaced.
        QCOMPARE(Globals::myDictionary, dictionary);
        QCOMPARE(Globals::tempwc, QStringList({u"OLD : the database's word"_s}));
    }

    void anUnreadableFileSaysSo()
    {
        AutoDictWnd &window = open();
        const auto dictionary = Globals::myDictionary;
        // Nothing was written under this name, so reading it fails.
        dialogs().answerFile(file(u"gone.txt"_s));
        window.OpenCustomBtn_Action();
        QCOMPARE(boxTexts(dialogs()).last(),
                 u"Dictionary Error / Problem loading dictionary. Please locate the file of the "
                 "correct format. See the manual for format."_s);
        QCOMPARE(Globals::myDictionary, dictionary);
    }
};

QTEST_MAIN(TestCustomWordList)
#include "TestCustomWordList.moc"
