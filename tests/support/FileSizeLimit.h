#pragma once

#include <QProcess>

#include <csignal>
#include <sys/resource.h>

// Starts process's program in a process that may write no file past `bytes`, as a full disk
// denies a write. The signal such a write raises is ignored there, so the write just fails
// (with EFBIG).
inline void limitFileSize(QProcess &process, rlim_t bytes)
{
    process.setChildProcessModifier([bytes] {
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
    });
}
