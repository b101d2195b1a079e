/*
 * Forwards paint, drag and drop events to the owner's handlers, each run guarded; with no handler
 * set, nothing is painted and every drag is refused.
 */
#include "app/Canvas.h"

#include "texts/Guarded.h"

#include <QDropEvent>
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

void Canvas::dragEnterEvent(QDragEnterEvent *event)
{
    guarded([&] {
        if (onDragEnter && onDragEnter(*event->mimeData()))
            event->acceptProposedAction();
    });
}

void Canvas::dropEvent(QDropEvent *event)
{
    guarded([&] {
        // The drop is accepted before onDrop runs, whether or not a handler is set.
        event->acceptProposedAction();
        if (onDrop)
            onDrop(*event->mimeData());
    });
}
