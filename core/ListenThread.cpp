/*
 * Starts the listener program, records its process id and blocks this thread until the program
 * ends, then drops the record.
 */
#include "ListenThread.h"

#include "CompanionProcess.h"
#include "DebugLog.h"
#include "ProcessControl.h"

#include <QDebug>

void ListenThread::run()
{
    qCDebug(ulqDebug) << "open listen process";
    const QString path = companionProgramPath(QStringLiteral("ulq_listen"));
    qCDebug(ulqDebug) << "listen path:" << path;
    // Started from this thread, which waits for it: it ends with this program.
    CompanionProcess listener;
    listener.setProcessChannelMode(QProcess::ForwardedChannels);
    listener.start(path, QStringList());
    if (!listener.waitForStarted())
        return;
    // Kept in a variable because QProcess reports 0 once the program has ended, and
    // forgetCompanion still needs it.
    const qint64 pid = listener.processId();
    recordCompanion(QStringLiteral("ulq_listen"), pid);
    listener.waitForFinished(-1);
    forgetCompanion(pid);
}
