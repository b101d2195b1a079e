#include "app/Canvas.h"

#include "texts/Guarded.h"

#include <QPainter>

Canvas::Canvas(QWidget *parent)
    : QWidget(parent)
{
}

void Canvas::paintEvent(QPaintEvent *)
{
    guarded([this] {
        QPainter painter(this);
        if (onPaint)
            onPaint(painter);
    });
}
