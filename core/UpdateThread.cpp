#include "UpdateThread.h"

#include "DebugLog.h"
#include "DownloadLimits.h"
#include "Globals.h"
#include "ProcessControl.h"
#include "ServiceAddresses.h"
#include "UpdateDescription.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

// What tells a description stored by the updater in this run from the one kept from before:
// the updater writes a new file and renames it over the old one, so its times differ.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QDateTime changed;

    bool operator==(const FileStamp &other) const
    {
        return exists == other.exists && size == other.size && modified == other.modified
            && changed == other.changed;
    }
};

FileStamp stampOf(const QString &path)
{
    const QFileInfo info(path);
    FileStamp stamp;
    stamp.exists = info.exists();
    if (stamp.exists) {
        stamp.size = info.size();
        stamp.modified = info.fileTime(QFileDevice::FileModificationTime);
        stamp.changed = info.fileTime(QFileDevice::FileMetadataChangeTime);
    }
    return stamp;
}

// A description the listener can read its ports from.
bool haveDescription(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && descriptionRefusal(parseUpdateDescription(&file), pushPortLanguageRow()).isEmpty();
}

UpdateDescription savedDescription()
{
    QFile file(updateDescriptionPath());
    if (!file.open(QIODevice::ReadOnly))
        return UpdateDescription();
    return parseUpdateDescription(&file);
}

} // namespace

UpdateThread::~UpdateThread()
{
    stopRetrying();
    wait();
}

void UpdateThread::stopRetrying()
{
    QMutexLocker lock(&m_mutex);
    m_stopping = true;
    m_wake.wakeAll();
}

void UpdateThread::stop()
{
    QMutexLocker lock(&m_mutex);
    m_stopping = true;
    m_ending = true;
    m_wake.wakeAll();
}

bool UpdateThread::ending()
{
    QMutexLocker lock(&m_mutex);
    return m_ending;
}

void UpdateThread::tell(void (UpdateThread::*signal)())
{
    if (!ending())
        emit (this->*signal)();
}

bool UpdateThread::pause(int ms)
{
    QMutexLocker lock(&m_mutex);
    QDeadlineTimer until(ms);
    while (!m_stopping && !until.hasExpired())
        m_wake.wait(&m_mutex, until);
    return !m_stopping;
}

void UpdateThread::runUpdater(QString url, QString visibility, QString taskkill)
{
    runUpdaterProcess(url, visibility, taskkill);
}

bool UpdateThread::runUpdaterProcess(const QString &url, const QString &visibility, const QString &taskkill)
{
    qCDebug(ulqDebug) << "trying update";
    const QString path = companionProgramPath(QStringLiteral("ulq_updat"));
    qCDebug(ulqDebug) << "update path:" << path;
    const QStringList arguments = {QStringLiteral("url"), url, QStringLiteral("visibility"), visibility,
                                   QStringLiteral("taskkill"), taskkill};
    qCDebug(ulqDebug) << "and argv:" << arguments;
    const bool installRun = taskkill == QLatin1String("true");
    const qint64 waitLimit = updaterWaitLimitMs(downloadLimits(), installRun, installRun ? declaredInstallerBytes(savedDescription().size) : 0);
    QProcess updater;
    // The updater may outlive this program (it ends it before installing): pipes to this
    // process would break under it.
    updater.setProcessChannelMode(QProcess::ForwardedChannels);
    if (ending())
        return false;
    updater.start(path, arguments);
    if (!updater.waitForStarted())
        return false;
    // Waits in short steps, so that a quit of the program ends the updater at once.
    QDeadlineTimer limit(waitLimit);
    bool finished = false;
    while (!(finished = updater.waitForFinished(100)) && !limit.hasExpired() && !ending()) {
        if (!m_listenerTold && m_keptGrace.hasExpired()) {
            qCDebug(ulqDebug) << "update information:" << "the description is slow to come, the listener starts from the kept one";
            tellListener();
        }
    }
    if (!finished) {
        if (ending())
            qCDebug(ulqDebug) << "updater ended: the program quits";
        else
            qWarning() << "updater did not end in time";
        updater.kill();
        updater.waitForFinished();
        // Ended mid-download: what it had written is of no use.
        const QString part = partialDownloadPath(QUrl(url, QUrl::TolerantMode));
        if (!part.isEmpty())
            QFile::remove(part);
    }
    return true;
}

bool UpdateThread::checkUpdateXml(const char *path)
{
    if (!path)
        return false;
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "xml : open file error!";
        return false;
    }
    const UpdateDescription description = parseUpdateDescription(&file);
    if (!description.parsed) {
        qWarning() << describeParseFailure(description);
        return false;
    }
    return isNewerVersion(description.version, programVersion);
}

void UpdateThread::tellListener()
{
    if (m_listenerTold)
        return;
    m_listenerTold = true;
    tell(&UpdateThread::listenThreadCanStarted);
}

void UpdateThread::run()
{
    const QString server = ServiceAddresses::updateServer();
    const QString descriptionPath = updateDescriptionPath();
    // A kept description lets the listener start even while the server is slow to send a new one.
    if (haveDescription(descriptionPath))
        m_keptGrace.setRemainingTime(m_keptGraceMs);
    int retryMs = m_retry.firstMs;
    for (;;) {
        const FileStamp before = stampOf(descriptionPath);
        const bool ran = runUpdaterProcess(server + QStringLiteral("/soft/cn/update-win.xml"),
                                           QStringLiteral("false"), QStringLiteral("false"));
        if (!(stampOf(descriptionPath) == before))
            break;
        // Without an updater there is nothing to try again.
        if (!ran) {
            qWarning() << "update information:" << "the updater could not be started";
            tellListener();
            return;
        }
        // Not fetched now. A kept description still gives the listener its ports, but it may
        // be stale: it never starts an install pass.
        if (haveDescription(descriptionPath)) {
            qWarning() << "update information:" << "description not fetched, the kept one is used";
            tellListener();
            return;
        }
        qWarning() << "update information:" << "no update description, next try in" << retryMs << "ms";
        if (!pause(retryMs))
            return;
        retryMs = int(qMin<qint64>(qint64(retryMs) * 2, m_retry.longestMs));
    }

    if (ending())
        return;
    // The listener starts now (unless the kept description started it): news never waits for an
    // installer.
    tellListener();
    if (!checkUpdateXml(descriptionPath.toUtf8().constData())) {
        qCDebug(ulqDebug) << "update information:" << "nothing need update!";
        return;
    }
    qCDebug(ulqDebug) << "update information:" << "need update!";
    const QString refusal = installRefusal(savedDescription(), m_publisherKeyBuiltIn, downloadLimits());
    if (!refusal.isEmpty()) {
        qWarning().noquote() << "update information: the new version is not fetched:" << refusal;
        return;
    }
    // Fetched beside the running programs; the updater ends them only to install.
    runUpdater(server + QStringLiteral("/setup.exe"), QStringLiteral("true"), QStringLiteral("true"));
    if (!ending())
        qWarning() << "update information:" << "the update ended without installing";
}
