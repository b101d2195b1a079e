/*
 * Works out the font and baseline for the cursor letter from the cell size, then draws the letter
 * into the grid picture in the mark colour.
 */
#include "app/CursorMark.h"

#include "grid/GridRenderer.h"

#include <QFontMetricsF>
#include <QPainter>

CursorMark::Placement CursorMark::place(const QImage &picture, const QString &letter, double cursx,
                                        double cursy, qint64 xbox, qint64 ybox, bool wideWindow)
{
    // For example, a 30-pixel cell height gives a 21-point font in a wide window and an 18-point
    // one in a narrow window.
    const QFont font = Grid::gridFont(double(ybox) * (wideWindow ? 0.7 : 0.6));
    // Measured against the picture as paint device, so the sizes match how the letter is then
    // drawn into it.
    const QFontMetricsF metrics(font, &picture);
    const double x = cursx + (double(xbox) - metrics.horizontalAdvance(letter)) / 2.0;
    const double y = cursy + (1.1 * metrics.ascent() + double(ybox)) / 2.0 + (wideWindow ? 1 : 2);
    return {font, QPointF(x, y)};
}

void CursorMark::draw(QImage &picture, const QString &letter, double cursx, double cursy,
                      qint64 xbox, qint64 ybox, bool wideWindow)
{
    if (picture.isNull() || letter.isEmpty())
        return;
    const Placement placement = place(picture, letter, cursx, cursy, xbox, ybox, wideWindow);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(placement.font);
    painter.setPen(kColour);
    painter.drawText(placement.baseline, letter);
}
