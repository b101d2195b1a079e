#include "printing/FileOutput.h"

#include "printing/PainterGraphics.h"
#include "texts/App.h"
#include "texts/MessageBoxes.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// A new empty file beside target, so that a rename replaces the target in one step; it gets
// the permissions a new file gets, or those of the file it will replace. Empty, with the
// reason in error, when none can be made.
QString makeTemporary(const QString &target, QString &error)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name =
            target + u'.' + QString::number(QRandomGenerator::global()->generate(), 36);
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFile::exists(target))
                file.setPermissions(QFile::permissions(target));
            return name;
        }
        if (!QFile::exists(name)) {
            error = file.errorString();
            return QString();
        }
    }
    error = qt_error_string(EEXIST);
    return QString();
}

// Why the file at path cannot take more bytes: the system's reason when one more byte cannot
// be added to it (a full disk, a file-size limit, a folder gone), else Qt's "Unknown error".
QString writeFailure(const QString &path)
{
    QFile probe(path);
    if (probe.open(QIODevice::Append) && probe.write("\n", 1) == 1)
        probe.flush();
    return probe.errorString();
}

// The offset a cross-reference entry or the trailer gives, read from its digits.
qint64 offsetAt(const QByteArray &bytes, qsizetype from, qsizetype length)
{
    bool ok = false;
    const qint64 offset = bytes.mid(from, length).trimmed().toLongLong(&ok);
    return ok && offset >= 0 && offset < bytes.size() ? offset : -1;
}

// Whether bytes hold `what` from `at` on (no copy: a document may be large).
bool holdsAt(const QByteArray &bytes, qsizetype at, QByteArrayView what)
{
    return at >= 0 && at <= bytes.size() && QByteArrayView(bytes).sliced(at).startsWith(what);
}

// Skips blanks and line ends from `at`.
qsizetype skipSpace(const QByteArray &bytes, qsizetype at)
{
    while (at < bytes.size() && QChar::isSpace(uchar(bytes.at(at))))
        ++at;
    return at;
}

} // namespace

bool Printing::isWholePdf(const QByteArray &bytes)
{
    const qsizetype eof = bytes.lastIndexOf("%%EOF");
    if (!bytes.startsWith("%PDF-") || eof < 0 || skipSpace(bytes, eof + 5) != bytes.size())
        return false;
    const qsizetype start = bytes.lastIndexOf("startxref", eof);
    if (start < 0)
        return false;
    const qint64 table = offsetAt(bytes, start + 9, eof - start - 9);
    if (table < 0 || !holdsAt(bytes, table, "xref"))
        return false;
    // Subsections of "first count" and count entries of 20 bytes, up to the trailer.
    qsizetype at = skipSpace(bytes, table + 4);
    while (at < bytes.size() && !holdsAt(bytes, at, "trailer")) {
        const qsizetype lineEnd = bytes.indexOf('\n', at);
        const QList<QByteArray> head = bytes.mid(at, lineEnd - at).simplified().split(' ');
        bool firstOk = false;
        bool countOk = false;
        const qint64 first = head.value(0).toLongLong(&firstOk);
        const qint64 count = head.value(1).toLongLong(&countOk);
        if (lineEnd < 0 || head.size() != 2 || !firstOk || !countOk || count < 0 ||
            lineEnd + 1 + 20 * count > bytes.size())
            return false;
        at = lineEnd + 1;
        for (qint64 k = 0; k < count; ++k, at += 20) {
            if (bytes.at(at + 17) != 'n')
                continue;
            const qint64 object = offsetAt(bytes, at, 10);
            const QByteArray opening = QByteArray::number(first + k) + ' ' +
                                       QByteArray::number(bytes.mid(at + 11, 5).toInt()) + " obj";
            if (object < 0 || !holdsAt(bytes, object, opening))
                return false;
        }
        at = skipSpace(bytes, at);
    }
    return at < bytes.size();
}

Printing::FileOutput::FileOutput(QPrinter &printer)
{
    if (printer.outputFileName().isEmpty())
        return;
    m_target = QFileInfo(printer.outputFileName()).absoluteFilePath();
    m_temporary = makeTemporary(m_target, m_error);
    if (!m_temporary.isEmpty())
        printer.setOutputFileName(m_temporary);
}

Printing::FileOutput::~FileOutput()
{
    if (!m_temporary.isEmpty())
        QFile::remove(m_temporary);
}

QString Printing::FileOutput::finish(const PrintOutcome &outcome, bool cancelled)
{
    if (m_temporary.isEmpty() || cancelled || (!outcome.began && !outcome.failed))
        return QString();
    QFile written(m_temporary);
    const bool whole =
        !outcome.failed && written.open(QIODevice::ReadOnly) && isWholePdf(written.readAll());
    written.close();
    if (!whole)
        return writeFailure(m_temporary);
    // Replaces an earlier file in one step, as a save does.
    if (std::rename(QFile::encodeName(m_temporary).constData(),
                    QFile::encodeName(m_target).constData()) != 0)
        return qt_error_string(errno);
    m_temporary.clear();
    return QString();
}

void Printing::reportPrintFailure(const QString &reason)
{
    Globals::MessageOk(App::kPrintingError(), App::kPrintingError1().arg(reason), QString());
}
