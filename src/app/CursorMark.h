#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>

// The mark a clue selection puts on its word's first cell: that cell's letter drawn once more,
// in pure blue, into the grid picture, until the next redraw replaces the picture.
namespace CursorMark {

inline const QColor kColour{0, 0, 255};

// Where and in which font the letter goes, for a cell whose top-left corner is (cursx, cursy)
// in a picture made by Grid::newGridPicture (one point per logical pixel). A wide window (1380
// pixels and more) takes 0.7 of the cell height as the font size and one pixel of drop, a
// narrower one 0.6 and two. The letter's left end is centred in the cell width; its baseline is
// at cursy + (1.1 x ascent + ybox) / 2 + drop.
struct Placement
{
    QFont font;
    QPointF baseline;
};
Placement place(const QImage &picture, const QString &letter, double cursx, double cursy,
                qint64 xbox, qint64 ybox, bool wideWindow);

// Draws the letter into the picture as placed; an empty letter draws nothing visible.
void draw(QImage &picture, const QString &letter, double cursx, double cursy, qint64 xbox,
          qint64 ybox, bool wideWindow);

} // namespace CursorMark
