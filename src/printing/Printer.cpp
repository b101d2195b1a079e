/*
 * Runs a print job over a QPrinter setup. The setup is prepared for 72 dots per inch and shown in
 * the print or page-setup dialog. It is then opened through FileOutput onto a PainterGraphics that
 * a Page draws on. The job's state is two flags: m_finished, true until startPrintingOn opens a
 * page, and m_cancelled, set when the process-wide cancel source reports a cancel. finishOutput
 * reads the outcome kept from the context.
 */
#include "printing/Printer.h"

#include "printing/FileOutput.h"
#include "printing/Page.h"
#include "printing/PainterGraphics.h"
#include "puzzle/PageSetupSettings.h"
#include "texts/Dialogs.h"

#include <QPageLayout>
#include <QPrinter>

namespace {

std::function<bool()> &cancelSource()
{
    // A function-local static, so every Printer shares this one source.
    static std::function<bool()> source;
    return source;
}

} // namespace

QString Printing::documentName(const QString &title, const QString &fileName)
{
    if (!title.isEmpty())
        return title;
    if (!fileName.isEmpty())
        return fileName;
    return QStringLiteral("Crossword Quorlin Player");
}

Printing::Printer::Printer(const QString &setupString)
    : m_setup(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    preparePrinter(*m_setup);
    if (!setupString.isEmpty())
        setSetupString(setupString);
}

Printing::Printer::~Printer() = default;

void Printing::Printer::setUserCancelled(std::function<bool()> query)
{
    cancelSource() = std::move(query);
}

bool Printing::Printer::UserCancelled()
{
    return cancelSource() && cancelSource()();
}

bool Printing::Printer::isPrinting()
{
    // The cancel source is asked only while the job runs. Once a cancel ends the job, m_finished
    // stays true until a new page is opened.
    if (!m_finished && UserCancelled()) {
        m_cancelled = true;
        EndPrinting();
    }
    return !m_finished;
}

QString Printing::Printer::SetupString() const
{
    return Puzzle::pageSetupString(m_setup->pageLayout());
}

void Printing::Printer::setSetupString(const QString &setupString)
{
    QPageLayout layout = m_setup->pageLayout();
    // The layout is replaced only when the string reads; otherwise the setup keeps its current
    // layout.
    if (Puzzle::readPageSetup(setupString, layout))
        m_setup->setPageLayout(layout);
}

qint64 Printing::Printer::HorizontalResolution() const
{
    return m_setup->logicalDpiX();
}

qint64 Printing::Printer::VerticalResolution() const
{
    return m_setup->logicalDpiY();
}

std::unique_ptr<Printing::Page> Printing::Printer::StartPrintingWithDialog(QWidget *parent)
{
    PrintDialogSpec spec;
    spec.parent = parent;
    spec.pageRange = true;
    if (!Dialogs::current().printDialog(*m_setup, spec))
        return nullptr;
    return StartPrinting();
}

std::unique_ptr<Printing::Page> Printing::Printer::StartPrinting()
{
    // Prepared again because the print dialog may have changed the resolution or the page
    // settings.
    preparePrinter(*m_setup);
    m_output = std::make_unique<FileOutput>(*m_setup);
    if (!m_output->error().isEmpty()) {
        const QString reason = m_output->error();
        m_output.reset();
        reportPrintFailure(reason);
        return nullptr;
    }
    auto g = std::make_unique<PainterGraphics>(m_output->device(), *m_setup);
    // Kept here because the page lets go of the context before finishOutput reads the outcome.
    m_outcome = g->outcome();
    const QPaintDevice &sheet = m_output->device();
    // Height comes before width, the order startPrintingOn takes them in.
    return startPrintingOn(std::move(g), sheet.height(), sheet.width());
}

void Printing::Printer::finishOutput()
{
    if (!m_output || !m_outcome)
        return;
    const QString failure = m_output->finish(*m_outcome, m_cancelled);
    m_output.reset();
    if (!failure.isEmpty())
        reportPrintFailure(failure);
}

std::unique_ptr<Printing::Page>
Printing::Printer::startPrintingOn(std::unique_ptr<Graphics> g, qint64 pageHeight, qint64 pageWidth)
{
    // A null context opens no page and leaves the job's flags as they were.
    if (!g)
        return nullptr;
    auto page = std::make_unique<Page>(std::move(g), pageHeight, pageWidth, *this);
    m_finished = false;
    m_cancelled = false;
    return page;
}

void Printing::Printer::PageSetup(QWidget *parent)
{
    Dialogs::current().pageSetupDialog(*m_setup, parent);
    preparePrinter(*m_setup);
}
