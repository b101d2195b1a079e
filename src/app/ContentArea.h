#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

// The main window's content area, in which its controls stand: it fills itself with its
// background colour and tells its owner when it was painted and resized (handlers run guarded).
class ContentArea : public QWidget
{
    Q_OBJECT

public:
    explicit ContentArea(QWidget *parent = nullptr);

    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const { return m_background; }

    std::function<void()> onPaint;
    std::function<void()> onResized;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor m_background = QColor(225, 225, 225);
};
