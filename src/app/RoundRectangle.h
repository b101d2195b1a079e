#pragma once

#include <QColor>
#include <QWidget>

// A panel drawn as a rectangle with rounded corners: a border of a given colour and thickness
// around a fill.
class RoundRectangle : public QWidget
{
    Q_OBJECT

public:
    explicit RoundRectangle(QWidget *parent = nullptr);

    void setFillColor(const QColor &color);
    QColor fillColor() const { return m_fill; }
    QColor borderColor() const { return m_border; }
    int borderWidth() const { return m_borderWidth; }
    QSize cornerSize() const { return m_corner; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill = Qt::white;
    QColor m_border = Qt::black;
    int m_borderWidth = 2;
    QSize m_corner = QSize(16, 16);
};
