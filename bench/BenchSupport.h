#pragma once

#include "puzzle/PlayerView.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QtGlobal>

// A main window without a window: the benchmarks time the work, not its display.
class QuietView : public PlayerView
{
public:
    void init() override {}
    void newfw() override {}
    void showclues() override {}
    void SetGraphicLocation() override {}
    void drawgrid() override {}
    void invalidateCanvas(bool) override {}
    void refreshCanvas(bool) override {}
    QWidget *widget() override { return nullptr; }
    void setTitle(const QString &) override {}
    QString title() const override { return QString(); }
};

// Runs the registered benchmarks inside an application of type App (fonts need a GUI
// application; no screen is needed).
template <typename App> int runBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
