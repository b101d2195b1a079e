#pragma once

#include <QMenuBar>
#include <QPointer>

class QAction;
class QMenu;

// The program's one menu bar: File, Edit, Options and Help. Every item is a QAction whose
// objectName is the item's name; a menu or submenu is found by the name of its menu action.
// Each item also carries the properties "autoEnable" (bool) and, for members of an item set,
// "index" (qint64).
class PlayerMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    // The single bar, built on first use (and again once a window that owned it is gone).
    static PlayerMenuBar *instance();

    // The item of that name anywhere in the tree (menus by their menu action), or nullptr.
    QAction *item(const QString &name) const;
    // The menu or submenu whose menu action has that name, or nullptr.
    QMenu *menu(const QString &name) const;

private:
    PlayerMenuBar();

    void Untitled0(); // File
    void Untitled1(); // Edit
    void Untitled2(); // Options
    void Untitled3(); // Help

    static QPointer<PlayerMenuBar> s_instance;
};
