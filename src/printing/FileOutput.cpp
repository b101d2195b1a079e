#include "printing/FileOutput.h"

#include "printing/PainterGraphics.h"
#include "texts/App.h"
#include "texts/MessageBoxes.h"
#include "texts/SaveFile.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>

Printing::FileOutput::FileOutput(QPrinter &printer)
    : m_printer(printer)
{
    if (printer.outputFileName().isEmpty())
        return;
    m_file.setFileName(QFileInfo(printer.outputFileName()).absoluteFilePath());
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_error = m_file.errorString();
        return;
    }
    m_writer = std::make_unique<QPdfWriter>(&m_file);
    m_writer->setResolution(72);
    QPageLayout layout = printer.pageLayout();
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
    if (!m_file.isOpen())
        return QString();
    if (cancelled || !outcome.began || outcome.failed) {
        // A writer that could not begin has written nothing worth keeping either.
        const QString reason = outcome.failed ? m_file.errorString() : QString();
        m_file.cancelWriting();
        return reason;
    }
    return Texts::commitSaveFile(m_file);
}

void Printing::reportPrintFailure(const QString &reason)
{
    Globals::MessageOk(App::kPrintingError(), App::kPrintingError1().arg(reason), QString());
}
