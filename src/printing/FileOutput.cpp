/*
 * Picks the paint device for a print job. When the printer targets a file, output goes to an
 * atomic file through a 72-dpi QPdfWriter set to the printer's page layout and document name.
 * device() hands out the writer or the printer. finish() afterwards commits or discards the file
 * and turns the outcome into a message.
 */
#include "printing/FileOutput.h"

#include "printing/PainterGraphics.h"
#include "texts/App.h"
#include "texts/AtomicFile.h"
#include "texts/MessageBoxes.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>

Printing::FileOutput::FileOutput(QPrinter &printer)
    : m_printer(printer)
{
    // With no output file name, the job paints on the printer, and there is no file and no error.
    if (printer.outputFileName().isEmpty())
        return;
    m_file =
        std::make_unique<Texts::AtomicFile>(QFileInfo(printer.outputFileName()).absoluteFilePath());
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_error = App::kPrintingError1().arg(m_file->reason());
        // m_error keeps the reason; with no writer made, device() returns the printer.
        m_file.reset();
        return;
    }
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setResolution(72);
    QPageLayout layout = printer.pageLayout();
    // Full-page mode puts the origin at the sheet's corner, as Graphics measures.
    layout.setMode(QPageLayout::FullPageMode);
    m_writer->setPageLayout(layout);
    m_writer->setTitle(printer.docName());
}

Printing::FileOutput::~FileOutput() = default;

QPagedPaintDevice &Printing::FileOutput::device()
{
    if (m_writer)
        return *m_writer;
    return m_printer;
}

QString Printing::FileOutput::finish(const PrintOutcome &outcome, bool cancelled)
{
    // Neither a printer nor a PDF writer gives a reason when its painter cannot begin.
    const bool couldNotStart = outcome.failed && !cancelled;
    // Without a file, only a failed, uncancelled start is reported.
    if (!m_file)
        return couldNotStart ? App::kPrintingError2() : QString();
    if (cancelled || !outcome.began || outcome.failed) {
        // A writer that could not begin has written nothing worth keeping either.
        const QString reason = m_file->reason();
        m_file->discard();
        if (!couldNotStart)
            return QString();
        return reason.isEmpty() ? App::kPrintingError2() : App::kPrintingError1().arg(reason);
    }
    // An empty reason from commit means the file replaced its target.
    const QString reason = m_file->commit();
    return reason.isEmpty() ? QString() : App::kPrintingError1().arg(reason);
}

void Printing::reportPrintFailure(const QString &explanation)
{
    Globals::MessageOk(App::kPrintingError(), explanation, QString());
}
