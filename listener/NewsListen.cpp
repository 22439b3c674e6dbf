#include "NewsListen.h"
#include "DebugLog.h"
#include "ui_NewsListen.h"

#include "NewsListenLogic.h"
#include "SocketIOListenBridge.h"

#include "FreeHeap.h"
#include "Globals.h"
#include "HopTrace.h"
#include "LocalSockets.h"
#include "LocalSocketWriter.h"
#include "ServiceAddresses.h"
#include "Settings.h"
#include "UpdateDescription.h"
#include "PrivateFolder.h"
#include "ReceiveBuffers.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSecurityOrigin>
#include <QWebSettings>


static void initListenerResources()
{
    // The page and its scripts live in this static library.
    Q_INIT_RESOURCE(listener_web);
}

namespace {
// Two writes must never interleave on the socket.
QMutex socketWriteMutex;

void dropOversizedItem(qint64 itemBytes)
{
    qWarning().noquote() << QStringLiteral("pushed item of %1 bytes dropped, more than the %2 allowed")
                                .arg(itemBytes)
                                .arg(LocalSockets::maxNewsItemBytes);
}
} // namespace

NewsListen::NewsListen(QWidget *parent)
    : QWidget(parent), ui(new Ui::NewsListen)
{
    initListenerResources();
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("ulq_news"));

    QWebSettings *settings = QWebSettings::globalSettings();
    settings->setAttribute(QWebSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    settings->setAttribute(QWebSettings::DnsPrefetchEnabled, true);
    settings->setAttribute(QWebSettings::PrivateBrowsingEnabled, true);
    settings->setAttribute(QWebSettings::DeveloperExtrasEnabled, false);
    settings->setAttribute(QWebSettings::LocalStorageEnabled, true);
    settings->setThirdPartyCookiePolicy(QWebSettings::AllowThirdPartyWithExistingCookies);
    // The embedded page has to reach the push server.
    settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, true);

    // The only connection attempt: the main program serves the socket before it starts us.
    socket.connectToServer(localSocketPath(QStringLiteral("ulq_localsocket")), QIODevice::ReadWrite);
    connect(&socket, &QLocalSocket::disconnected, this, &NewsListen::mainProgramGone);
    m_memoryRelease = new QTimer(this);
    m_memoryRelease->setSingleShot(true);
    m_memoryRelease->setInterval(0);
    connect(m_memoryRelease, &QTimer::timeout, this, &NewsListen::releaseWebMemory);
    m_mainProgramWriter = new LocalSocketWriter(&socket, QStringLiteral("pushed items"),
                                                QStringLiteral("the main program"), LocalSockets::maxWaitingBytes, this);

    connect(ui->webView->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared,
            this, &NewsListen::addObjectToJs);
    connect(ui->webView, &QWebView::loadFinished, this, &NewsListen::startListen);

    language = Settings::shared().storedValues({Settings::Language});
}

NewsListen::~NewsListen()
{
    // A page still loading reports loadFinished while the view is torn down; by then ui is gone.
    disconnect(ui->webView, nullptr, this, nullptr);
    disconnect(ui->webView->page()->mainFrame(), nullptr, this, nullptr);
    delete ui;
}

void NewsListen::jsToQtFunc(QString text)
{
    HopTrace::mark("listen_in", text);
    const qint64 pushedBytes = pushedTextBytes(text);
    // What the page made of the push is garbage now, however it fares below.
    m_itemBytesSinceRelease += qMax<qint64>(pushedBytes, text.size());
    if (m_itemBytesSinceRelease >= itemBytesBeforeMemoryRelease && !m_memoryRelease->isActive())
        m_memoryRelease->start();
    // A new push connection (the page reconnects by itself) gets the bound within a second.
    if (!m_receiveBuffersBounded.isValid() || m_receiveBuffersBounded.hasExpired(1000)) {
        boundPushReceiveBuffer();
        m_receiveBuffersBounded.start();
    }

    // The bridge hands every push straight here: this is where text that is no news item stops,
    // and where an oversized item stops, before the main program, its pages, the ticker and the
    // popup would all have to take it. A push larger than the largest item goes before anything
    // reads it as an item.
    if (pushedBytes > LocalSockets::maxNewsItemBytes) {
        dropOversizedItem(pushedBytes);
        return;
    }
    const QByteArray message = newsMessageBytes(text);
    if (message.isEmpty()) {
        qWarning().noquote() << QStringLiteral("pushed text of %1 characters dropped: it holds no news item")
                                    .arg(text.size());
        return;
    }
    // Broken words take more bytes than they did.
    const int itemBytes = newsItemBytes(message);
    if (itemBytes > LocalSockets::maxNewsItemBytes) {
        dropOversizedItem(itemBytes);
        return;
    }
    qCDebug(ulqDebug).noquote() << removeCrLfPairs(text);
    // Not connected: the item is dropped, as nobody would read it. A main program that is
    // behind gets the newest items once it reads again; the oldest waiting give way.
    QMutexLocker locker(&socketWriteMutex);
    if (m_mainProgramWriter->write(message) == LocalSocketWriter::Result::Taken)
        HopTrace::mark("listen_out", message);
}

void NewsListen::releaseWebMemory()
{
    m_itemBytesSinceRelease = 0;
    // Outside the page's scripts: the engine drops compiled code, which it cannot while it runs.
    QWebSettings::clearMemoryCaches();
    returnFreeHeapToSystem();
}

qint64 NewsListen::bytesWaitingForMainProgram() const
{
    return m_mainProgramWriter->waitingBytes();
}

void NewsListen::addObjectToJs()
{
    QWebFrame *frame = ui->webView->page()->mainFrame();
    // Only the embedded listener page gets the bridge.
    if (frame->securityOrigin().scheme() != QLatin1String("qrc"))
        return;
    // The page can reach QObject's deleteLater() through the bridge; make a new one if it did.
    if (!bridge)
        bridge = new SocketIOListenBridge(this);
    frame->addToJavaScriptWindowObject(QStringLiteral("Socket_IOListen"), bridge);
}

void NewsListen::startListen(bool ok)
{
    Q_UNUSED(ok)
    QWebSettings::clearMemoryCaches();
    const int port = parseXmlForListenPort();
    if (port == -1)
        return;
    const QString host = ServiceAddresses::pushServerHost();
    m_pushServerPort = quint16(port);
    // The page resolves a host name itself; the bound needs the addresses it may connect to.
    if (QHostAddress(host).isNull()) {
        QHostInfo::lookupHost(host, this, [this](const QHostInfo &info) { m_pushServerAddresses = info.addresses(); });
    } else {
        m_pushServerAddresses = {QHostAddress(host)};
    }
    const QString script = listenStartScript(listenUrl(host, port));
    qCDebug(ulqDebug).noquote() << script;
    ui->webView->page()->mainFrame()->evaluateJavaScript(script);
    // The first connection, made and upgraded by the page's client within its first seconds, is
    // bounded before any item comes; later ones with their first item.
    for (int seconds : {2, 10})
        QTimer::singleShot(seconds * 1000, this, &NewsListen::boundPushReceiveBuffer);
}

void NewsListen::boundPushReceiveBuffer()
{
    // Only the push connection: the page's other connections, if any, are not the flood's road.
    if (!m_pushServerAddresses.isEmpty())
        limitReceiveBuffersOfConnectionsTo(m_pushServerAddresses, m_pushServerPort, pushReceiveBufferBytes);
}

QString NewsListen::returnCurrentTime()
{
    return currentTimeText();
}

int NewsListen::parseXmlForListenPort()
{
    // No private folder gives an empty path: read nothing rather than a description planted elsewhere.
    const QString path = updateDescriptionPath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "xml : open file error!";
        return -1;
    }
    const UpdateDescription description = parseUpdateDescription(&file);
    if (!description.parsed) {
        qWarning().noquote() << describeParseFailure(description) << path;
        return -1;
    }
    // Reseeded on every call, so each start of the listener may pick another port.
    QRandomGenerator random(quint32(QDateTime::currentDateTimeUtc().toSecsSinceEpoch()));
    // The language the main program runs in: a missing or unknown value means the default one.
    const QString languageIndex = QString::number(languageRow(language.value(0)));
    const QList<int> ports = pushPorts(description, languageIndex);
    if (ports.isEmpty()) {
        qWarning() << "nodejs has no port!";
        return -1;
    }
    return chooseListenPort(ports, random.generate());
}
