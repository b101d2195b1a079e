#pragma once

#include "PuzzleFiles.h"
#include "RecordingView.h"
#include "puzzle/Globals.h"
#include "puzzle/ProgressSaving.h"
#include "support/FakeDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

// What every loading and saving test case starts from: a fresh model, a scratch folder, a
// window-less main window, scripted dialogs and a count of save notices. One per test case.
struct SaveFixture
{
    QTemporaryDir dir;
    QWidget window;
    RecordingView view;
    FakeDialogs dialogs;
    int notices = 0;

    SaveFixture()
    {
        Globals::initialise();
        view.window = &window;
        Puzzle::showSaveNotice = [this] { ++notices; };
    }
    ~SaveFixture()
    {
        Puzzle::showSaveNotice = nullptr;
        Globals::initialise();
    }

    // A copy of a fixture under another name, so the name decides how it is read.
    QString copy(const QString &fixtureName, const QString &as)
    {
        const QString path = dir.filePath(as);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(PuzzleFiles::fixture(fixtureName)) < 0)
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
};
