#pragma once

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

private:
    void startRequest(QUrl address);
    void initAppearance();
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

    // The download is written beside its final name and renamed over it only when complete,
    // so a failed fetch leaves the last good file in place.
    QString partPath;
    QNetworkReply *signatureReply = nullptr;
    // Aborts a transfer that makes no progress for this long.
    QTimer stallTimer;
};
