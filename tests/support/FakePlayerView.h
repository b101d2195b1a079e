#pragma once

#include "puzzle/PlayerView.h"

// A main window without a window: the named state of PlayerView, and display routines that only
// count their calls. Tests that need the real routines drive the real window instead.
class FakePlayerView final : public PlayerView
{
public:
    int initCalls = 0;
    int newfwCalls = 0;
    int showcluesCalls = 0;
    int graphicLocationCalls = 0;
    int drawgridCalls = 0;
    int invalidateCalls = 0;
    int refreshCalls = 0;
    QString windowTitle;

    void init() override { ++initCalls; }
    void newfw() override { ++newfwCalls; }
    void showclues() override { ++showcluesCalls; }
    void SetGraphicLocation() override { ++graphicLocationCalls; }
    void drawgrid() override { ++drawgridCalls; }
    void invalidateCanvas(bool) override { ++invalidateCalls; }
    void refreshCanvas(bool) override { ++refreshCalls; }
    QWidget *widget() override { return nullptr; }
    void setTitle(const QString &title) override { windowTitle = title; }
    QString title() const override { return windowTitle; }
};
