/*
 * Builds the player's fixed toolbar: three file buttons, an expanding spacer that pushes the
 * remaining seven buttons to the far side, then the marking, clearing, timer, printing and image
 * buttons. Each button is a QAction whose object name is the key the window's toolbar handler
 * matches to pick the command, so a name changed here must change there too.
 */
#include "app/Toolbar2.h"

#include "texts/Pictures.h"
#include "texts/App.h"

#include <QAction>
#include <QToolButton>

using namespace Qt::StringLiterals;

Toolbar2::Toolbar2(QWidget *parent)
    : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The toolbar cannot be switched off from a context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);

    // The text routines each take this empty string as their argument.
    const QString none;
    NewXW = addButton("NewXW", App::kFileNew(none), App::kToolHelp9(none), NewFile_32());
    OpenTool = addButton("OpenTool", App::kToolOpen(none), App::kToolHelp8(none), OpenFile_32());
    SaveTool = addButton("SaveTool", App::kToolSave(none), App::kToolHelp7(none), Save_32());

    auto *space = new QWidget(this);
    space->setObjectName(u"ToolItem4Space"_s);
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // addWidget wraps the spacer in an action of its own; its name matches no command, so a click
    // on it does nothing.
    ToolItem4 = addWidget(space);
    ToolItem4->setObjectName(u"ToolItem4"_s);
    ToolItem4->setText(u"Untitled"_s);

    MarkTool = addButton("MarkTool", App::kToolMark(none), App::kToolHelp6(none), Mark_32());
    ClearWordTool =
        addButton("ClearWordTool", App::kToolClearWord(none), App::kToolHelp5(none), Clear_32());
    ClearAllTool =
        addButton("ClearAllTool", App::kToolClearAll(none), App::kToolHelp4(none), ClearAll_32());
    TimerOnTool =
        addButton("TimerOnTool", App::kToolTimerOn(none), App::kToolHelp3(none), TimerOn_32());
    TimerOffTool =
        addButton("TimerOffTool", App::kToolTimerOff(none), App::kToolHelp2(none), TimerOff_32());
    PrintTool = addButton("PrintTool", App::kToolPrint(none), App::kToolHelp1(none), Print_32());
    RemoveGraphicTool = addButton("RemoveGraphicTool", App::kToolRemoveImage(none),
                                  App::kToolHelp(none), ImageRemove_32());
}

QAction *Toolbar2::addButton(const char *name, const QString &caption, const QString &tooltip,
                             const Picture *icon)
{
    auto *action = new QAction(caption, this);
    // This name is the dispatch key, and it also makes the button a named control.
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(true);
    action->setToolTip(tooltip);
    // A missing picture leaves the button text-only.
    if (icon)
        action->setIcon(icon->icon());
    addAction(action);
    // The clue lists keep the keyboard; the toolbar is for the mouse.
    if (QWidget *button = widgetForAction(action))
        button->setFocusPolicy(Qt::NoFocus);
    return action;
}
