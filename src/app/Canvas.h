#pragma once

#include <QWidget>

#include <functional>

class QMimeData;
class QPainter;

// A surface that its owner paints: each paint event hands a painter to onPaint, which runs
// guarded. Once it accepts drops, its owner decides which drags it takes (onDragEnter) and what
// a drop does (onDrop).
class Canvas : public QWidget
{
    Q_OBJECT

public:
    explicit Canvas(QWidget *parent = nullptr);

    std::function<void(QPainter &)> onPaint;
    std::function<bool(const QMimeData &)> onDragEnter;
    std::function<void(const QMimeData &)> onDrop;

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
