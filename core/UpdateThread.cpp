#include "UpdateThread.h"

#include "Globals.h"
#include "ProcessControl.h"
#include "ServiceAddresses.h"
#include "UpdateDescription.h"

#include <QDebug>
#include <QFile>
#include <QProcess>

namespace {

// The updater bounds every download with its own time-out; this only guards against an
// updater that never ends, so that the listener still starts.
constexpr int updaterWaitLimitMs = 10 * 60 * 1000;

} // namespace

void UpdateThread::runUpdater(QString url, QString visibility, QString taskkill)
{
    qDebug() << "trying update";
    const QString path = companionProgramPath(QStringLiteral("ulq_updat"));
    qDebug() << "update path:" << path;
    const QStringList arguments = {QStringLiteral("url"), url, QStringLiteral("visibility"), visibility,
                                   QStringLiteral("taskkill"), taskkill};
    qDebug() << "and argv:" << arguments;
    QProcess updater;
    // The updater may outlive this program (it ends it before installing): pipes to this
    // process would break under it.
    updater.setProcessChannelMode(QProcess::ForwardedChannels);
    updater.start(path, arguments);
    if (!updater.waitForStarted())
        return;
    if (!updater.waitForFinished(updaterWaitLimitMs)) {
        qDebug() << "updater did not end in time";
        updater.kill();
        updater.waitForFinished();
    }
}

bool UpdateThread::checkUpdateXml(const char *path)
{
    if (!path)
        return false;
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "xml : open file error!";
        return false;
    }
    const UpdateDescription description = parseUpdateDescription(&file);
    if (!description.parsed) {
        qDebug() << describeParseFailure(description);
        return false;
    }
    return isNewerVersion(description.version, programVersion);
}

void UpdateThread::run()
{
    const QString server = ServiceAddresses::updateServer();
    runUpdater(server + QStringLiteral("/soft/cn/update-win.xml"), QStringLiteral("false"),
               QStringLiteral("false"));
    if (checkUpdateXml(updateDescriptionPath().toUtf8().constData())) {
        qDebug() << "update information:" << "need update!";
        emit installPassStarted();
        runUpdater(server + QStringLiteral("/setup.exe"), QStringLiteral("true"), QStringLiteral("true"));
        // Still here: nothing was installed.
        emit popupProgramNeedsRestart();
    } else {
        qDebug() << "update information:" << "nothing need update!";
    }
    emit listenThreadCanStarted();
}
