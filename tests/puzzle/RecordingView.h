#pragma once

#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"

#include <QStringList>

// A main window without a window: records the display calls that loading and saving make, with
// what the window title said at each, and resets the model on init as the window does.
class RecordingView final : public PlayerView
{
public:
    RecordingView()
    {
        accessor = [this]() -> PlayerView & { return *this; };
    }
    ~RecordingView() override { accessor = nullptr; }

    QStringList calls;      // "init", "SetGraphicLocation", "showclues", "invalidate"
    QStringList titlesSeen; // the title at each call
    QString shownTitle;
    qint64 playpickAtShowclues = -1;
    QWidget *window = nullptr; // what the boxes and dialogs are modal within

    void init() override
    {
        record(QStringLiteral("init"));
        for (qint64 c = 1; c <= Puzzle::kMaxColumns; ++c) {
            for (qint64 r = 1; r <= Puzzle::kMaxRows; ++r)
                Globals::pletter(c, r).clear();
        }
        for (qint64 i = 1; i <= Puzzle::kMaxPlayerWords; ++i)
            playwords(i).clear();
        Globals::xzone = Puzzle::kMaxColumns;
        Globals::yzone = Puzzle::kMaxRows;
        Globals::Clipart = QImage();
        Globals::newbmp = 2;
        Globals::peeks = 0;
        Globals::gsavecrossword = true;
    }
    void showclues() override
    {
        record(QStringLiteral("showclues"));
        playpickAtShowclues = playpick;
    }
    void newfw() override { record(QStringLiteral("newfw")); }
    void SetGraphicLocation() override { record(QStringLiteral("SetGraphicLocation")); }
    void drawgrid() override { record(QStringLiteral("drawgrid")); }
    void invalidateCanvas(bool) override { record(QStringLiteral("invalidate")); }
    void refreshCanvas(bool) override { record(QStringLiteral("refresh")); }
    QWidget *widget() override { return window; }
    void setTitle(const QString &title) override { shownTitle = title; }
    QString title() const override { return shownTitle; }

private:
    void record(const QString &call)
    {
        calls.append(call);
        titlesSeen.append(shownTitle);
    }
};
