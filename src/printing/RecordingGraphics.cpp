/*
 * Records drawing calls for tests instead of painting them. Each drawing method snapshots the
 * current drawing state with call(), fills in its own geometry, and appends the DrawCall to a
 * shared Recording that outlives the context. The Recording's queries then filter the calls by
 * kind or by sheet. Text is measured against a one-pixel image set to 72 dots per inch, so
 * measurements use the printer context's scale.
 */
#include "printing/RecordingGraphics.h"

namespace {

// 72 dots per inch is 72 / 0.0254 ≈ 2834.6 dots per metre, rounded to 2835.
constexpr int kDotsPerMeter72 = 2835; // 72 dots per inch

} // namespace

QImage &Printing::RecordingGraphics::device()
{
    // One image serves every recording context and is made on first use. Only its metrics matter,
    // so a single pixel is enough.
    static QImage image = [] {
        QImage made(1, 1, QImage::Format_RGB32);
        made.setDotsPerMeterX(kDotsPerMeter72);
        made.setDotsPerMeterY(kDotsPerMeter72);
        return made;
    }();
    return image;
}

Printing::RecordingGraphics::RecordingGraphics(double width, double height, qint64 firstPage,
                                               qint64 lastPage)
    : ContextState(&device(), width, height)
    , m_firstPage(firstPage)
    , m_lastPage(lastPage)
{
}

Printing::DrawCall Printing::RecordingGraphics::call(DrawCall::Kind kind) const
{
    DrawCall made;
    made.kind = kind;
    // Each call keeps the sheet it was made on and the full drawing state, so tests can check the
    // state as well as the geometry.
    made.sheet = m_sheet;
    made.colour = foreColor();
    made.penWidth = penWidth();
    made.penHeight = penHeight();
    made.transparency = transparency();
    made.fontName = textFont();
    made.textSize = textSize();
    made.bold = bold();
    made.italic = italic();
    made.underline = underline();
    return made;
}

QList<Printing::DrawCall> Printing::Recording::of(DrawCall::Kind kind) const
{
    QList<DrawCall> found;
    for (const DrawCall &made : calls)
        if (made.kind == kind)
            found.append(made);
    return found;
}

QList<Printing::DrawCall> Printing::Recording::texts() const
{
    QList<DrawCall> found;
    for (const DrawCall &made : calls)
        if (made.kind == DrawCall::Kind::Text && !made.text.isEmpty())
            found.append(made);
    return found;
}

QStringList Printing::Recording::textsOn(qint64 sheet) const
{
    QStringList found;
    for (const DrawCall &made : texts())
        if (made.sheet == sheet)
            found.append(made.text);
    return found;
}

void Printing::RecordingGraphics::nextPage()
{
    // The NextPage call is recorded with the sheet being left, before the counter moves on. Unlike
    // the painter context, nothing here is filtered by the page range, so calls on every sheet are
    // recorded.
    m_log->calls.append(call(DrawCall::Kind::NextPage));
    ++m_sheet;
}

void Printing::RecordingGraphics::drawString(const QString &text, double x, double y,
                                             double wrapWidth, bool condense)
{
    DrawCall made = call(DrawCall::Kind::Text);
    made.text = text;
    made.x = x;
    made.y = y;
    made.width = wrapWidth;
    made.condense = condense;
    m_log->calls.append(made);
}

void Printing::RecordingGraphics::drawLine(double x1, double y1, double x2, double y2)
{
    DrawCall made = call(DrawCall::Kind::Line);
    made.x = x1;
    made.y = y1;
    // A line has no size, so its end point goes into the width and height fields: a line from
    // (1,2) to (5,6) records x 1, y 2, width 5, height 6.
    made.width = x2;
    made.height = y2;
    m_log->calls.append(made);
}

namespace {

// Takes the call by value and returns that copy with its box filled in.
Printing::DrawCall box(Printing::DrawCall made, double x, double y, double width, double height)
{
    made.x = x;
    made.y = y;
    made.width = width;
    made.height = height;
    return made;
}

} // namespace

void Printing::RecordingGraphics::drawRect(double x, double y, double width, double height)
{
    m_log->calls.append(box(call(DrawCall::Kind::Rect), x, y, width, height));
}

void Printing::RecordingGraphics::fillRect(double x, double y, double width, double height)
{
    m_log->calls.append(box(call(DrawCall::Kind::Fill), x, y, width, height));
}

void Printing::RecordingGraphics::clearRect(double x, double y, double width, double height)
{
    m_log->calls.append(box(call(DrawCall::Kind::Clear), x, y, width, height));
}

void Printing::RecordingGraphics::drawRoundRect(double x, double y, double width, double height,
                                                double arcWidth, double arcHeight)
{
    DrawCall made = box(call(DrawCall::Kind::RoundRect), x, y, width, height);
    made.arcWidth = arcWidth;
    made.arcHeight = arcHeight;
    m_log->calls.append(made);
}

void Printing::RecordingGraphics::drawPicture(const QImage &, double x, double y, double width,
                                              double height, double sourceX, double sourceY,
                                              double sourceWidth, double sourceHeight)
{
    // The image itself is not kept; only the target box and the source rectangle are recorded.
    DrawCall made = box(call(DrawCall::Kind::Picture), x, y, width, height);
    made.source = QRectF(sourceX, sourceY, sourceWidth, sourceHeight);
    m_log->calls.append(made);
}
