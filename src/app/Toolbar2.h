#pragma once

#include <QToolBar>

class QAction;

// The main window's toolbar: three file commands, a flexible space, seven puzzle commands. Each
// item is a QAction named like its member; a click reports the item through actionTriggered.
class Toolbar2 : public QToolBar
{
    Q_OBJECT

public:
    explicit Toolbar2(QWidget *parent = nullptr);

    QAction *NewXW = nullptr;
    QAction *OpenTool = nullptr;
    QAction *SaveTool = nullptr;
    QAction *ToolItem4 = nullptr; // the flexible space
    QAction *MarkTool = nullptr;
    QAction *ClearWordTool = nullptr;
    QAction *ClearAllTool = nullptr;
    QAction *TimerOnTool = nullptr;
    QAction *TimerOffTool = nullptr;
    QAction *PrintTool = nullptr;
    QAction *RemoveGraphicTool = nullptr;

private:
    QAction *addButton(const char *name, const QString &caption, const QString &tooltip,
                       const class Picture *icon);
};
