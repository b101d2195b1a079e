/*
 * Maps design font names to Liberation families and builds the QFont that a drawing state prints
 * with, then measures text against the state's paint device. Each font setter stores its value and
 * drops the cached QFontMetricsF. metrics() rebuilds it from font() on its next call, so every
 * measurement follows the latest state. stringHeight counts newline-separated lines for unwrapped
 * text and otherwise lays the text out through wrap. condensed keeps text on one line, eliding it
 * on the right when it is too wide.
 */
#include "printing/ContextState.h"

#include <QTextLayout>
#include <QTextOption>

using namespace Qt::StringLiterals;

QString Printing::printFamily(const QString &name)
{
    // The compare ignores case, so "arial" and "ARIAL" also become Liberation Sans, as does the
    // empty default name.
    if (name.isEmpty() || name.compare(u"Arial"_s, Qt::CaseInsensitive) == 0)
        return u"Liberation Sans"_s;
    if (name.compare(u"Times"_s, Qt::CaseInsensitive) == 0 ||
        name.compare(u"Times New Roman"_s, Qt::CaseInsensitive) == 0)
        return u"Liberation Serif"_s;
    return name;
}

QFont Printing::printFont(const QString &name, double size, bool bold, bool italic, bool underline)
{
    QFont font(printFamily(name));
    // The hint is chosen from the raw name, so only "Times" (any case) gets the serif hint; "Times
    // New Roman" gets the Liberation Serif family but the sans-serif hint.
    font.setStyleHint(name.compare(u"Times"_s, Qt::CaseInsensitive) == 0 ? QFont::Serif
                                                                         : QFont::SansSerif);
    // Unhinted outlines measure the same on paper and in the tests' recording context.
    font.setHintingPreference(QFont::PreferNoHinting);
    // A size of 0 or less prints at kDefaultTextSize, 12 points.
    font.setPointSizeF(size > 0 ? size : kDefaultTextSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

Printing::ContextState::ContextState(QPaintDevice *device, double width, double height)
    : m_device(device)
    , m_width(width)
    , m_height(height)
{
}

void Printing::ContextState::setTextFont(const QString &family)
{
    m_fontName = family;
    // Dropping the cached metrics makes the next metrics() call measure with the new family.
    m_metrics.reset();
}

void Printing::ContextState::setTextSize(double points)
{
    m_textSize = points;
    m_metrics.reset();
}

void Printing::ContextState::setBold(bool on)
{
    m_bold = on;
    m_metrics.reset();
}

void Printing::ContextState::setItalic(bool on)
{
    m_italic = on;
    m_metrics.reset();
}

void Printing::ContextState::setUnderline(bool on)
{
    m_underline = on;
    m_metrics.reset();
}

QFont Printing::ContextState::font() const
{
    return printFont(m_fontName, m_textSize, m_bold, m_italic, m_underline);
}

const QFontMetricsF &Printing::ContextState::metrics() const
{
    // Built lazily from the current font on the state's device, so widths and heights come out in
    // that device's dots.
    if (!m_metrics)
        m_metrics.emplace(font(), m_device);
    return *m_metrics;
}

double Printing::ContextState::textAscent() const
{
    return metrics().ascent();
}

double Printing::ContextState::textHeight() const
{
    return metrics().height();
}

double Printing::ContextState::stringWidth(const QString &text) const
{
    return metrics().horizontalAdvance(text);
}

double Printing::ContextState::stringHeight(const QString &text, double wrapWidth) const
{
    // Unwrapped height is lines times line height: "a\nb" with a 14-dot line height gives 28.
    if (wrapWidth <= 0) {
        const qsizetype lines = text.count(u'\n') + 1;
        return double(lines) * metrics().height();
    }
    QTextLayout layout;
    // The layout exists only to measure; it is thrown away and only the height is kept.
    return wrap(layout, text, wrapWidth);
}

double Printing::ContextState::wrap(QTextLayout &layout, const QString &text, double width) const
{
    QString lines = text;
    // QTextLayout breaks lines at QChar::LineSeparator, not at '\n', so each newline is turned
    // into one.
    lines.replace(u'\n', QChar::LineSeparator);
    layout.setText(lines);
    // Resolving the font for the device keeps the layout's line metrics in the same dots as
    // metrics().
    layout.setFont(QFont(font(), m_device));
    QTextOption option(Qt::AlignLeft);
    // A word wider than the line (an address, a chemical name) breaks where it must, so every
    // letter lands inside the width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // Lines one under the other, a leading apart, as Qt spaces the lines of a wrapped text.
    const double leading = metrics().leading();
    double height = 0;
    layout.beginLayout();
    // createLine yields an invalid line once all the text is placed; each line is given the width
    // before it is positioned.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Leading goes only between lines: three lines of 12 dots with a leading of 2 give
        // 12+2+12+2+12 = 40.
        if (line.lineNumber() > 0)
            height += leading;
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    layout.endLayout();
    return height;
}

QString Printing::ContextState::condensed(const QString &text, double width) const
{
    QString line = text;
    line.replace(u'\n', u' ');
    // Text that fits is returned whole, newlines made spaces; otherwise it is elided on the right
    // to fit width.
    if (metrics().horizontalAdvance(line) <= width)
        return line;
    return metrics().elidedText(line, Qt::ElideRight, width);
}
