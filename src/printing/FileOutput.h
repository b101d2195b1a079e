#pragma once

// Where a print job paints: on the printer itself or, when the print dialog's answer is a file
// ("Print to File (PDF)"), on a PDF writer that writes through an atomic file
// (Texts::AtomicFile). The file replaces the target only once every byte of it is written, as
// saves do: a printout that fails or is cancelled leaves no file behind and an earlier file of
// that name as it was, and a failure tells the user why. A target that is a symbolic link stays
// one: the file it points at is replaced.

#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace Texts {
class AtomicFile;
}

namespace Printing {

struct PrintOutcome;

class FileOutput
{
public:
    // When printer prints to a file, opens it and sets a PDF writer on it up as the printer is:
    // the sheet's size, orientation and full-page layout at 72 dots per inch, and the document's
    // title. printer must outlive this.
    explicit FileOutput(QPrinter &printer);
    // Throws away a file that was not committed.
    ~FileOutput();
    FileOutput(const FileOutput &) = delete;
    FileOutput &operator=(const FileOutput &) = delete;

    // What to tell the user when the file could not be opened (the system's reason in the
    // catalogue's words); empty when it was, or when the printer prints to no file.
    QString error() const { return m_error; }
    // What the job paints on: the PDF writer, or the printer when it prints to no file.
    QPagedPaintDevice &device();

    // Call once the job's painter has ended. A job that emitted its sheets replaces the target
    // with them when every byte was written; a cancelled job, or one that emitted nothing,
    // leaves the target as it was. Returns what to tell the user when the printout could not
    // be written (with the system's reason) or its printer could not start the job; empty when
    // nothing went wrong.
    QString finish(const PrintOutcome &outcome, bool cancelled);

private:
    QPrinter &m_printer;
    std::unique_ptr<Texts::AtomicFile> m_file; // none when the printer prints to no file
    std::unique_ptr<QPdfWriter> m_writer;
    QString m_error;
};

// Shows "Printing Error" with explanation, as FileOutput's error() or finish() gives it.
void reportPrintFailure(const QString &explanation);

} // namespace Printing
