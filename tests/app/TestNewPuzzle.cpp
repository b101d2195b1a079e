#include "../autobuild/TinyDatabase.h"
#include "WindowFixture.h"
#include "app/ClueListBox.h"
#include "app/Startup.h"
#include "autobuild/AutoDictWnd.h"
#include "support/FakeDialogs.h"
#include "support/LayoutChecker.h"
#include "texts/ResourceFolder.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The toolbar's New on the real main window: the dictionary window opens modal within it, and
// Create hands it a puzzle ready to solve.
class TestNewPuzzle final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_resources;
    PlayerWnd *m_window = nullptr;

    AutoDictWnd *clickNew()
    {
        QToolButton *button = WindowFixture::toolButton(*m_window, u"NewXW"_s);
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        return AutoDictWnd::isOpen() ? AutoDictWnd::instance(m_window) : nullptr;
    }

private slots:
    void init()
    {
        WindowFixture::setUp();
        m_resources = std::make_unique<QTemporaryDir>();
        Texts::setResourceFolder(m_resources->path());
        QVERIFY(writeTinyDatabase(m_resources->filePath(u"Dictionary_English_Crypto.sqlite"_s),
                                  {{u"BEAR"_s, u"Large furry animal"_s},
                                   {u"ANT"_s, u"Small insect"_s},
                                   {u"CAT"_s, u"Purring pet"_s},
                                   {u"DOG"_s, u"Barking pet"_s},
                                   {u"EMU"_s, u"Flightless bird"_s},
                                   {u"HORSE"_s, u"Rides at a gallop"_s},
                                   {u"TIGER"_s, u"Striped cat"_s},
                                   {u"RAT"_s, u"Rodent"_s}}));
        AutoDictWnd::random = [step = 0]() mutable { return double((step++ * 7) % 100) / 100.0; };
        m_dialogs = std::make_unique<FakeDialogs>();
        m_window = &PlayerWnd::get();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }
    void cleanup()
    {
        if (AutoDictWnd::isOpen())
            delete AutoDictWnd::instance(m_window);
        WindowFixture::tearDown();
        AutoDictWnd::random = nullptr;
        Texts::setResourceFolder(QString());
        m_resources.reset();
        m_dialogs.reset();
    }

    void createHandsTheMainWindowAPuzzleToSolve()
    {
        Globals::gsavecrossword = true;
        QImage picture(60, 60, QImage::Format_RGB32);
        picture.fill(Qt::red);
        Globals::Clipart = picture; // kept as the new puzzle's background
        Globals::newbmp = 1;
        AutoDictWnd *window = clickNew();
        QVERIFY(window);
        QCOMPARE(window->parentWidget(), m_window);
        QVERIFY(window->isModal());
        QVERIFY(m_dialogs->shown().isEmpty()); // English loaded without a word

        window->EFMaxWords()->setText(u"4"_s);
        QTest::mouseClick(window->CreateBtn(), Qt::LeftButton);
        QVERIFY(!AutoDictWnd::isOpen());
        QCOMPARE(Globals::wcnt, 4);
        QVERIFY(Globals::totalwords >= 2);
        QVERIFY(m_window->AcrossLBox()->rowCount() + m_window->DownLBox()->rowCount() >= 2);
        QCOMPARE(m_window->windowTitle(), u"Crossword Quorlin Player V7"_s);
        QVERIFY(!Globals::gsavecrossword);
        QCOMPARE(Globals::currentfile, QString());
        QCOMPARE(Globals::newbmp, 1);
        QVERIFY(!Globals::Clipart.isNull());

        // It takes typed letters at once.
        m_window->activateWindow();
        const QString first = Globals::list(m_window->playpick);
        QVERIFY(!first.isEmpty());
        QTest::keyClicks(m_window->AcrossLBox(), first.left(1).toLatin1().constData());
        const qint64 x = Globals::listx(m_window->playpick);
        const qint64 y = Globals::listy(m_window->playpick);
        QCOMPARE(Globals::pletter(x, y).toUpper(), first.left(1).toUpper());

        // Save As writes it with its picture.
        QTemporaryDir folder;
        const QString saved = folder.filePath(u"Built.qlptext"_s);
        m_dialogs->answerFile(saved);
        QVERIFY(m_window->_FileSaveAs_Action());
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("*BMP*"));
    }

    // New over a shaped puzzle (3 x 2, shape flag 1). A kind-2 puzzle loses its shape codes in
    // the build, so the build lays out on the plain grid; a kind-1 one keeps its small shape, in
    // which only the three-letter words have a run, and the first of them comes first.
    void buildAfterAShapedPuzzle_data()
    {
        QTest::addColumn<char>("kind");
        QTest::addColumn<qint64>("shapeAfter");
        QTest::addColumn<QString>("firstWord"); // "word x,y down|across"
        QTest::newRow("kind 2: the shape codes go") << '2' << 0LL << u"horse 13,8 down"_s;
        QTest::newRow("kind 1: the shape stays") << '1' << 1LL << u"ant 1,1 across"_s;
    }
    void buildAfterAShapedPuzzle()
    {
        QFETCH(char, kind);
        QFETCH(qint64, shapeAfter);
        QFETCH(QString, firstWord);
        QFile fixture(QStringLiteral(QLP_FIXTURES "/puzzle/picture.qlptext"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QByteArray bytes = fixture.readAll();
        const QByteArray header = "6\r\n3\r\n2\r\n1\r\n"; // version, columns, rows, kind
        QVERIFY(bytes.startsWith(header));
        bytes[header.size() - 3] = kind;
        QTemporaryDir folder;
        QFile puzzle(folder.filePath(u"Shaped.qlptext"_s));
        QVERIFY(puzzle.open(QIODevice::WriteOnly) && puzzle.write(bytes) == bytes.size());
        puzzle.close();
        Startup::kindText = [](const QString &) { return QString(); };
        Startup::openDocument(puzzle.fileName());
        Startup::kindText = nullptr;
        QCOMPARE(Globals::applyshape, 1);
        QCOMPARE(Globals::worksheet, qint64(kind - '0'));
        QVERIFY(m_dialogs->shown().isEmpty());

        AutoDictWnd *window = clickNew();
        QVERIFY(window);
        // Every word but the alphabetically last: HORSE, BEAR, ANT, CAT, DOG, EMU, RAT.
        QTest::mouseClick(window->CreateBtn(), Qt::LeftButton);
        QVERIFY(!AutoDictWnd::isOpen());
        QCOMPARE(Globals::wcnt, 7);
        QVERIFY(m_dialogs->shown().isEmpty());
        QCOMPARE(Globals::applyshape, shapeAfter);
        QCOMPARE(u"%1 %2,%3 %4"_s.arg(Globals::list(1))
                     .arg(Globals::listx(1))
                     .arg(Globals::listy(1))
                     .arg(Globals::listd(1) == 1 ? u"down"_s : u"across"_s),
                 firstWord);
        QCOMPARE(LayoutChecker::problems(LayoutChecker::Source::Build), QStringList());
        QVERIFY(m_window->AcrossLBox()->rowCount() + m_window->DownLBox()->rowCount() >= 1);

        // The built puzzle saves.
        const QString saved = folder.filePath(u"Built.qlptext"_s);
        m_dialogs->answerFile(saved);
        QVERIFY(m_window->_FileSaveAs_Action());
        QVERIFY(QFile::exists(saved));
        QVERIFY(m_dialogs->shown().isEmpty());
    }

    // A database made elsewhere whose words are all longer than the grid is high: one box, and
    // the build ends with nothing to save, so the next New asks nothing.
    void buildWhereNoWordFits()
    {
        QVERIFY(writeTinyDatabase(m_resources->filePath(u"Dictionary_English_Crypto.sqlite"_s),
                                  {{u"COUNTERREVOLUTIONARIES"_s, u"They turn back a turn"_s},
                                   {u"INTERNATIONALISATIONS"_s, u"Worldwide spreads"_s}}));
        Globals::gsavecrossword = true;
        AutoDictWnd *window = clickNew();
        QVERIFY(window);
        window->EFMaxWords()->setText(u"2"_s);
        QTest::mouseClick(window->CreateBtn(), Qt::LeftButton);
        QVERIFY(!AutoDictWnd::isOpen());
        QCOMPARE(m_dialogs->shown().size(), 1);
        QCOMPARE(m_dialogs->shown().at(0).text, u"Puzzle Error"_s);
        QCOMPARE(m_dialogs->shown().at(0).informativeText,
                 u"None of the chosen words fits in the grid. Choose other words and try again."_s);
        QCOMPARE(Globals::totalwords, 0);
        QVERIFY(Globals::gsavecrossword);

        window = clickNew();
        QVERIFY(window);
        QCOMPARE(m_dialogs->shown().size(), 1); // no save prompt
    }

    // A build over a kept shape in which none of the words fits shows the plain grid after its
    // box, and the next build lays out on that plain grid, not in the shape no one sees.
    void failedBuildOverAShapeLeavesThePlainGrid()
    {
        QVERIFY(writeTinyDatabase(m_resources->filePath(u"Dictionary_English_Crypto.sqlite"_s),
                                  {{u"BEAR"_s, u"Large furry animal"_s},
                                   {u"GOAT"_s, u"Bearded climber"_s},
                                   {u"LION"_s, u"Maned cat"_s},
                                   {u"WOLF"_s, u"Pack hunter"_s},
                                   {u"DEER"_s, u"Antlered grazer"_s},
                                   {u"HORSE"_s, u"Rides at a gallop"_s},
                                   {u"ANT"_s, u"Small insect"_s},
                                   {u"CAT"_s, u"Purring pet"_s},
                                   {u"DOG"_s, u"Barking pet"_s}}));
        // Kind 1 keeps its shape through a build: three cells across and two below.
        Startup::kindText = [](const QString &) { return QString(); };
        Startup::openDocument(QStringLiteral(QLP_FIXTURES "/puzzle/picture.qlptext"));
        Startup::kindText = nullptr;
        QCOMPARE(Globals::worksheet, 1);
        QCOMPARE(Globals::applyshape, 1);

        AutoDictWnd *window = clickNew();
        QVERIFY(window);
        window->WordlenPopMenu()->setCurrentIndex(window->WordlenPopMenu()->findText(u"4"_s));
        QTest::mouseClick(window->CreateBtn(), Qt::LeftButton);
        QCOMPARE(m_dialogs->shown().size(), 1);
        QCOMPARE(m_dialogs->shown().at(0).informativeText, App::kPuzzleError1());
        QCOMPARE(Globals::totalwords, 0);
        // The grid shows no puzzle, drawn as the plain grid; the model holds no shape either.
        QCOMPARE(Globals::applyshape, 0);
        for (qint64 r = 0; r <= Puzzle::kMaxRows; ++r) {
            for (qint64 c = 0; c <= Puzzle::kMaxColumns; ++c)
                QCOMPARE(Globals::grid(c, r), 0);
        }

        window = clickNew();
        QVERIFY(window);
        QTest::mouseClick(window->CreateBtn(), Qt::LeftButton); // any length
        QVERIFY(!AutoDictWnd::isOpen());
        QCOMPARE(m_dialogs->shown().size(), 1);
        QCOMPARE(u"%1 %2,%3 %4"_s.arg(Globals::list(1))
                     .arg(Globals::listx(1))
                     .arg(Globals::listy(1))
                     .arg(Globals::listd(1) == 1 ? u"down"_s : u"across"_s),
                 u"horse 13,8 down"_s);
        QVERIFY(Globals::totalwords > 1);
        QCOMPARE(LayoutChecker::problems(LayoutChecker::Source::Build), QStringList());
    }

    // Words longer than the grid get no place in the build. The saved word list still reads
    // back whole: reopened and saved again, the puzzle gives the same bytes, and both files
    // hold a sound layout.
    void buildWithSkippedWordsSavesTheSameTwice()
    {
        QVERIFY(writeTinyDatabase(m_resources->filePath(u"Dictionary_English_Crypto.sqlite"_s),
                                  {{u"COUNTERREVOLUTIONARIES"_s, u"They turn back a turn"_s},
                                   {u"ELECTROENCEPHALOGRAPHS"_s, u"Brain wave recorders"_s},
                                   {u"ELEPHANT"_s, u"Large grey animal with a trunk"_s},
                                   {u"TIGER"_s, u"Striped big cat"_s},
                                   {u"HORSE"_s, u"Rides at a gallop"_s},
                                   {u"GOAT"_s, u"Bearded climber"_s},
                                   {u"OTTER"_s, u"River swimmer"_s},
                                   {u"EAGLE"_s, u"Bird of prey"_s}}));
        AutoDictWnd *window = clickNew();
        QVERIFY(window);
        QTest::mouseClick(window->CreateBtn(), Qt::LeftButton); // the window's defaults
        QVERIFY(!AutoDictWnd::isOpen());
        QVERIFY(m_dialogs->shown().isEmpty());
        QVERIFY(Globals::totalwords >= 2);
        QCOMPARE(Globals::words(1), u"COUNTERREVOLUTIONARIES"_s); // longest first: no place
        const qint64 builtWords = Globals::wcnt;

        QTemporaryDir folder;
        const QString first = folder.filePath(u"First.qlptext"_s);
        m_dialogs->answerFile(first);
        QVERIFY(m_window->_FileSaveAs_Action());
        Startup::kindText = [](const QString &) { return QString(); };
        Startup::openDocument(first);
        Startup::kindText = nullptr;
        QCOMPARE(Globals::wcnt, builtWords);
        const QString second = folder.filePath(u"Second.qlptext"_s);
        m_dialogs->answerFile(second);
        QVERIFY(m_window->_FileSaveAs_Action());
        QVERIFY(m_dialogs->shown().isEmpty());

        for (const QString &saved : {first, second}) {
            QProcess checklayout;
            checklayout.start(QStringLiteral(QLP_CHECKLAYOUT), {saved});
            QVERIFY(checklayout.waitForFinished(30000));
            QVERIFY2(checklayout.exitCode() == 0, checklayout.readAllStandardError().constData());
        }
        QFile a(first);
        QFile b(second);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());
    }

    void cancelledNewKeepsTheAnswersUnsaved()
    {
        WindowFixture::loadSmallPuzzle();
        m_window->showclues();
        Globals::gsavecrossword = false;
        m_dialogs->answer(u"&Don't Save"_s);
        AutoDictWnd *window = clickNew();
        QVERIFY(window);
        QVERIFY(Globals::gsavecrossword);
        window->CancelButton()->click();
        QVERIFY(!AutoDictWnd::isOpen());
        QVERIFY(!Globals::gsavecrossword);
        QCOMPARE(Globals::totalwords, 4);
    }

    void hiddenNewButtonShowsThePlainWindow()
    {
        m_window->PushButton2_Action();
        QVERIFY(AutoDictWnd::isOpen());
        AutoDictWnd *window = AutoDictWnd::instance(m_window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QVERIFY(m_dialogs->shown().isEmpty()); // no save prompt
    }
};

QTEST_MAIN(TestNewPuzzle)
#include "TestNewPuzzle.moc"
