#include "Widget.h"
#include "ui_Widget.h"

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

namespace {

constexpr int defaultStallTimeoutMs = 30000;
constexpr int signatureBytes = 64;

int stallTimeoutMs()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("ULQ_DOWNLOAD_TIMEOUT_MS", &ok);
    return ok && value > 0 ? value : defaultStallTimeoutMs;
}

// A reply that delivered the whole resource: no network error and, over HTTP, a success status
// (an unfollowed redirect carries no file).
bool replySucceeded(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError)
        return false;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return !status.isValid() || (status.toInt() >= 200 && status.toInt() < 300);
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
    stallTimer.setSingleShot(true);
    stallTimer.setInterval(stallTimeoutMs());
    connect(&stallTimer, &QTimer::timeout, this, &Widget::downloadStalled);
    qDebug() << "download folder:" << privateTempFolder();
    initAppearance();
}

Widget::~Widget()
{
    // Closed mid-download: the partial file is of no use to anyone.
    if (file) {
        file->close();
        file->remove();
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
    const bool usableName = fileName != QLatin1String(".") && fileName != QLatin1String("..");
    partPath = downloadDir + QLatin1Char('/') + fileName + QStringLiteral(".part");
    file = new QFile(partPath);
    if (downloadDir.isEmpty() || !usableName || !file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "file open error";
        delete file;
        file = nullptr;
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return;
    }
    expectedSize = 0;
    // The installer is measured against the description's "Size"; the description itself is not.
    if (fileName != updateDescriptionFileName())
        fileSize(updateDescriptionPath().toUtf8().constData());
    startRequest(url);
    ui->progressBar->setValue(0);
    ui->progressBar->show();
}

void Widget::startRequest(QUrl address)
{
    reply = manager->get(QNetworkRequest(address));
    connect(reply, &QNetworkReply::finished, this, &Widget::httpFinished);
    connect(reply, &QNetworkReply::readyRead, this, &Widget::httpReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, this, &Widget::updateDataReadProgress);
    stallTimer.start();
}

void Widget::httpReadyRead()
{
    stallTimer.start();
    if (file && file->isOpen())
        file->write(reply->readAll());
}

void Widget::updateDataReadProgress(qint64 bytesRead, qint64 totalBytes)
{
    Q_UNUSED(totalBytes)
    stallTimer.start();
    // Without a known size both ends are 0 and the bar shows that it is busy.
    ui->progressBar->setRange(0, qMax<qint32>(expectedSize, 0));
    ui->progressBar->setValue(int(bytesRead));
}

void Widget::downloadStalled()
{
    qDebug() << "download timed out";
    if (reply)
        reply->abort();
    else if (signatureReply)
        signatureReply->abort();
}

bool Widget::fileSize(const char *filename)
{
    if (!filename)
        return false;
    QFile description(QString::fromUtf8(filename));
    if (!description.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "open file error!";
        return false;
    }
    const UpdateDescription parsed = parseUpdateDescription(&description);
    if (!parsed.parsed) {
        qDebug() << describeParseFailure(parsed);
        return false;
    }
    expectedSize = installerSizeFromText(parsed.size);
    return true;
}

void Widget::httpFinished()
{
    stallTimer.stop();
    ui->progressBar->hide();
    if (reply->isOpen())
        file->write(reply->readAll());
    file->flush();
    file->close();
    const qint64 size = file->size();

    bool complete = replySucceeded(reply);
    if (!complete)
        qDebug() << "download failed:" << reply->errorString();
    if (complete && expectedSize > 0 && size != expectedSize) {
        qDebug() << "download size" << size << "differs from the expected" << expectedSize;
        complete = false;
    }
    if (complete && fileName == updateDescriptionFileName()) {
        QFile description(partPath);
        if (!description.open(QIODevice::ReadOnly) || !isUsableUpdateDescription(parseUpdateDescription(&description))) {
            qDebug() << "the update description names no usable version; the last one is kept";
            complete = false;
        }
    }

    reply->deleteLater();
    reply = nullptr;
    delete file;
    file = nullptr;

    if (!complete) {
        discardDownload();
        return;
    }
    if (!killAndInstall) {
        if (!replaceWithDownload(partPath, downloadDir + QLatin1Char('/') + fileName))
            qDebug() << "could not store" << fileName;
        QCoreApplication::exit(0);
        return;
    }
    // Nothing is installed unless the publisher signed exactly these bytes.
    signatureReply = manager->get(QNetworkRequest(signatureUrl(url)));
    connect(signatureReply, &QNetworkReply::finished, this, &Widget::signatureFinished);
    connect(signatureReply, &QNetworkReply::readyRead, this, &Widget::signatureReadyRead);
    stallTimer.start();
}

void Widget::signatureReadyRead()
{
    stallTimer.start();
    // A signature is 64 bytes; anything longer is not one.
    if (signatureReply->bytesAvailable() > signatureBytes)
        signatureReply->abort();
}

void Widget::signatureFinished()
{
    stallTimer.stop();
    QByteArray signature;
    if (replySucceeded(signatureReply))
        signature = signatureReply->read(signatureBytes + 1);
    signatureReply->deleteLater();
    signatureReply = nullptr;
    if (!verifyFileSignature(partPath, signature, installerPublicKey())) {
        qDebug() << "the installer's signature is missing or not valid";
        discardDownload();
        return;
    }
    installDownload();
}

void Widget::installDownload()
{
    const QString installer = downloadDir + QLatin1Char('/') + fileName;
    if (!replaceWithDownload(partPath, installer)
        || !QFile::setPermissions(installer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        qDebug() << "could not store" << fileName;
        discardDownload();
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
        qDebug() << "the installer could not be started";
    QCoreApplication::exit(0);
}

void Widget::discardDownload()
{
    QFile::remove(partPath);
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
