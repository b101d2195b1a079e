#pragma once

// A print job: the printer setup it prints with, the page it opens on the printer, and whether
// it is still printing. Each printout makes a new Printer; an empty setup string keeps the
// platform's default setup, a string made by Puzzle::pageSetupString applies that setup.
//
// The job prints at 72 dots per inch from the sheet's top-left corner (one dot is one point).
// The platform's "user cancelled the job" query is a process-wide source that Qt does not
// offer; the program never cancels, tests install a script with setUserCancelled.

#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace Printing {

class FileOutput;
class Graphics;
class Page;
struct PrintOutcome;

// The name a printout goes by, as its print job and as its PDF's title: the puzzle's title, or
// its file's name when the title is empty, or the program's name when both are.
QString documentName(const QString &title, const QString &fileName);

class Printer
{
public:
    explicit Printer(const QString &setupString = {});
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // Shows the print dialog (through the Dialogs seam, modal within parent, page range on) and
    // opens the page on the chosen printer; nullptr when the dialog was cancelled.
    std::unique_ptr<Page> StartPrintingWithDialog(QWidget *parent);
    // Opens the page on the setup's printer without a dialog. A printout to a file is painted
    // through a PDF writer onto an atomic file (FileOutput); when that cannot be opened, the
    // user is told why and no page opens.
    std::unique_ptr<Page> StartPrinting();
    // Once the page has let go of its drawing context: commits a printout to a file when it
    // was written whole, throws it away when it was cancelled, or tells the user why it could
    // not be written.
    void finishOutput();
    // Opens the page on a drawing context made elsewhere (a recording context in tests).
    std::unique_ptr<Page> startPrintingOn(std::unique_ptr<Graphics> g, qint64 pageHeight,
                                          qint64 pageWidth);
    // The page-setup dialog for the setup (its result is not examined).
    void PageSetup(QWidget *parent);
    void EndPrinting() { m_finished = true; }

    // True while a page is open and the job has not ended; asks the cancel source first and,
    // once it reports a cancel, stays false for the rest of the job.
    bool isPrinting();
    // A cancel has been seen (isPrinting is then false for good).
    bool cancelled() const { return m_cancelled; }

    QString SetupString() const;
    void setSetupString(const QString &setupString);
    qint64 HorizontalResolution() const;
    qint64 VerticalResolution() const;
    qint64 LeftOffset() const { return 0; }
    qint64 TopOffset() const { return 0; }

    QPrinter &setup() { return *m_setup; }

    // The source every job asks whether the user cancelled it; an empty function never
    // cancels (the program's default).
    static void setUserCancelled(std::function<bool()> query);
    static bool UserCancelled();

private:
    std::unique_ptr<QPrinter> m_setup;
    std::unique_ptr<FileOutput> m_output;
    std::shared_ptr<const PrintOutcome> m_outcome;
    bool m_finished = true;
    bool m_cancelled = false;
};

} // namespace Printing
