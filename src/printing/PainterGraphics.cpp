/*
 * Paints a print job's drawing calls on a paged Qt device through one QPainter, keeping to the
 * printer's page range and colour mode. Every drawing method first asks paint() for the painter.
 * paint() begins the painter on the first call that lands on a sheet inside the range, applies the
 * current drawing state, and returns nullptr outside the range or after a failure, so the call
 * then does nothing. nextPage() moves the sheet counter on and asks the device for a new page only
 * between sheets of the range.
 */
#include "printing/PainterGraphics.h"

#include <QPrinter>
#include <QTextLayout>
#include <limits>

namespace {

// The picture in grey, its transparency kept.
QImage greyed(const QImage &picture)
{
    // Converting to a 32-bit format lets each scan line be read as QRgb values whatever the
    // picture's own format; pictures with an alpha channel get ARGB32 so their transparency
    // survives.
    QImage grey = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                    : QImage::Format_RGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // qGray weights red, green and blue into one level, which goes to all three channels;
            // alpha is left unchanged.
            const int level = qGray(line[x]);
            line[x] = qRgba(level, level, level, qAlpha(line[x]));
        }
    }
    return grey;
}

} // namespace

void Printing::preparePrinter(QPrinter &printer)
{
    printer.setResolution(72);
    printer.setFullPage(true);
}

Printing::PainterGraphics::PainterGraphics(QPagedPaintDevice &device, const QPrinter &printer)
    : ContextState(&device, device.width(), device.height())
    , m_device(device)
    , m_grey(printer.colorMode() == QPrinter::GrayScale)
{
    // A page range counts only when its first page is set, and a last page below the first is
    // raised to it: from 3 to 0 prints sheet 3 alone. Without a range, every sheet from 1 on is
    // printed.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        m_firstPage = printer.fromPage();
        m_lastPage = qMax(printer.fromPage(), printer.toPage());
    } else {
        m_firstPage = 1;
        m_lastPage = std::numeric_limits<int>::max();
    }
}

Printing::PainterGraphics::~PainterGraphics()
{
    if (m_painter.isActive())
        m_painter.end();
}

void Printing::PainterGraphics::abort()
{
    if (m_painter.isActive()) {
        // Only a QPrinter can throw a job away; for any other device the cast gives nullptr and
        // the painter is only ended.
        if (auto *printer = dynamic_cast<QPrinter *>(&m_device))
            printer->abort();
        m_painter.end();
    }
    // Set even when the painter never began, so every later paint() returns nullptr and nothing is
    // drawn after the abort.
    m_failed = true;
}

void Printing::PainterGraphics::nextPage()
{
    // The last sheet of the range is followed by none on paper.
    if (m_sheet >= m_firstPage && m_sheet < m_lastPage && paint(false))
        m_device.newPage();
    // paint(false) in the test above begins the painter when an in-range sheet had no drawing, so
    // a blank sheet still becomes a page. The counter moves on for every sheet, in range or not.
    ++m_sheet;
}

QColor Printing::PainterGraphics::ink(const QColor &colour) const
{
    if (!m_grey)
        return colour;
    // The grey keeps the colour's alpha, so transparent ink stays transparent in grayscale.
    const int level = qGray(colour.rgb());
    return QColor(level, level, level, colour.alpha());
}

QPainter *Printing::PainterGraphics::paint(bool outline)
{
    if (m_failed || m_sheet < m_firstPage || m_sheet > m_lastPage)
        return nullptr;
    if (!m_painter.isActive()) {
        if (!m_painter.begin(&m_device)) {
            m_failed = true;
            // The shared outcome is marked as well as the flag, so its holder learns of the
            // failure after this context is gone.
            m_outcome->failed = true;
            return nullptr;
        }
        m_outcome->began = true;
    }
    // transparency is a percentage: 20 gives opacity 0.8.
    m_painter.setOpacity(1.0 - transparency() / 100.0);
    if (outline) {
        QPen pen(ink(foreColor()));
        // The stroke is as wide as the larger pen dimension. Square caps and mitred joins keep
        // line ends and box corners square, and no brush leaves shapes unfilled.
        pen.setWidthF(qMax(penWidth(), penHeight()));
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        m_painter.setPen(pen);
        m_painter.setBrush(Qt::NoBrush);
    } else {
        // Text and fills take only the ink colour as pen; the brush is left as it was.
        m_painter.setPen(ink(foreColor()));
    }
    return &m_painter;
}

void Printing::PainterGraphics::drawString(const QString &text, double x, double y,
                                           double wrapWidth, bool condense)
{
    QPainter *painter = paint(false);
    if (!painter)
        return;
    painter->setFont(font());
    if (wrapWidth > 0 && !condense) {
        QTextLayout layout;
        wrap(layout, text, wrapWidth);
        // QTextLayout draws from the top of its first line, so moving up by that line's ascent
        // puts the first baseline at y, as an unwrapped drawText does.
        layout.draw(painter, QPointF(x, y - layout.lineAt(0).ascent()));
        return;
    }
    // Condensed text is fitted to wrapWidth on one line; with no width the text is drawn as given.
    const QString line = wrapWidth > 0 ? condensed(text, wrapWidth) : text;
    painter->drawText(QPointF(x, y), line);
}

void Printing::PainterGraphics::drawLine(double x1, double y1, double x2, double y2)
{
    // The half-dot shift centres a one-dot stroke on the dot row and column that start at x1,y1,
    // rather than on the edge between two dots.
    if (QPainter *painter = paint(true))
        painter->drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

void Printing::PainterGraphics::drawRect(double x, double y, double width, double height)
{
    QPainter *painter = paint(true);
    if (!painter)
        return;
    const double pen = qMax(penWidth(), penHeight());
    // Shrinking the box by half the pen on each side keeps the stroke inside it: pen 2, x 10 and
    // width 20 give a path from 11 to 29 and a stroke from 10 to 30.
    painter->drawRect(QRectF(x + pen / 2, y + pen / 2, width - pen, height - pen));
}

void Printing::PainterGraphics::fillRect(double x, double y, double width, double height)
{
    if (QPainter *painter = paint(false))
        painter->fillRect(QRectF(x, y, width, height), ink(foreColor()));
}

void Printing::PainterGraphics::clearRect(double x, double y, double width, double height)
{
    // White is the same in either colour mode, so it needs no ink().
    if (QPainter *painter = paint(false))
        painter->fillRect(QRectF(x, y, width, height), Qt::white);
}

void Printing::PainterGraphics::drawRoundRect(double x, double y, double width, double height,
                                              double arcWidth, double arcHeight)
{
    QPainter *painter = paint(true);
    if (!painter)
        return;
    const double pen = qMax(penWidth(), penHeight());
    // drawRoundedRect takes corner radii, so the arc sizes are halved; the box is inset as in
    // drawRect.
    painter->drawRoundedRect(QRectF(x + pen / 2, y + pen / 2, width - pen, height - pen),
                             arcWidth / 2.0, arcHeight / 2.0);
}

void Printing::PainterGraphics::drawPicture(const QImage &picture, double x, double y, double width,
                                            double height, double sourceX, double sourceY,
                                            double sourceWidth, double sourceHeight)
{
    // In grayscale the picture is greyed again on each draw. The source rectangle picks the part
    // drawn, which is scaled to the target box.
    if (QPainter *painter = paint(false))
        painter->drawImage(QRectF(x, y, width, height), m_grey ? greyed(picture) : picture,
                           QRectF(sourceX, sourceY, sourceWidth, sourceHeight));
}
