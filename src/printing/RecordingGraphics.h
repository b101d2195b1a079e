#pragma once

// A drawing context that draws nothing and keeps every drawing call with the state it was made
// in, so that tests can check positions exactly. It measures text like the printer context
// (72 dots per inch, the same fonts).

#include "printing/ContextState.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <limits>
#include <memory>

namespace Printing {

struct DrawCall
{
    enum class Kind { Text, Line, Rect, Fill, Clear, RoundRect, Picture, NextPage };

    Kind kind = Kind::Text;
    qint64 sheet = 1;    // the sheet it was drawn on
    QString text;        // Text
    double x = 0, y = 0; // Text: left end and baseline; shapes: top-left; Line: start
    double width = 0;    // Text: wrap width; shapes: size; Line: end x
    double height = 0;   // shapes: size; Line: end y
    double arcWidth = 0, arcHeight = 0; // RoundRect
    bool condense = false;
    QRectF source; // Picture
    QColor colour;
    int penWidth = 1;
    int penHeight = 1;
    double transparency = 0;
    QString fontName;
    double textSize = 0;
    bool bold = false, italic = false, underline = false;
};

// What a recording context has seen; it outlives the context, which a page lets go of when
// its job stops.
struct Recording
{
    QList<DrawCall> calls;
    bool aborted = false;

    // The calls of one kind, in order.
    QList<DrawCall> of(DrawCall::Kind kind) const;
    // The texts drawn, in order, the empty ones left out.
    QList<DrawCall> texts() const;
    // The texts drawn on one sheet.
    QStringList textsOn(qint64 sheet) const;
};

class RecordingGraphics final : public ContextState
{
public:
    // A sheet of width x height dots; the page range first..last.
    RecordingGraphics(double width = 612, double height = 792, qint64 firstPage = 1,
                      qint64 lastPage = std::numeric_limits<int>::max());

    qint64 firstPage() const override { return m_firstPage; }
    qint64 lastPage() const override { return m_lastPage; }
    void nextPage() override;
    void setSheet(qint64 number) override { m_sheet = number; }
    void abort() override { m_log->aborted = true; }

    void drawString(const QString &text, double x, double y, double wrapWidth = 0,
                    bool condense = false) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRect(double x, double y, double width, double height) override;
    void fillRect(double x, double y, double width, double height) override;
    void clearRect(double x, double y, double width, double height) override;
    void drawRoundRect(double x, double y, double width, double height, double arcWidth,
                       double arcHeight) override;
    void drawPicture(const QImage &picture, double x, double y, double width, double height,
                     double sourceX, double sourceY, double sourceWidth,
                     double sourceHeight) override;

    std::shared_ptr<Recording> log() const { return m_log; }
    const QList<DrawCall> &calls() const { return m_log->calls; }
    QList<DrawCall> calls(DrawCall::Kind kind) const { return m_log->of(kind); }
    QList<DrawCall> texts() const { return m_log->texts(); }
    qint64 sheet() const { return m_sheet; }
    void clear() { m_log->calls.clear(); }

private:
    DrawCall call(DrawCall::Kind kind) const;

    static QImage &device();

    qint64 m_firstPage;
    qint64 m_lastPage;
    qint64 m_sheet = 1;
    std::shared_ptr<Recording> m_log = std::make_shared<Recording>();
};

} // namespace Printing
