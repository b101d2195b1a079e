/*
 * Paints the content area's background and passes paint and resize notices to optional owner
 * handlers, run guarded.
 */
#include "app/ContentArea.h"

#include "texts/Guarded.h"

#include <QPaintEvent>
#include <QPainter>

ContentArea::ContentArea(QWidget *parent)
    : QWidget(parent)
{
}

void ContentArea::setBackgroundColor(const QColor &color)
{
    // An unchanged colour asks for no repaint.
    if (color == m_background)
        return;
    m_background = color;
    update();
}

void ContentArea::paintEvent(QPaintEvent *event)
{
    guarded([&] {
        // The owner is told before the fill, which covers only the exposed rectangle.
        if (onPaint)
            onPaint();
        QPainter painter(this);
        painter.fillRect(event->rect(), m_background);
    });
}

void ContentArea::resizeEvent(QResizeEvent *)
{
    guarded([this] {
        if (onResized)
            onResized();
    });
}
