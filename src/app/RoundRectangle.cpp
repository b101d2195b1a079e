/*
 * Paints the widget as one rounded rectangle, border pen around a fill brush, antialiased and
 * repainted when the fill colour changes.
 */
#include "app/RoundRectangle.h"

#include "texts/Guarded.h"

#include <QPainter>

RoundRectangle::RoundRectangle(QWidget *parent)
    : QWidget(parent)
{
}

void RoundRectangle::setFillColor(const QColor &color)
{
    // An unchanged colour schedules no repaint.
    if (color == m_fill)
        return;
    m_fill = color;
    update();
}

void RoundRectangle::paintEvent(QPaintEvent *)
{
    guarded([this] {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_border, m_borderWidth));
        painter.setBrush(m_fill);
        // The pen is centred on the path, so insetting by half its width keeps the whole border
        // inside the widget.
        const qreal inset = m_borderWidth / 2.0;
        // The corner sizes are diameters; Qt takes radii.
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                                m_corner.width() / 2.0, m_corner.height() / 2.0);
    });
}
