#include "PopupThread.h"

#include "CompanionProcess.h"
#include "DebugLog.h"
#include "Globals.h"
#include "ProcessControl.h"

#include <QDebug>

void PopupThread::run()
{
    // A popup program this instance started before and that still runs; never another
    // instance's.
    endRecordedCompanions(QStringLiteral("ulq_popup"));
    qCDebug(ulqDebug) << "open popup process";
    const QString path = companionProgramPath(QStringLiteral("ulq_popup"));
    qCDebug(ulqDebug) << "popup path:" << path;
    // Started from this thread, which ends it before it ends itself: it ends with this program.
    CompanionProcess popup;
    // Its debug lines go to this program's error output rather than filling a pipe nobody reads.
    popup.setProcessChannelMode(QProcess::ForwardedChannels);
    connect(&popup, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &PopupThread::popupProgramEnded, Qt::DirectConnection);
    popup.start(path, {QStringLiteral("-host"), newsServerBaseUrl}, QIODevice::ReadWrite);
    const qint64 pid = popup.waitForStarted() ? popup.processId() : 0;
    if (pid)
        recordCompanion(QStringLiteral("ulq_popup"), pid);
    exec();
    // The popup program lives only as long as this loop; ending it here is no news to anyone.
    disconnect(&popup, nullptr, this, nullptr);
    if (popup.state() != QProcess::NotRunning) {
        popup.kill();
        popup.waitForFinished();
    }
    if (pid)
        forgetCompanion(pid);
}

void PopupThread::restartPopupProgram()
{
    if (!isRunning())
        return;
    quit();
    wait();
    start(QThread::InheritPriority);
}
