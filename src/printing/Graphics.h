#pragma once

// The drawing context of a printed sheet: what the page model, the printed grid, the score
// report and its review-page frame draw with. Units are the context's dots; on paper the
// program prints at 72 dots per inch from the sheet's top-left corner, so one dot is one
// point. A text's y is its baseline. PainterGraphics draws on a QPrinter or the PDF writer of
// a printout to a file; RecordingGraphics keeps every call for tests.
//
// Fonts: the name is a family ("Times", "Arial", or empty for the context's default font),
// the size is in points (= dots). Measuring always uses the current font.

#include <QColor>
#include <QImage>
#include <QString>

namespace Printing {

class Graphics
{
public:
    virtual ~Graphics() = default;

    // The sheet in dots.
    virtual double width() const = 0;
    virtual double height() const = 0;

    // The page range chosen in the print dialog (1-based, inclusive); the whole document when
    // none was chosen (1 .. a very large number).
    virtual qint64 firstPage() const = 0;
    virtual qint64 lastPage() const = 0;

    // Ends the current sheet and starts a blank one (the next sheet number).
    virtual void nextPage() = 0;
    // The page model names the sheet it lays out next; a sheet outside the page range is
    // measured but never drawn (a context that emits only the range needs this, as the layout
    // runs through the sheets before the range on one sheet of paper).
    virtual void setSheet(qint64 number) = 0;
    // Throws the job away: nothing more is drawn and nothing already drawn is emitted.
    virtual void abort() = 0;

    // Drawing state.
    virtual QColor foreColor() const = 0;
    virtual void setForeColor(const QColor &colour) = 0;
    virtual int penWidth() const = 0;
    virtual int penHeight() const = 0;
    virtual void setPenWidth(int dots) = 0;
    virtual void setPenHeight(int dots) = 0;
    // 0 opaque .. 100 invisible; applies to pictures (and everything else) drawn after it.
    virtual double transparency() const = 0;
    virtual void setTransparency(double percent) = 0;

    virtual QString textFont() const = 0;
    virtual void setTextFont(const QString &family) = 0;
    virtual double textSize() const = 0;
    virtual void setTextSize(double points) = 0;
    virtual bool bold() const = 0;
    virtual void setBold(bool on) = 0;
    virtual bool italic() const = 0;
    virtual void setItalic(bool on) = 0;
    virtual bool underline() const = 0;
    virtual void setUnderline(bool on) = 0;

    // Metrics of the current font.
    virtual double textAscent() const = 0;
    virtual double textHeight() const = 0; // the line height
    virtual double stringWidth(const QString &text) const = 0;
    // Height of text wrapped at wrapWidth (0 or less: not wrapped), lines times line height.
    // Lines break between words; a word wider than wrapWidth alone breaks inside itself.
    virtual double stringHeight(const QString &text, double wrapWidth) const = 0;

    // Draws text with its first baseline at (x, y). wrapWidth 0 or less: one line, never
    // broken. Otherwise: broken into lines no wider than wrapWidth as stringHeight measures
    // them, or, when condense is set, kept on one line and cut to wrapWidth.
    virtual void drawString(const QString &text, double x, double y, double wrapWidth = 0,
                            bool condense = false) = 0;

    // Shapes: x, y is the top-left corner. Frames use the pen size and fore colour; a frame's
    // outer edge covers exactly width x height dots.
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawRect(double x, double y, double width, double height) = 0;
    virtual void fillRect(double x, double y, double width, double height) = 0;
    virtual void clearRect(double x, double y, double width, double height) = 0;
    virtual void drawRoundRect(double x, double y, double width, double height, double arcWidth,
                               double arcHeight) = 0;
    // Draws the source part of picture stretched into the destination box.
    virtual void drawPicture(const QImage &picture, double x, double y, double width, double height,
                             double sourceX, double sourceY, double sourceWidth,
                             double sourceHeight) = 0;
};

} // namespace Printing
