/*
 * Stands in for the application's dialogs while a test runs. It installs itself as the provider on
 * construction and removes itself on destruction. Each request is recorded: message specs in
 * shown(), file and print dialog specs in lists, and page setups as a count. Each is answered from
 * a first-in, first-out queue filled in advance by the answer methods. When a queue is empty, the
 * request is answered as dismissed or cancelled. clear empties every queue and record.
 */
#include "support/FakeDialogs.h"

#include <QPrinter>

FakeDialogs::FakeDialogs()
{
    Dialogs::install(this);
}

FakeDialogs::~FakeDialogs()
{
    Dialogs::install(nullptr);
}

// Captions are matched against the box's button texts only when the box is asked, so answers must
// be queued in the order the boxes appear.
void FakeDialogs::answer(const QString &caption)
{
    m_answers.enqueue(caption);
}

void FakeDialogs::answerFile(const QString &fileName)
{
    m_files.enqueue(fileName);
}

void FakeDialogs::answerPrint(const QString &pdfFile, int fromPage, int toPage,
                              std::function<void(QPrinter &)> edit)
{
    m_printAnswers.enqueue({pdfFile, fromPage, toPage, std::move(edit)});
}

void FakeDialogs::answerPageSetup(bool confirm, std::function<void(QPrinter &)> edit)
{
    m_pageSetupAnswers.enqueue({confirm, std::move(edit)});
}

void FakeDialogs::clear()
{
    m_printAnswers.clear();
    m_pageSetupAnswers.clear();
    m_printDialogs.clear();
    m_pageSetupDialogs = 0;
    m_answers.clear();
    m_files.clear();
    m_shown.clear();
    m_fileDialogs.clear();
}

// The spec is recorded before the queue is checked, so unanswered boxes are still seen. Apart from
// plain boxes and kEscape, the result is the caption's index among the buttons: "Cancel" in
// {"OK","Cancel"} gives 1, and a caption that matches no button gives -1.
int FakeDialogs::ask(const MessageSpec &spec)
{
    m_shown.append(spec);
    if (m_answers.isEmpty())
        return -1;
    const QString caption = m_answers.dequeue();
    if (spec.kind == MessageSpec::Kind::Plain)
        return 0;           // the plain box has its one button only
    if (caption == kEscape) // as Qt's box does: its cancel button, or its only button
        return spec.cancelButton >= 0 ? spec.cancelButton : spec.buttons.size() == 1 ? 0 : -1;
    return int(spec.buttons.indexOf(caption));
}

QString FakeDialogs::openFileName(const FileDialogSpec &spec)
{
    return nextFile(spec);
}

QString FakeDialogs::saveFileName(const FileDialogSpec &spec)
{
    return nextFile(spec);
}

// An empty queue returns an empty name, as a cancelled file dialog does.
QString FakeDialogs::nextFile(const FileDialogSpec &spec)
{
    m_fileDialogs.append(spec);
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

// An empty queue or an empty PDF name means the print was cancelled. A range is set only when the
// spec offers one and fromPage is above 0; for example, (2, 3) prints pages 2 to 3, while a
// fromPage of 0 prints all pages. edit runs last, so it can override these settings.
bool FakeDialogs::printDialog(QPrinter &printer, const PrintDialogSpec &spec)
{
    m_printDialogs.append(spec);
    if (m_printAnswers.isEmpty())
        return false;
    const PrintAnswer answer = m_printAnswers.dequeue();
    if (answer.pdfFile.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer.pdfFile);
    if (spec.pageRange && answer.fromPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(answer.fromPage, answer.toPage);
    } else {
        printer.setPrintRange(QPrinter::AllPages);
    }
    if (answer.edit)
        answer.edit(printer);
    return true;
}

// Counted even when unanswered. edit is applied before confirm is returned, so it changes the
// printer even when the setup is refused.
bool FakeDialogs::pageSetupDialog(QPrinter &printer, QWidget *)
{
    ++m_pageSetupDialogs;
    if (m_pageSetupAnswers.isEmpty())
        return false;
    const PageSetupAnswer answer = m_pageSetupAnswers.dequeue();
    if (answer.edit)
        answer.edit(printer);
    return answer.confirm;
}
