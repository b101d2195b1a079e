/*
 * Builds the program's menu bar from tables, one top menu per Untitled method, called in the
 * constructor in the order File, Edit, Options, Help. Each method makes its top menu with topMenu,
 * then hands a table of ItemSpec rows to addItems. For each row, addItems looks up the parent by
 * name through menu(), which searches the bar's descendants for an action of that name and returns
 * its menu. A menu or submenu must therefore be created before any row that names it as parent.
 * instance keeps one bar in a QPointer and builds a fresh one once the old bar is destroyed.
 */
#include "app/PlayerMenuBar.h"

#include "texts/App.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

// A QPointer, so it reads null once the bar is deleted, for example with a window that took it
// over.
QPointer<PlayerMenuBar> PlayerMenuBar::s_instance;

namespace {

// Quit and About are ordinary items that also get the matching Qt menu role.
enum class Kind { Item, Separator, Submenu, Quit, About };

struct ItemSpec
{
    const char *name;
    Kind kind;
    QString caption;
    const char *shortcut; // "" none
    // Stored on the action as the "autoEnable" property.
    bool autoEnable;
    const char *parent; // the menu or submenu it goes into
};

// The QMenu gets the name plus "Popup" and its menu action gets the bare name, so menu(name) finds
// the menu through its action.
QMenu *topMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    auto *menu = new QMenu(caption, bar);
    menu->setObjectName(QString::fromLatin1(name) + u"Popup"_s);
    QAction *action = menu->menuAction();
    action->setObjectName(QString::fromLatin1(name));
    // Top menus are always auto-enabled, whatever their items say.
    action->setProperty("autoEnable", true);
    action->setVisible(true);
    bar->addMenu(menu);
    return menu;
}

void addItems(PlayerMenuBar *bar, std::initializer_list<ItemSpec> items)
{
    for (const ItemSpec &spec : items) {
        // Null when no action of that name exists yet, so a table must list a submenu above the
        // items that go into it.
        QMenu *parent = bar->menu(QString::fromLatin1(spec.parent));
        QAction *action = nullptr;
        if (spec.kind == Kind::Submenu) {
            auto *submenu = new QMenu(spec.caption, parent);
            submenu->setObjectName(QString::fromLatin1(spec.name) + u"Popup"_s);
            action = submenu->menuAction();
            // The submenu's action takes the row's name below, which is how later rows find it as
            // their parent.
            parent->addMenu(submenu);
        } else {
            // An item captioned "-" is a line; a separator's text would show beside it.
            const bool separator = spec.kind == Kind::Separator || spec.caption == u"-"_s;
            // A separator gets an empty text.
            action = new QAction(separator ? QString() : spec.caption, parent);
            action->setSeparator(separator);
            // With QuitRole or AboutRole Qt may move the item into the application menu on macOS;
            // every other item is pinned with NoRole so none is moved by its text.
            if (spec.kind == Kind::Quit)
                action->setMenuRole(QAction::QuitRole);
            else if (spec.kind == Kind::About)
                action->setMenuRole(QAction::AboutRole);
            else
                action->setMenuRole(QAction::NoRole);
            parent->addAction(action);
        }
        action->setObjectName(QString::fromLatin1(spec.name));
        action->setProperty("autoEnable", spec.autoEnable);
        action->setVisible(true);
        // An empty shortcut string means none; otherwise the text is parsed by QKeySequence, e.g.
        // "Ctrl+Shift+S".
        if (*spec.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(spec.shortcut)));
    }
}

} // namespace

PlayerMenuBar *PlayerMenuBar::instance()
{
    if (!s_instance)
        s_instance = new PlayerMenuBar;
    return s_instance;
}

// The order of these calls is the order of the top menus on the bar.
PlayerMenuBar::PlayerMenuBar()
{
    setObjectName(u"PlayerMenuBar"_s);
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

QAction *PlayerMenuBar::item(const QString &name) const
{
    // findChild searches recursively, so actions owned by submenus are found too; with duplicate
    // names the first match wins.
    return findChild<QAction *>(name);
}

QMenu *PlayerMenuBar::menu(const QString &name) const
{
    QAction *action = item(name);
    // Null both for an unknown name and for a plain item, whose action has no menu.
    return action ? action->menu() : nullptr;
}

void PlayerMenuBar::Untitled0()
{
    const QString none;
    topMenu(this, "FileMenu", App::kFile(none));
    // Open, Save, Save As and Print start with autoEnable false.
    addItems(
        this,
        {
            {"FileOpen", Kind::Item, App::kFileOpen(none), "Ctrl+O", false, "FileMenu"},
            {"FileSave", Kind::Item, App::kFileSave(none), "Ctrl+S", false, "FileMenu"},
            {"FileSaveAs", Kind::Item, App::kFileSaveAs(none), "Ctrl+Shift+S", false, "FileMenu"},
            {"UntitledMenu2", Kind::Separator, u"-"_s, "", true, "FileMenu"},
            {"FilePageSetUp", Kind::Item, App::kFilePageSetup(none), "", true, "FileMenu"},
            {"FilePrint", Kind::Item, App::kFilePrint(none), "Ctrl+P", false, "FileMenu"},
            {"UntitledItem1", Kind::Separator, u"-"_s, "", true, "FileMenu"},
            {"FileQuit", Kind::Quit, App::kFileQuit(none), "Ctrl+Q", true, "FileMenu"},
        });
}

void PlayerMenuBar::Untitled1()
{
    const QString none;
    topMenu(this, "EditMenu", App::kEdit(none));
    addItems(this, {
                       {"EditCut", Kind::Item, App::kEditCut(none), "Ctrl+X", true, "EditMenu"},
                       {"EditCopy", Kind::Item, App::kEditCopy(none), "Ctrl+C", true, "EditMenu"},
                       {"EditPaste", Kind::Item, App::kEditPaste(none), "Ctrl+V", true, "EditMenu"},
                       {"UntitledSeparator", Kind::Separator, u"-"_s, "", true, "EditMenu"},
                       {"EditSelectAll", Kind::Item, App::kEditSelectAll(none), "Ctrl+A", true,
                        "EditMenu"},
                   });
}

void PlayerMenuBar::Untitled2()
{
    const QString none;
    topMenu(this, "OptionsMenu", App::kOptions(none));
    // Each submenu row comes before its two items, as addItems requires.
    addItems(
        this,
        {
            {"OptionsShowFirstLetter", Kind::Item, App::kShowFirstLetter(none), "Ctrl+F", true,
             "OptionsMenu"},
            {"OptionsShowVowels", Kind::Item, App::kShowVowels(none), "", true, "OptionsMenu"},
            {"UntitledMenu0", Kind::Separator, u"-"_s, "", true, "OptionsMenu"},
            {"OptionsLettercase", Kind::Submenu, App::kLettercase(none), "", true, "OptionsMenu"},
            {"LettercaseUppercase", Kind::Item, App::kUppercase(none), "Ctrl+U", true,
             "OptionsLettercase"},
            {"LettercaseLowercase", Kind::Item, App::kLowercase(none), "Ctrl+L", true,
             "OptionsLettercase"},
            {"OptionsSpeakClues", Kind::Submenu, App::kSpeakClues(none), "", true, "OptionsMenu"},
            {"SpeakCluesOff", Kind::Item, App::kOff(none), "", true, "OptionsSpeakClues"},
            {"SpeakCluesOn", Kind::Item, App::kOn(none), "", true, "OptionsSpeakClues"},
        });
    // Speak Clues shows which of its two settings holds.
    item(u"SpeakCluesOff"_s)->setCheckable(true);
    // They form no exclusive group and neither is checked here.
    item(u"SpeakCluesOn"_s)->setCheckable(true);
}

void PlayerMenuBar::Untitled3()
{
    const QString none;
    topMenu(this, "HelpMenu", App::kHelp(none));
    // These captions are fixed strings rather than texts from App.
    addItems(
        this,
        {
            {"HelpPuzzleDownloads", Kind::Item, u"Free Web Downloads"_s, "", true, "HelpMenu"},
            {"HelpWebSite", Kind::Item, u"Dodadadur Iziziv Web"_s, "", true, "HelpMenu"},
            {"HelpCrosswordQuorlin", Kind::Item, u"Crossword Quorlin Web"_s, "", true, "HelpMenu"},
            {"UntitledSeparator0", Kind::Separator, u"-"_s, "", true, "HelpMenu"},
            {"UntitledSeparator1", Kind::Separator, u"-"_s, "", true, "HelpMenu"},
            {"AppleAbout", Kind::About, App::kHelpAboutPlayer(none), "", true, "HelpMenu"},
        });
    // Marks this item as member 1 of an item set; the window reaches it through an accessor that
    // takes an index.
    item(u"HelpPuzzleDownloads"_s)->setProperty("index", qint64(1));
}
