#include "Widget.h"
#include "DebugLog.h"
#include "ui_Widget.h"

#include "ExecutableFile.h"
#include "InstallSteps.h"
#include "InstallerSignature.h"
#include "PrivateFolder.h"
#include "UpdateDescription.h"
#include "UpdaterCommandLine.h"
#include "WindowHitTest.h"
#include "ZQQtExtrasOnWin.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFontDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QProcess>

#include <climits>

namespace {

constexpr int signatureBytes = 64;

// Why a finished reply did not deliver the whole resource, or an empty string when it did: a
// network error, or over HTTP a status other than success (an unfollowed redirect carries no
// file, and says so rather than "Unknown error").
QString replyFailure(QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int code = status.toInt();
    if (status.isValid() && code >= 300 && code < 400) {
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        return QStringLiteral("redirected (HTTP %1) to %2, not followed")
            .arg(code).arg(target.isEmpty() ? QStringLiteral("no address") : target.toString());
    }
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    if (status.isValid() && (code < 200 || code >= 300))
        return QStringLiteral("HTTP status %1").arg(code);
    return QString();
}

// Why a file other than the description must not be fetched, or an empty string when it may. In
// install mode the version that the installer's signature must be made for is the one checked
// newer here, so no verified installer is ever an older one.
QString refusalBeforeFetch(const UpdateDescription &description, bool installMode, const DownloadLimits &limits)
{
    if (installMode)
        return installRefusal(description, !installerPublicKey().isEmpty(), limits);
    const qint64 declared = declaredInstallerBytes(description.size);
    if (installerSizeRefused(limits, declared))
        return QStringLiteral("the description declares %1 bytes, over the %2-byte ceiling")
            .arg(declared).arg(limits.installerMaxBytes);
    return QString();
}

} // namespace

Widget::Widget(QWidget *parent)
    : QMainWindow(parent), ui(new Ui_Widget)
{
    ui->setupUi(this);
    manager = new QNetworkAccessManager(this);
    ui->progressBar->hide();
    killAndInstall = false;
    // No parent and never deleted: the installer must outlive this program.
    process = new QProcess;
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    windowExtras = new ZQQtExtrasOnWin(this);
    // A press on the title bar or its label drags the window; its button stays a button.
    new WindowHitTestFilter(windowExtras, [this](const QPoint &, QWidget *child) {
        return child == ui->widget_title || child == ui->title_Label ? HitArea::Caption : HitArea::None;
    });
    setAttribute(Qt::WA_TranslucentBackground);
    connect(ui->button_hide, &QPushButton::clicked, this, &Widget::onBtnHideClicked);
    m_limits = downloadLimits();
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(m_limits.stallMs);
    connect(&m_stallTimer, &QTimer::timeout, this, &Widget::downloadStalled);
    m_deadlineTimer.setSingleShot(true);
    connect(&m_deadlineTimer, &QTimer::timeout, this, &Widget::deadlinePassed);
    m_rateTimer.setInterval(m_limits.rateWindowMs);
    connect(&m_rateTimer, &QTimer::timeout, this, &Widget::checkRate);
    qCDebug(ulqDebug) << "download folder:" << privateTempFolder();
    initAppearance();
}

Widget::~Widget()
{
    // Closed mid-download: the partial file is of no use to anyone.
    if (file) {
        file->close();
        QFile::remove(m_partPath);
        delete file;
    }
    delete ui;
}

void Widget::initAppearance()
{
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap picture(QStringLiteral(":/source/ULQ.png"));
    picture = picture.scaled(int(ui->label_icon->width() * ratio), int(ui->label_icon->height() * ratio),
                             Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    ui->label_icon->setPixmap(picture);

    const int fontId = QFontDatabase::addApplicationFont(QStringLiteral(":/source/fontawesome-webfont.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    if (!families.isEmpty()) {
        QFont glyphs(families.constFirst());
        glyphs.setPointSize(8);
        ui->button_hide->setFont(glyphs);
    }
    ui->button_hide->setText(QString(QChar(0xf00d)));
    setWindowIcon(QIcon(QStringLiteral(":/source/ULQ.png")));
}

void Widget::startDownload()
{
    fileName = downloadFileName(url);
    downloadDir = privateTempFolder();
    m_partPath = partialDownloadPath(url);
    expectedSize = 0;
    // The installer is measured against the description's "Size"; the description itself is not.
    const bool description = fileName == updateDescriptionFileName();
    qint64 declared = 0;
    if (!description) {
        fileSize(updateDescriptionPath().toUtf8().constData());
        declared = declaredInstallerBytes(m_description.size);
        // Decided before a byte is fetched or a file touched.
        const QString refusal = refusalBeforeFetch(m_description, killAndInstall, m_limits);
        if (!refusal.isEmpty()) {
            qWarning().noquote() << "nothing is fetched:" << refusal;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            return;
        }
    }
    file = new QFile(m_partPath);
    if (m_partPath.isEmpty() || !openOwnerOnlyForWriting(*file, m_partPath)) {
        qWarning() << "file open error";
        delete file;
        file = nullptr;
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return;
    }
    m_sizeLimit = description ? m_limits.descriptionMaxBytes : installerByteLimit(m_limits, declared);
    m_received = 0;
    m_receivedAtWindowStart = 0;
    startRequest(url);
    if (description) {
        m_deadlineTimer.start(m_limits.descriptionDeadlineMs);
    } else {
        m_deadlineTimer.start(int(qMin<qint64>(installerDeadlineMs(m_limits, expectedSize), INT_MAX)));
        m_rateTimer.start();
    }
    ui->progressBar->setValue(0);
    ui->progressBar->show();
}

void Widget::startRequest(QUrl address)
{
    reply = manager->get(QNetworkRequest(address));
    connect(reply, &QNetworkReply::finished, this, &Widget::httpFinished);
    connect(reply, &QNetworkReply::readyRead, this, &Widget::httpReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, this, &Widget::updateDataReadProgress);
    connect(reply, &QNetworkReply::metaDataChanged, this, &Widget::checkDeclaredLength);
    m_stallTimer.start();
}

void Widget::checkDeclaredLength()
{
    const QVariant length = reply ? reply->header(QNetworkRequest::ContentLengthHeader) : QVariant();
    if (m_sizeLimit > 0 && length.isValid() && length.toLongLong() > m_sizeLimit)
        abortDownload(QStringLiteral("the server announces %1 bytes, more than the %2 allowed")
                          .arg(length.toLongLong()).arg(m_sizeLimit));
}

// Moves what the reply holds to the file; false (and the transfer aborted) once the download
// grows past its bound.
bool Widget::takeArrivedData()
{
    const QByteArray data = reply->readAll();
    m_received += data.size();
    if (m_sizeLimit > 0 && m_received > m_sizeLimit) {
        abortDownload(QStringLiteral("more than the %1 bytes allowed arrived").arg(m_sizeLimit));
        return false;
    }
    if (file && file->isOpen())
        file->write(data);
    return true;
}

void Widget::httpReadyRead()
{
    m_stallTimer.start();
    takeArrivedData();
}

void Widget::updateDataReadProgress(qint64 bytesRead, qint64 totalBytes)
{
    Q_UNUSED(totalBytes)
    m_stallTimer.start();
    // Without a known size both ends are 0 and the bar shows that it is busy.
    ui->progressBar->setRange(0, qMax<qint32>(expectedSize, 0));
    ui->progressBar->setValue(int(bytesRead));
}

void Widget::abortDownload(const QString &reason)
{
    if (m_abortReason.isEmpty())
        m_abortReason = reason;
    // Aborting a reply finishes it at once; one that has finished is only marked failed.
    if (reply && !reply->isFinished())
        reply->abort();
    else if (m_signatureReply && !m_signatureReply->isFinished())
        m_signatureReply->abort();
}

void Widget::downloadStalled()
{
    abortDownload(QStringLiteral("no data for %1 ms").arg(m_limits.stallMs));
}

void Widget::deadlinePassed()
{
    abortDownload(QStringLiteral("not complete within %1 ms").arg(m_deadlineTimer.interval()));
}

void Widget::checkRate()
{
    const qint64 floor = m_limits.installerMinBytesPerSecond * m_limits.rateWindowMs / 1000;
    if (reply && m_received - m_receivedAtWindowStart < floor) {
        abortDownload(QStringLiteral("slower than %1 bytes per second").arg(m_limits.installerMinBytesPerSecond));
        return;
    }
    m_receivedAtWindowStart = m_received;
}

void Widget::stopTimers()
{
    m_stallTimer.stop();
    m_deadlineTimer.stop();
    m_rateTimer.stop();
}

bool Widget::fileSize(const char *filename)
{
    if (!filename)
        return false;
    QFile description(QString::fromUtf8(filename));
    if (!description.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "open file error!";
        return false;
    }
    m_description = parseUpdateDescription(&description);
    if (!m_description.parsed) {
        qWarning() << describeParseFailure(m_description);
        return false;
    }
    // Only a size within the ceiling is ever expected; a larger one is refused before the fetch.
    const qint64 declared = declaredInstallerBytes(m_description.size);
    expectedSize = qint32(installerSizeRefused(m_limits, declared) ? 0 : declared);
    return true;
}

void Widget::httpFinished()
{
    stopTimers();
    ui->progressBar->hide();
    bool withinBound = true;
    if (reply->isOpen())
        withinBound = takeArrivedData();
    // On the disk before it is renamed into place, so a crash never leaves a short file there.
    const bool synced = syncToDisk(*file);
    const qint64 size = file->size();
    file->close();

    QString failure = m_abortReason.isEmpty() ? replyFailure(reply) : m_abortReason;
    if (failure.isEmpty() && !synced)
        failure = QStringLiteral("it could not be written to the disk");
    if (failure.isEmpty() && !withinBound)
        failure = QStringLiteral("more than the %1 bytes allowed arrived").arg(m_sizeLimit);
    if (failure.isEmpty() && expectedSize > 0 && size != expectedSize)
        failure = QStringLiteral("its size %1 differs from the expected %2").arg(size).arg(expectedSize);
    if (failure.isEmpty() && fileName == updateDescriptionFileName()) {
        // Only one the programs can read from takes the place of the last one.
        QFile description(m_partPath);
        const QString refusal = description.open(QIODevice::ReadOnly)
            ? descriptionRefusal(parseUpdateDescription(&description), pushPortLanguageRow())
            : description.errorString();
        if (!refusal.isEmpty())
            failure = refusal + QStringLiteral("; the last one is kept");
    }

    reply->deleteLater();
    reply = nullptr;
    delete file;
    file = nullptr;

    if (!failure.isEmpty()) {
        qWarning() << "download failed:" << failure;
        discardDownload();
        return;
    }
    if (!killAndInstall) {
        if (!replaceWithDownload(m_partPath, downloadDir + QLatin1Char('/') + fileName)) {
            qWarning() << "could not store" << fileName;
            QFile::remove(m_partPath);
        }
        QCoreApplication::exit(0);
        return;
    }
    // Nothing is installed unless the publisher signed exactly these bytes as this version.
    m_abortReason.clear();
    m_signatureReply = manager->get(QNetworkRequest(signatureUrl(url)));
    connect(m_signatureReply, &QNetworkReply::finished, this, &Widget::signatureFinished);
    connect(m_signatureReply, &QNetworkReply::readyRead, this, &Widget::signatureReadyRead);
    m_stallTimer.start();
    m_deadlineTimer.start(m_limits.descriptionDeadlineMs);
}

void Widget::signatureReadyRead()
{
    m_stallTimer.start();
    // A signature is 64 bytes; anything longer is not one.
    if (m_signatureReply->bytesAvailable() > signatureBytes)
        abortDownload(QStringLiteral("the signature is longer than %1 bytes").arg(signatureBytes));
}

void Widget::signatureFinished()
{
    stopTimers();
    QByteArray signature;
    const QString failure = m_abortReason.isEmpty() ? replyFailure(m_signatureReply) : m_abortReason;
    if (failure.isEmpty())
        signature = m_signatureReply->read(signatureBytes + 1);
    else
        qWarning() << "signature download failed:" << failure;
    m_signatureReply->deleteLater();
    m_signatureReply = nullptr;
    if (!verifyInstallerSignature(m_partPath, m_description.version, signature, installerPublicKey())) {
        qWarning().noquote() << "not installed, nothing ended: the installer's signature is missing or not valid for"
                   << "version" << m_description.version.trimmed()
                   << "(an installer signed for another version is refused)";
        discardDownload();
        return;
    }
    installDownload();
}

void Widget::installDownload()
{
    const QString installer = downloadDir + QLatin1Char('/') + fileName;
    if (!replaceWithDownload(m_partPath, installer)
        || !QFile::setPermissions(installer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        qWarning() << "could not store" << fileName;
        QFile::remove(installer);
        discardDownload();
        return;
    }
    // Ending the programs for an installer that cannot start would leave the user with nothing,
    // at every start: ask first.
    const QString problem = whyFileCannotBeExecuted(installer);
    if (!problem.isEmpty()) {
        qWarning() << "the installer cannot be started:" << problem << "; it is deleted and nothing is ended";
        QFile::remove(installer);
        QCoreApplication::exit(0);
        return;
    }
    endProgramsBeforeInstall();
    process->setProgram(installer);
    process->setArguments({QStringLiteral("/SP-"), QStringLiteral("/silent"), QStringLiteral("/noicons"),
                           QStringLiteral("/VERYSILENT")});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Detached: the installer outlives this program and the main program it replaces.
    if (process->startDetached())
        autoClose();
    else
        qWarning() << "the installer could not be started";
    QCoreApplication::exit(0);
}

void Widget::discardDownload()
{
    QFile::remove(m_partPath);
    QCoreApplication::exit(0);
}

void Widget::autoClose()
{
    QCoreApplication::exit(0);
}

void Widget::onBtnHideClicked()
{
    showMinimized();
}
