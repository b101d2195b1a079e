#pragma once

#include "autobuild/AutoDictWnd.h"
#include "puzzle/Globals.h"
#include "support/FakeDialogs.h"
#include "support/FakePlayerView.h"
#include "texts/App.h"
#include "texts/ResourceFolder.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

// The dictionary window over a stand-in main window, with boxes answered by a FakeDialogs and
// the resource folder a folder of the test's own (empty: no word database at all).
struct WindowUnderTest
{
    FakeDialogs dialogs;
    FakePlayerView view;
    QWidget main;
    QTemporaryDir resources;
    QPointer<AutoDictWnd> window;

    WindowUnderTest()
    {
        Globals::initialise();
        PlayerView::accessor = [this]() -> PlayerView & { return view; };
        App::mainWindowAccessor = [this]() -> QWidget * { return &main; };
        Texts::setResourceFolder(resources.path());
        // A fixed walk through [0, 1), so picks and shapes repeat from run to run.
        AutoDictWnd::random = [step = 0]() mutable { return double((step++ * 7) % 100) / 100.0; };
        main.resize(900, 600);
        main.show();
    }
    ~WindowUnderTest()
    {
        if (window)
            delete window.data();
        AutoDictWnd::random = nullptr;
        Texts::setResourceFolder(QString());
        PlayerView::accessor = nullptr;
        App::mainWindowAccessor = nullptr;
        Globals::initialise();
    }

    QString resource(const QString &name) const { return resources.filePath(name); }

    // A new window, its open events run, shown modal within the main window.
    AutoDictWnd &open()
    {
        window = AutoDictWnd::instance(&main);
        window->showModal();
        return *window;
    }
};
