#pragma once

#include "WindowFixture.h"
#include "app/Canvas.h"
#include "app/ClueListBox.h"
#include "app/Startup.h"
#include "puzzle/PuzzleFileReader.h"
#include "support/FakeDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

// What the opening and saving tests of the main window share: fixture copies, the roads a file
// takes into the window, answers typed into a loaded puzzle, and what a refusal must leave.
namespace FileRoads {

enum class Road { Launch, DropOnWindow, DropOnFrame, FileOpen };

inline QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(QLP_FIXTURES "/puzzle/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString copy(const QString &folder, const QString &fixtureName, const QString &as)
{
    const QString path = folder + u'/' + as;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(fixture(fixtureName)) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Offers the files to a widget as the system's drag and drop does: the drag enters, and when it
// is taken the files are dropped. Returns whether the widget took the drag.
inline bool drop(QWidget *target, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    // The file opens once the drop is over.
    QCoreApplication::processEvents();
    return true;
}

// Hands a file to the window by one road. The Open command first meets the save prompt while
// answers are unsaved, and is told to drop them.
inline void open(Road road, const QString &path, FakeDialogs &dialogs)
{
    PlayerWnd &window = PlayerWnd::get();
    switch (road) {
    case Road::Launch:
        Startup::openDocument(path);
        return;
    case Road::DropOnWindow:
        drop(&window, {QUrl::fromLocalFile(path)});
        return;
    case Road::DropOnFrame:
        drop(window.Canvas2(), {QUrl::fromLocalFile(path)});
        return;
    case Road::FileOpen:
        if (!Globals::gsavecrossword)
            dialogs.answer(QStringLiteral("&Don't Save"));
        dialogs.answerFile(path);
        window.updateMenuItems();
        window.FileOpen()->trigger();
        return;
    }
}

// Answers typed into the loaded tiny puzzle (1 Across CAT at 1,1): "CA" so far, and two peeks.
inline void typeAnswers()
{
    PlayerWnd &window = PlayerWnd::get();
    Globals::pletter(1, 1) = QStringLiteral("C");
    Globals::pletter(2, 1) = QStringLiteral("A");
    window.playwords(1) = QStringLiteral("CA");
    Globals::peeks = 2;
    window.Hintcnt1()->setText(QStringLiteral("2"));
    Globals::gsavecrossword = false;
    window.drawgrid();
}

// Everything a refused file must leave as it was.
struct Shown
{
    Puzzle::PuzzleData puzzle;
    Puzzle::PlayerWords playwords;
    QString title, currentfile, currentdir, savevolfile, hintCount, clue;
    QStringList acrossRows;
    bool saved = false;
    qint64 peeks = 0;

    static Shown now()
    {
        PlayerWnd &window = PlayerWnd::get();
        Shown s{Globals::puzzle,
                window.playwords,
                window.windowTitle(),
                Globals::currentfile,
                Globals::currentdir,
                Globals::savevolfile,
                window.Hintcnt1()->text(),
                window.CurrentClueEF()->text(),
                {},
                Globals::gsavecrossword,
                Globals::peeks};
        for (int row = 0; row < window.AcrossLBox()->rowCount(); ++row)
            s.acrossRows.append(window.AcrossLBox()->cellText(row, 1));
        return s;
    }
};

} // namespace FileRoads
