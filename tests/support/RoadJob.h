#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

// Runs roadjob (tests/app/RoadJob.cpp, path QLP_ROADJOB) with a deadline: a road that waits on
// its file for good is killed and reported as not ended, so the test fails instead of hanging.
struct RoadJobRun
{
    bool ended = false;
    int exitCode = -1;
    QStringList lines; // what it wrote, one line each
    QByteArray errors;
};

inline RoadJobRun runRoadJob(const QStringList &arguments, int deadlineMs = 30000)
{
    QProcess job;
    job.start(QStringLiteral(QLP_ROADJOB), arguments);
    RoadJobRun run;
    run.ended = job.waitForFinished(deadlineMs);
    if (!run.ended) {
        job.kill();
        job.waitForFinished();
    }
    run.exitCode = job.exitStatus() == QProcess::NormalExit ? job.exitCode() : -1;
    run.lines = QString::fromUtf8(job.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    run.errors = job.readAllStandardError();
    return run;
}

// Makes a FIFO at path: opening it to read waits until something opens it to write.
inline bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}
