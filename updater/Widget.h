#pragma once

#include "DownloadLimits.h"
#include "UpdateDescription.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <QUrl>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QProcess;
class Ui_Widget;
class ZQQtExtrasOnWin;

// The updater's only window: fetches one file into the private folder, showing progress when
// visible, and in install mode starts the downloaded installer once it is complete and signed.
class Widget : public QMainWindow
{
    Q_OBJECT
public:
    explicit Widget(QWidget *parent = nullptr);
    ~Widget() override;

    // Set from the command line before startDownload().
    void setUrl(const QUrl &address) { url = address; }
    void setKillAndInstall(bool install) { killAndInstall = install; }

    void startDownload();

private slots:
    void onBtnHideClicked();
    void httpFinished();
    void httpReadyRead();
    void updateDataReadProgress(qint64 bytesRead, qint64 totalBytes);
    bool fileSize(const char *filename);
    void autoClose();
    void signatureFinished();
    void signatureReadyRead();
    void downloadStalled();
    void deadlinePassed();
    void checkRate();
    void checkDeclaredLength();

private:
    void startRequest(QUrl address);
    void initAppearance();
    bool takeArrivedData();
    void abortDownload(const QString &reason);
    void stopTimers();
    void installDownload();
    void discardDownload();

    QString fileName;
    QString downloadDir;
    bool killAndInstall = false;
    Ui_Widget *ui;
    QUrl url;
    QNetworkAccessManager *manager;
    QNetworkReply *reply = nullptr;
    QFile *file = nullptr;
    QProcess *process;
    qint32 expectedSize = 0;
    ZQQtExtrasOnWin *windowExtras;

    // The download is written beside its final name and renamed over it only when complete
    // and checked, so a failed fetch leaves the last good file in place.
    QString m_partPath;
    // The saved update description as read at the start: its "Size" bounds an installer, and its
    // "Version" is what the installer's signature must be made for.
    UpdateDescription m_description;
    QNetworkReply *m_signatureReply = nullptr;
    DownloadLimits m_limits;
    // Most bytes the running download may have (0: no bound), and what has arrived.
    qint64 m_sizeLimit = 0;
    qint64 m_received = 0;
    qint64 m_receivedAtWindowStart = 0;
    // Why this program ended the running transfer; empty when it did not.
    QString m_abortReason;
    // A transfer ends when no byte comes for a while (stall), when its whole time is up
    // (deadline) and, for an installer, when a window passes below the lowest rate.
    QTimer m_stallTimer;
    QTimer m_deadlineTimer;
    QTimer m_rateTimer;
};
