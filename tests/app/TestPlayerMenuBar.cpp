#include "WindowFixture.h"
#include "app/ClueListBox.h"
#include "app/PlayerMenuBar.h"
#include "support/FakeDialogs.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList childNames(QMenu *menu)
{
    QStringList names;
    for (QAction *action : menu->actions())
        names.append(action->objectName());
    return names;
}

} // namespace

class TestPlayerMenuBar final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        WindowFixture::setUp();
        m_dialogs = std::make_unique<FakeDialogs>();
    }
    void cleanup()
    {
        WindowFixture::tearDown();
        m_dialogs.reset();
    }

    void oneBarForTheApplicationAndTheWindow()
    {
        PlayerMenuBar *bar = PlayerMenuBar::instance();
        PlayerWnd &window = PlayerWnd::get();
        QCOMPARE(window.menuBar(), bar);
        QCOMPARE(PlayerMenuBar::instance(), bar);
        QStringList menus;
        for (QAction *action : bar->actions())
            menus.append(action->objectName() + u'=' + action->text());
        QCOMPARE(menus, QStringList({u"FileMenu=File"_s, u"EditMenu=Edit"_s,
                                     u"OptionsMenu=Options"_s, u"HelpMenu=Help"_s}));
    }

    void items_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("autoEnable");
        const auto row = [](const char *parent, const char *name, const QString &caption,
                            const char *shortcut, bool autoEnable) {
            QTest::newRow(name) << QString::fromLatin1(parent) << QString::fromLatin1(name)
                                << caption << QString::fromLatin1(shortcut) << autoEnable;
        };
        row("FileMenu", "FileOpen", u"Open..."_s, "Ctrl+O", false);
        row("FileMenu", "FileSave", u"Save"_s, "Ctrl+S", false);
        row("FileMenu", "FileSaveAs", u"Save As..."_s, "Ctrl+Shift+S", false);
        row("FileMenu", "UntitledMenu2", u"-"_s, "", true);
        row("FileMenu", "FilePageSetUp", u"Page Setup..."_s, "", true);
        row("FileMenu", "FilePrint", u"Print..."_s, "Ctrl+P", false);
        row("FileMenu", "UntitledItem1", u"-"_s, "", true);
        row("FileMenu", "FileQuit", u"Exit"_s, "Ctrl+Q", true);
        row("EditMenu", "EditCut", u"Cut"_s, "Ctrl+X", true);
        row("EditMenu", "EditCopy", u"Copy"_s, "Ctrl+C", true);
        row("EditMenu", "EditPaste", u"Paste"_s, "Ctrl+V", true);
        row("EditMenu", "UntitledSeparator", u"-"_s, "", true);
        row("EditMenu", "EditSelectAll", u"Select All"_s, "Ctrl+A", true);
        row("OptionsMenu", "OptionsShowFirstLetter", u"Show First Letter..."_s, "Ctrl+F", true);
        row("OptionsMenu", "OptionsShowVowels", u"Show Vowels..."_s, "", true);
        row("OptionsMenu", "UntitledMenu0", u"-"_s, "", true);
        row("OptionsMenu", "OptionsLettercase", u"Lettercase"_s, "", true);
        row("OptionsLettercase", "LettercaseUppercase", u"Uppercase"_s, "Ctrl+U", true);
        row("OptionsLettercase", "LettercaseLowercase", u"Lowercase"_s, "Ctrl+L", true);
        row("OptionsMenu", "OptionsSpeakClues", u"Speak Clues"_s, "", true);
        row("OptionsSpeakClues", "SpeakCluesOff", u"Off"_s, "", true);
        row("OptionsSpeakClues", "SpeakCluesOn", u"On"_s, "", true);
        row("HelpMenu", "HelpPuzzleDownloads", u"Free Web Downloads"_s, "", true);
        row("HelpMenu", "HelpWebSite", u"Dodadadur Iziziv Web"_s, "", true);
        row("HelpMenu", "HelpCrosswordQuorlin", u"Crossword Quorlin Web"_s, "", true);
        row("HelpMenu", "UntitledSeparator0", u"-"_s, "", true);
        row("HelpMenu", "UntitledSeparator1", u"-"_s, "", true);
        row("HelpMenu", "AppleAbout", u"About Crossword Quorlin Player"_s, "", true);
    }
    void items()
    {
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, autoEnable);
        PlayerMenuBar *bar = PlayerMenuBar::instance();
        QAction *item = bar->item(name);
        QVERIFY(item);
        QVERIFY(bar->menu(parent)->actions().contains(item));
        // An item captioned "-" is a separator line; Qt would draw a separator's text beside it.
        QCOMPARE(item->isSeparator(), caption == u"-"_s);
        QCOMPARE(item->text(), item->isSeparator() ? QString() : caption);
        QCOMPARE(item->shortcut(), QKeySequence(shortcut));
        QCOMPARE(item->property("autoEnable").toBool(), autoEnable);
    }

    void menuOrderAndKinds()
    {
        PlayerMenuBar *bar = PlayerMenuBar::instance();
        QCOMPARE(
            childNames(bar->menu(u"FileMenu"_s)),
            QStringList({u"FileOpen"_s, u"FileSave"_s, u"FileSaveAs"_s, u"UntitledMenu2"_s,
                         u"FilePageSetUp"_s, u"FilePrint"_s, u"UntitledItem1"_s, u"FileQuit"_s}));
        QCOMPARE(childNames(bar->menu(u"OptionsLettercase"_s)),
                 QStringList({u"LettercaseUppercase"_s, u"LettercaseLowercase"_s}));
        QCOMPARE(childNames(bar->menu(u"HelpMenu"_s)).last(), u"AppleAbout"_s);
        QCOMPARE(bar->item(u"FileQuit"_s)->menuRole(), QAction::QuitRole);
        QCOMPARE(bar->item(u"AppleAbout"_s)->menuRole(), QAction::AboutRole);
        QCOMPARE(bar->item(u"HelpPuzzleDownloads"_s)->property("index").toLongLong(), 1);
        QVERIFY(!bar->item(u"OptionsShowAnswers"_s));
    }

    void windowOpenHidesOneHelpSeparatorAndChecksSpeakCluesOff()
    {
        PlayerWnd &window = PlayerWnd::get();
        QVERIFY(!window.UntitledSeparator0()->isVisible());
        QVERIFY(window.UntitledSeparator1()->isVisible());
        QVERIFY(window.SpeakCluesOff()->isChecked());
        QVERIFY(!window.SpeakCluesOn()->isChecked());
        // Nothing to save yet, so Save is off before any menu is opened.
        QVERIFY(!window.FileSave()->isEnabled());
        QVERIFY(window.FileOpen()->isEnabled());
        QCOMPARE(window.HelpPuzzleDownloads(1),
                 window.findChild<QAction *>(u"HelpPuzzleDownloads"_s));
        QCOMPARE(window.HelpPuzzleDownloads(2), nullptr);
        for (QAction *item : PlayerMenuBar::instance()->findChildren<QAction *>()) {
            if (item != window.UntitledSeparator0() && !item->objectName().isEmpty())
                QVERIFY2(item->isVisible(), qPrintable(item->objectName()));
            if (item != window.SpeakCluesOff())
                QVERIFY2(!item->isChecked(), qPrintable(item->objectName()));
        }
    }

    void handlersBoundByName()
    {
        PlayerWnd &window = PlayerWnd::get();
        QCOMPARE(window.boundMenuNames(),
                 QStringList({u"FileOpen"_s, u"FileSave"_s, u"FilePageSetUp"_s, u"FilePrint"_s,
                              u"OptionsShowAnswers"_s, u"OptionsShowFirstLetter"_s,
                              u"OptionsLettercase"_s, u"LettercaseUppercase"_s,
                              u"LettercaseLowercase"_s, u"AppleAbout"_s, u"OptionsSpeakClues"_s,
                              u"SpeakCluesOff"_s, u"SpeakCluesOn"_s, u"FileSaveAs"_s,
                              u"OptionsShowVowels"_s, u"HelpWebSite"_s, u"HelpPuzzleDownloads"_s,
                              u"FileQuit"_s, u"HelpCrosswordQuorlin"_s}));
        // The submenu titles' shared handler does nothing and lets the command go on.
        QVERIFY(!window.runMenuHandler(u"OptionsLettercase"_s));
        QVERIFY(!window.runMenuHandler(u"OptionsSpeakClues"_s));
        QVERIFY(!window.runMenuHandler(u"EditCut"_s));
        // Choosing a checkable item leaves its check mark to the handler, which moves it.
        window.SpeakCluesOff()->trigger();
        QVERIFY(window.SpeakCluesOff()->isChecked());
        QVERIFY(!window.SpeakCluesOn()->isChecked());
        window.SpeakCluesOn()->trigger();
        QVERIFY(window.SpeakCluesOn()->isChecked());
        QVERIFY(!window.SpeakCluesOff()->isChecked());
    }

    void enabling_data()
    {
        QTest::addColumn<bool>("nothingToSave");
        QTest::newRow("nothing to save") << true;
        QTest::newRow("unsaved answers") << false;
    }
    void enabling()
    {
        QFETCH(bool, nothingToSave);
        PlayerWnd &window = PlayerWnd::get();
        Globals::gsavecrossword = nothingToSave;
        window.updateMenuItems();
        QCOMPARE(window.FileSave()->isEnabled(), !nothingToSave);
        const QList<QAction *> alwaysOn = {window.FileOpen(),
                                           window.FileSaveAs(),
                                           window.FilePageSetUp(),
                                           window.FilePrint(),
                                           window.FileQuit(),
                                           window.OptionsShowFirstLetter(),
                                           window.OptionsShowVowels(),
                                           window.OptionsLettercase(),
                                           window.LettercaseUppercase(),
                                           window.LettercaseLowercase(),
                                           window.OptionsSpeakClues(),
                                           window.SpeakCluesOff(),
                                           window.SpeakCluesOn(),
                                           window.HelpPuzzleDownloads(1),
                                           window.HelpWebSite(),
                                           window.HelpCrosswordQuorlin(),
                                           window.AppleAbout(),
                                           window.FileMenu(),
                                           window.EditMenu(),
                                           window.OptionsMenu(),
                                           window.HelpMenu()};
        for (QAction *item : alwaysOn)
            QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
        // No text field has the focus: the editing commands have nothing to act on.
        for (QAction *item :
             {window.EditCut(), window.EditCopy(), window.EditPaste(), window.EditSelectAll()})
            QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
    }

    // A shortcut sees the enabled state of the moment: the menus are settled before Qt looks
    // for the shortcut's item.
    void shortcutsFindTheStateOfTheMoment()
    {
        PlayerWnd &window = PlayerWnd::get();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Globals::gsavecrossword = false;
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier, u"s"_s);
        QApplication::sendEvent(window.AcrossLBox(), &override);
        QVERIFY(window.FileSave()->isEnabled());
        Globals::gsavecrossword = true;
        QApplication::sendEvent(window.AcrossLBox(), &override);
        QVERIFY(!window.FileSave()->isEnabled());
    }

    void editCommandsActOnAFocusedTextField()
    {
        PlayerWnd &window = PlayerWnd::get();
        QLineEdit field(u"hello"_s);
        field.show();
        field.activateWindow();
        field.setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), &field);
        window.updateMenuItems();
        QVERIFY(window.EditSelectAll()->isEnabled());
        window.EditSelectAll()->trigger();
        QCOMPARE(field.selectedText(), u"hello"_s);
    }

private:
    std::unique_ptr<FakeDialogs> m_dialogs;
};

QTEST_MAIN(TestPlayerMenuBar)
#include "TestPlayerMenuBar.moc"
