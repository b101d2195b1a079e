#pragma once

#include "grid/GridRenderer.h"
#include "grid/SmallPuzzle.h"
#include "puzzle/Globals.h"
#include "support/FakePlayerView.h"

#include <QColor>
#include <QImage>

// A view, a canvas and helpers for the renderer's tests: draw, then probe cells by position.
class GridFixture
{
protected:
    inline static const QColor kLightBackground{209, 234, 255};
    inline static const QColor kDarkBackground{80, 115, 170};
    inline static const QColor kFrame{90, 90, 90};
    inline static const QColor kGold{205, 170, 54};
    inline static const QColor kYellow{252, 209, 65};
    inline static const QColor kWhite{255, 255, 255};
    inline static const QColor kLightGrey{220, 220, 220};

    FakePlayerView m_view;
    Grid::Surface m_surface;

    // Before each test: an empty model, upper case, the design-size canvas in a narrow window.
    void resetFixture()
    {
        Globals::initialise();
        m_view = FakePlayerView();
        m_view.plettercase = 1;
        m_surface = Grid::Surface{QSize(455, 464), 1.0, 1000, false, QImage()};
    }

    QImage render(Grid::RenderOutcome *outcome = nullptr)
    {
        QImage picture;
        const Grid::RenderOutcome result = Grid::paintGrid(picture, m_view, m_surface);
        if (outcome)
            *outcome = result;
        return picture;
    }

    // A spot inside cell (c, r) that no number or letter reaches.
    QPoint quietSpot(qint64 c, qint64 r) const
    {
        return QPoint(int(m_view.pgridx(c, r) + m_view.xbox - 4),
                      int(m_view.pgridy(c, r) + m_view.ybox - 3));
    }
    // The inside of cell (c, r), without its frame.
    QRect cellRect(qint64 c, qint64 r) const
    {
        return QRect(int(m_view.pgridx(c, r)) + 1, int(m_view.pgridy(c, r)) + 1,
                     int(m_view.xbox) - 1, int(m_view.ybox) - 1);
    }

    // Five columns by four rows of 90 x 114 cells on the design-size canvas; word 1 is "AB"
    // Across from (1, 1). Cell origins start at -7, to tell which ones a redraw stored.
    void bigCells()
    {
        SmallPuzzle::start(5, 4);
        SmallPuzzle::place(QStringLiteral("AB"), SmallPuzzle::kAcross, 1, 1);
        m_view.pgridx.fill(-7);
        m_view.pgridy.fill(-7);
    }
};
