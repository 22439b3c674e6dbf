#include "CompanionProcess.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

CompanionProcess::CompanionProcess(QObject *parent)
    : QProcess(parent)
    , m_starterPid(getpid())
{
}

void CompanionProcess::setupChildProcess()
{
    // Runs in the child between fork and exec: only async-signal-safe calls.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The starter may have died before the request above: the child then has a new parent.
    if (getppid() != pid_t(m_starterPid))
        _exit(1);
}
