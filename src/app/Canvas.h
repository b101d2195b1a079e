#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// A surface that its owner paints: each paint event hands a painter to onPaint, which runs
// guarded.
class Canvas : public QWidget
{
    Q_OBJECT

public:
    explicit Canvas(QWidget *parent = nullptr);

    std::function<void(QPainter &)> onPaint;

protected:
    void paintEvent(QPaintEvent *event) override;
};
