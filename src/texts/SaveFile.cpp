#include "texts/SaveFile.h"

#include <QSaveFile>

QString Texts::commitSaveFile(QSaveFile &file)
{
    const qint64 buffered = file.bytesToWrite();
    bool flushed = file.flush();
    // The system may take part of the bytes before it refuses the rest (a disk that fills, a
    // file-size limit); Qt then gives no reason, and the next attempt, refused at once, does.
    if (!flushed && file.bytesToWrite() < buffered)
        flushed = file.flush();
    if (!flushed || file.error() != QFileDevice::NoError) {
        // cancelWriting() puts its own words in place of the system's reason.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    return file.commit() ? QString() : file.errorString();
}
