#include "ListenThread.h"

#include "ProcessControl.h"

#include <QDebug>
#include <QProcess>

void ListenThread::run()
{
    qDebug() << "open listen process";
    const QString path = companionProgramPath(QStringLiteral("ulq_listen"));
    qDebug() << "listen path:" << path;
    QProcess listener;
    listener.setProcessChannelMode(QProcess::ForwardedChannels);
    listener.start(path, QStringList());
    if (listener.waitForStarted())
        listener.waitForFinished(-1);
}
