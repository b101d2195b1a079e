#pragma once

// The drawing context of a print job on a paged device: the QPrinter, or the PDF writer of a
// printout to a file (FileOutput). The device must be set to 72 dots per inch with the full
// page as its origin (Printing::preparePrinter, or as FileOutput sets its writer up), so a dot
// is a point.
//
// Sheets are numbered from 1. The context draws only on the sheets inside the printer's page
// range: on a sheet before it, text is measured but nothing is drawn, and the painter (and with
// it the job) is begun only when the first drawing reaches a sheet inside the range. A job whose
// content ends before its range therefore produces no output at all. The painter ends, and the
// job goes to the device, when the context is destroyed; abort() ends it too, and a printer
// throws the job away (a PDF writer cannot: its file's owner throws that away).
//
// When the printer's colour mode is grayscale, every ink and picture is painted in grey: a PDF
// writer has no colour mode of its own.

#include "printing/ContextState.h"

#include <QPainter>
#include <memory>

class QPagedPaintDevice;
class QPrinter;

namespace Printing {

// What became of a job's painter; it outlives the context, which a page lets go of early.
struct PrintOutcome
{
    bool began = false;  // the painter was begun: something was emitted
    bool failed = false; // the device (the printer, or its output file) could not be opened
};

// Sets printer to 72 dots per inch, full page; call before the print dialog and again after.
void preparePrinter(QPrinter &printer);

class PainterGraphics final : public ContextState
{
public:
    // Paints on device, with the page range and colour mode chosen on printer (which may be
    // device itself); both must outlive the context.
    PainterGraphics(QPagedPaintDevice &device, const QPrinter &printer);
    ~PainterGraphics() override;
    PainterGraphics(const PainterGraphics &) = delete;
    PainterGraphics &operator=(const PainterGraphics &) = delete;

    qint64 firstPage() const override { return m_firstPage; }
    qint64 lastPage() const override { return m_lastPage; }
    void nextPage() override;
    void setSheet(qint64 number) override { m_sheet = number; }
    void abort() override;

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

    // True once the painter has been begun on the device (something was emitted).
    bool started() const { return m_painter.isActive(); }
    std::shared_ptr<const PrintOutcome> outcome() const { return m_outcome; }

private:
    // The painter for the current sheet with the drawing state applied; nullptr on a sheet
    // outside the range or when the device cannot be opened.
    QPainter *paint(bool outline);
    // colour as it is printed: grey in the grayscale mode.
    QColor ink(const QColor &colour) const;

    QPagedPaintDevice &m_device;
    bool m_grey = false;
    QPainter m_painter;
    qint64 m_firstPage = 1;
    qint64 m_lastPage = 1;
    qint64 m_sheet = 1;
    bool m_failed = false;
    std::shared_ptr<PrintOutcome> m_outcome = std::make_shared<PrintOutcome>();
};

} // namespace Printing
