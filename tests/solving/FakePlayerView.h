#pragma once

#include "puzzle/PlayerView.h"

#include <QString>

// A main window without a window: counts the display calls the solving cores make.
class FakePlayerView final : public PlayerView
{
public:
    int drawgridCalls = 0;
    int invalidateCalls = 0;
    int refreshCalls = 0;
    QString shownTitle;

    void init() override {}
    void showclues() override {}
    void SetGraphicLocation() override {}
    void drawgrid() override { ++drawgridCalls; }
    void invalidateCanvas(bool) override { ++invalidateCalls; }
    void refreshCanvas(bool) override { ++refreshCalls; }
    QWidget *widget() override { return nullptr; }
    void setTitle(const QString &title) override { shownTitle = title; }
    QString title() const override { return shownTitle; }
};
