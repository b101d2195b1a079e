#pragma once

// A printout to a file (the print dialog's "Print to File (PDF)") is written to a temporary
// file in the target's folder and moved over the target only once it is whole, as saves are:
// a printout that fails leaves no half-written file behind and an earlier file of that name as
// it was, and the user is told why.

#include <QByteArray>
#include <QString>

class QPrinter;

namespace Printing {

struct PrintOutcome;

class FileOutput
{
public:
    // Points printer, when it prints to a file, at a new empty file beside that file.
    explicit FileOutput(QPrinter &printer);
    // Removes the temporary file unless it was moved over the target.
    ~FileOutput();
    FileOutput(const FileOutput &) = delete;
    FileOutput &operator=(const FileOutput &) = delete;

    // Why the temporary file could not be made; empty when it was made, or when the printer
    // prints to no file.
    QString error() const { return m_error; }

    // Call once the job's painter has ended. A job that emitted its sheets replaces the target
    // with them when they were written whole; a cancelled job, or one that emitted nothing,
    // leaves the target as it was. Returns why the printout could not be written, empty when
    // nothing went wrong.
    QString finish(const PrintOutcome &outcome, bool cancelled);

private:
    QString m_target;
    QString m_temporary;
    QString m_error;
};

// True when bytes hold a PDF document written to its end: it ends in a trailer whose
// cross-reference table lies where the trailer says, and every object the table lists begins
// where the table says. A write that failed on the way (a full disk) breaks one of these.
bool isWholePdf(const QByteArray &bytes);

// Tells the user that a printout could not be written, and why.
void reportPrintFailure(const QString &reason);

} // namespace Printing
