#pragma once

// The part of a drawing context that both the printer context and the recording context share:
// the drawing state (colour, pen, opacity, font) and text measuring against a 72-dots-per-inch
// device, where a point is a dot. Not used directly by layout code; see Graphics.h.

#include "printing/Graphics.h"

#include <QFont>
#include <QFontMetricsF>
#include <optional>

class QPaintDevice;
class QTextLayout;

namespace Printing {

// The family a design font name stands for: "Times" is Liberation Serif, "Arial" and the empty
// name (the context's default font) are Liberation Sans; other names are used as they are.
QString printFamily(const QString &name);

// The size the context prints a requested size at: 0 or less is the default size, 12 points.
inline constexpr double kDefaultTextSize = 12.0;

// The font a context state prints with.
QFont printFont(const QString &name, double size, bool bold, bool italic, bool underline);

class ContextState : public Graphics
{
public:
    // device measures the text (its resolution must be 72 per inch); not owned.
    ContextState(QPaintDevice *device, double width, double height);

    double width() const override { return m_width; }
    double height() const override { return m_height; }

    QColor foreColor() const override { return m_colour; }
    void setForeColor(const QColor &colour) override { m_colour = colour; }
    int penWidth() const override { return m_penWidth; }
    int penHeight() const override { return m_penHeight; }
    void setPenWidth(int dots) override { m_penWidth = dots; }
    void setPenHeight(int dots) override { m_penHeight = dots; }
    double transparency() const override { return m_transparency; }
    void setTransparency(double percent) override { m_transparency = percent; }

    QString textFont() const override { return m_fontName; }
    void setTextFont(const QString &family) override;
    double textSize() const override { return m_textSize; }
    void setTextSize(double points) override;
    bool bold() const override { return m_bold; }
    void setBold(bool on) override;
    bool italic() const override { return m_italic; }
    void setItalic(bool on) override;
    bool underline() const override { return m_underline; }
    void setUnderline(bool on) override;

    double textAscent() const override;
    double textHeight() const override;
    double stringWidth(const QString &text) const override;
    double stringHeight(const QString &text, double wrapWidth) const override;

    // The font the current state prints with.
    QFont font() const;

protected:
    const QFontMetricsF &metrics() const;
    // The one line a condensed text keeps within width.
    QString condensed(const QString &text, double width) const;
    // Lays layout's text out in the current font in lines no wider than width, each under the
    // last from y 0 (the top of the first line); returns their height.
    double wrap(QTextLayout &layout, const QString &text, double width) const;

private:
    QPaintDevice *m_device;
    double m_width;
    double m_height;
    QColor m_colour = Qt::black;
    int m_penWidth = 1;
    int m_penHeight = 1;
    double m_transparency = 0.0;
    QString m_fontName;
    double m_textSize = 0.0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    mutable std::optional<QFontMetricsF> m_metrics; // of the current font; dropped on a change
};

} // namespace Printing
