/*
 * Gives the menu bar its behaviour. Each named item is looked up in the PlayerMenuBar by its
 * object name, and a table of names and handlers decides which items act. AddMenuHandlers fills
 * that table and connects each choosable item to runMenuHandler. It also wires the four Edit items
 * to the focused text field and refreshes the items whenever a menu is about to open.
 * updateMenuItems enables an autoEnable item only when it has a handler or is a submenu title. An
 * Edit item is enabled only while a text field has the focus. Event_EnableMenuItems then applies
 * its fixed choices.
 */
#include "app/PlayerWnd.h"

#include "app/About.h"
#include "app/PlayerMenuBar.h"
#include "puzzle/Globals.h"
#include "texts/Guarded.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// The editing commands act on the focused text field; the main window itself has none.
QWidget *focusedTextField()
{
    // Only line edits and the two multi-line editors count. A focused clue list or button gives
    // null, which disables the Edit items.
    QWidget *focus = QApplication::focusWidget();
    if (qobject_cast<QLineEdit *>(focus) || qobject_cast<QTextEdit *>(focus) ||
        qobject_cast<QPlainTextEdit *>(focus))
        return focus;
    return nullptr;
}

// Each pair is an item name and the slot called by name on the focused field, so the slot name
// must match one that the field's class has.
const char *const kEditItems[][2] = {{"EditCut", "cut"},
                                     {"EditCopy", "copy"},
                                     {"EditPaste", "paste"},
                                     {"EditSelectAll", "selectAll"}};

} // namespace

QAction *PlayerWnd::menuItem(const char *name) const
{
    auto *bar = qobject_cast<PlayerMenuBar *>(menuBar());
    // Null when the bar is not a PlayerMenuBar or has no item of that name, and each accessor
    // below passes that null on.
    return bar ? bar->item(QString::fromLatin1(name)) : nullptr;
}

QAction *PlayerWnd::FileMenu() const
{
    return menuItem("FileMenu");
}
QAction *PlayerWnd::FileOpen() const
{
    return menuItem("FileOpen");
}
QAction *PlayerWnd::FileSave() const
{
    return menuItem("FileSave");
}
QAction *PlayerWnd::FileSaveAs() const
{
    return menuItem("FileSaveAs");
}
QAction *PlayerWnd::UntitledMenu2() const
{
    return menuItem("UntitledMenu2");
}
QAction *PlayerWnd::FilePageSetUp() const
{
    return menuItem("FilePageSetUp");
}
QAction *PlayerWnd::FilePrint() const
{
    return menuItem("FilePrint");
}
QAction *PlayerWnd::UntitledItem1() const
{
    return menuItem("UntitledItem1");
}
QAction *PlayerWnd::FileQuit() const
{
    return menuItem("FileQuit");
}
QAction *PlayerWnd::EditMenu() const
{
    return menuItem("EditMenu");
}
QAction *PlayerWnd::EditCut() const
{
    return menuItem("EditCut");
}
QAction *PlayerWnd::EditCopy() const
{
    return menuItem("EditCopy");
}
QAction *PlayerWnd::EditPaste() const
{
    return menuItem("EditPaste");
}
QAction *PlayerWnd::UntitledSeparator() const
{
    return menuItem("UntitledSeparator");
}
QAction *PlayerWnd::EditSelectAll() const
{
    return menuItem("EditSelectAll");
}
QAction *PlayerWnd::OptionsMenu() const
{
    return menuItem("OptionsMenu");
}
QAction *PlayerWnd::OptionsShowFirstLetter() const
{
    return menuItem("OptionsShowFirstLetter");
}
QAction *PlayerWnd::OptionsShowVowels() const
{
    return menuItem("OptionsShowVowels");
}
QAction *PlayerWnd::UntitledMenu0() const
{
    return menuItem("UntitledMenu0");
}
QAction *PlayerWnd::OptionsLettercase() const
{
    return menuItem("OptionsLettercase");
}
QAction *PlayerWnd::LettercaseUppercase() const
{
    return menuItem("LettercaseUppercase");
}
QAction *PlayerWnd::LettercaseLowercase() const
{
    return menuItem("LettercaseLowercase");
}
QAction *PlayerWnd::OptionsSpeakClues() const
{
    return menuItem("OptionsSpeakClues");
}
QAction *PlayerWnd::SpeakCluesOff() const
{
    return menuItem("SpeakCluesOff");
}
QAction *PlayerWnd::SpeakCluesOn() const
{
    return menuItem("SpeakCluesOn");
}
QAction *PlayerWnd::HelpMenu() const
{
    return menuItem("HelpMenu");
}
QAction *PlayerWnd::HelpWebSite() const
{
    return menuItem("HelpWebSite");
}
QAction *PlayerWnd::HelpCrosswordQuorlin() const
{
    return menuItem("HelpCrosswordQuorlin");
}
QAction *PlayerWnd::UntitledSeparator0() const
{
    return menuItem("UntitledSeparator0");
}
QAction *PlayerWnd::UntitledSeparator1() const
{
    return menuItem("UntitledSeparator1");
}
QAction *PlayerWnd::AppleAbout() const
{
    return menuItem("AppleAbout");
}

QAction *PlayerWnd::HelpPuzzleDownloads(qint64 index) const
{
    QAction *item = menuItem("HelpPuzzleDownloads");
    // The downloads item is returned only when its index property equals the one asked for, and
    // any other index gives null.
    return item && item->property("index").toLongLong() == index ? item : nullptr;
}

void PlayerWnd::AddMenuHandlers()
{
    // Adapts a handler that takes no item to the table's form, which passes the chosen QAction.
    const auto plain = [this](bool (PlayerWnd::*handler)()) {
        return [this, handler](QAction *) { return (this->*handler)(); };
    };
    // Items with no entry here end up disabled by updateMenuItems, unless Event_EnableMenuItems
    // turns them on.
    m_menuHandlers = {
        {u"FileOpen"_s, plain(&PlayerWnd::_FileOpen_Action)},
        {u"FileSave"_s, plain(&PlayerWnd::_FileSave_Action)},
        {u"FilePageSetUp"_s, plain(&PlayerWnd::_FilePageSetUp_Action)},
        {u"FilePrint"_s, plain(&PlayerWnd::_FilePrint_Action)},
        {u"OptionsShowAnswers"_s, plain(&PlayerWnd::_OptionsShowAnswers_Action)},
        {u"OptionsShowFirstLetter"_s, plain(&PlayerWnd::_OptionsShowFirstLetter_Action)},
        {u"OptionsLettercase"_s, plain(&PlayerWnd::_OptionsLettercase_Action)},
        {u"LettercaseUppercase"_s, plain(&PlayerWnd::_LettercaseUppercase_Action)},
        {u"LettercaseLowercase"_s, plain(&PlayerWnd::_LettercaseLowercase_Action)},
        {u"AppleAbout"_s, plain(&PlayerWnd::_AppleAbout_Action)},
        {u"OptionsSpeakClues"_s, plain(&PlayerWnd::_OptionsSpeakClues_Action)},
        {u"SpeakCluesOff"_s, plain(&PlayerWnd::_SpeakCluesOff_Action)},
        {u"SpeakCluesOn"_s, plain(&PlayerWnd::_SpeakCluesOn_Action)},
        {u"FileSaveAs"_s, plain(&PlayerWnd::_FileSaveAs_Action)},
        {u"OptionsShowVowels"_s, plain(&PlayerWnd::_OptionsShowVowels_Action)},
        {u"HelpWebSite"_s, plain(&PlayerWnd::_HelpWebSite_Action)},
        {u"HelpPuzzleDownloads"_s,
         [this](QAction *item) {
             // The index comes from the item's property, and is 1 when there is no item.
             return _HelpPuzzleDownloads_Action(item ? item->property("index").toLongLong() : 1);
         }},
        {u"FileQuit"_s, plain(&PlayerWnd::_FileQuit_Action)},
        {u"HelpCrosswordQuorlin"_s, plain(&PlayerWnd::_HelpCrosswordQuorlin_Action)},
    };

    auto *bar = qobject_cast<PlayerMenuBar *>(menuBar());
    for (const MenuBinding &binding : m_menuHandlers) {
        QAction *item = bar->item(binding.name);
        if (!item || item->menu())
            continue; // no such item, or a submenu title, which cannot be chosen
        // The handler is found again by name each time the item is chosen.
        connect(item, &QAction::triggered, this, [this, item, name = binding.name](bool checked) {
            guarded([&] {
                // Check marks are the handlers' business: undo Qt's own toggle first.
                if (item->isCheckable())
                    item->setChecked(!checked);
                runMenuHandler(name);
            });
        });
    }
    // Edit items bypass the table. Each one calls its slot on whichever text field has the focus
    // when it is chosen, and does nothing when none has.
    for (const auto &[name, slot] : kEditItems) {
        QAction *item = bar->item(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, [slot] {
            guarded([&] {
                if (QWidget *field = focusedTextField())
                    QMetaObject::invokeMethod(field, slot);
            });
        });
    }
    // The search reaches nested submenus as well, so every menu refreshes the enabled states just
    // before it opens.
    for (QMenu *menu : bar->findChildren<QMenu *>()) {
        connect(menu, &QMenu::aboutToShow, this,
                [this] { guarded([this] { updateMenuItems(); }); });
    }
}

QStringList PlayerWnd::boundMenuNames() const
{
    QStringList names;
    for (const MenuBinding &binding : m_menuHandlers)
        names.append(binding.name);
    return names;
}

// The first binding with the name gets the bar's item of that name, and its result is returned. An
// unknown name returns false.
bool PlayerWnd::runMenuHandler(const QString &name)
{
    for (const MenuBinding &binding : m_menuHandlers) {
        if (binding.name == name) {
            auto *bar = qobject_cast<PlayerMenuBar *>(menuBar());
            return binding.handler(bar ? bar->item(name) : nullptr);
        }
    }
    return false;
}

void PlayerWnd::updateMenuItems()
{
    auto *bar = qobject_cast<PlayerMenuBar *>(menuBar());
    if (!bar)
        return;
    const QStringList bound = boundMenuNames();
    const bool editing = focusedTextField() != nullptr;
    for (QAction *item : bar->findChildren<QAction *>()) {
        if (item->objectName().isEmpty() || item->isSeparator())
            continue;
        const bool autoEnable = item->property("autoEnable").toBool();
        const QString name = item->objectName();
        // Any name starting with Edit other than the menu title, EditCut for example, follows the
        // text focus only.
        const bool editItem = name.startsWith(u"Edit"_s) && name != u"EditMenu"_s;
        // An item without the autoEnable property reads it as false and is disabled whatever else
        // holds.
        const bool wanted = editItem ? editing : (bound.contains(name) || item->menu());
        item->setEnabled(autoEnable && wanted);
    }
    // Runs last so its fixed choices win over the general rule above.
    Event_EnableMenuItems();
}

void PlayerWnd::Event_EnableMenuItems()
{
    FileOpen()->setEnabled(true);
    FilePageSetUp()->setEnabled(true);
    // Save follows gsavecrossword, and the items listed below are enabled whatever their
    // autoEnable property says.
    FileSave()->setEnabled(!Globals::gsavecrossword);
    for (QAction *item : {FileSaveAs(), FilePrint(), OptionsLettercase(), OptionsShowFirstLetter(),
                          OptionsSpeakClues(), SpeakCluesOff(), SpeakCluesOn()})
        item->setEnabled(true);
}

// The two submenu titles share one handler that does nothing.
bool PlayerWnd::_OptionsLettercase_Action()
{
    // Returns false. Submenu titles are skipped when triggers are connected, so this runs only
    // when called by name through runMenuHandler.
    return false;
}

bool PlayerWnd::_OptionsSpeakClues_Action()
{
    return _OptionsLettercase_Action();
}

bool PlayerWnd::_AppleAbout_Action()
{
    // The one About window: a new one, or the open one brought to the front.
    About *about = About::instance(this);
    about->show();
    about->activateWindow();
    return true;
}
