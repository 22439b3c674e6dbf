#include "PopupThread.h"

#include "Globals.h"
#include "ProcessControl.h"

#include <QDebug>
#include <QProcess>

void PopupThread::run()
{
    endProgramsByName(QStringLiteral("ulq_popup"));
    qDebug() << "open popup process";
    const QString path = companionProgramPath(QStringLiteral("ulq_popup"));
    qDebug() << "popup path:" << path;
    QProcess popup;
    // Its debug lines go to this program's error output rather than filling a pipe nobody reads.
    popup.setProcessChannelMode(QProcess::ForwardedChannels);
    popup.start(path, {QStringLiteral("-host"), newsServerBaseUrl}, QIODevice::ReadWrite);
    exec();
    // The popup program lives only as long as this loop.
    if (popup.state() != QProcess::NotRunning) {
        popup.kill();
        popup.waitForFinished();
    }
}

void PopupThread::restartPopupProgram()
{
    if (!isRunning())
        return;
    quit();
    wait();
    start(QThread::InheritPriority);
}
