#include "WebMemoryRelease.h"
#include "DebugLog.h"
#include "FreeHeap.h"

#include <QDebug>
#include <QEvent>
#include <QTimer>
#include <QWebSettings>

namespace {

void releaseProcessMemory()
{
    QWebSettings::clearMemoryCaches();
    // What the engine and the rebuilt forms freed is mostly whole pages of the heap.
    returnFreeHeapToSystem();
}

} // namespace

WebMemoryRelease::WebMemoryRelease(QObject *parent)
    : WebMemoryRelease(&releaseProcessMemory, defaultItemsBeforeRelease, defaultQuietMs, parent)
{
}

WebMemoryRelease::WebMemoryRelease(Release release, int itemsBeforeRelease, int quietMs, QObject *parent,
                                   int switchQuietMs, qint64 bytesBeforeRelease)
    : QObject(parent)
    , m_release(std::move(release))
    , m_itemsBeforeRelease(itemsBeforeRelease)
    , m_bytesBeforeRelease(bytesBeforeRelease)
    , m_quiet(new QTimer(this))
    , m_afterSwitch(new QTimer(this))
{
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(quietMs);
    connect(m_quiet, &QTimer::timeout, this, &WebMemoryRelease::release);
    m_afterSwitch->setSingleShot(true);
    m_afterSwitch->setInterval(switchQuietMs);
    connect(m_afterSwitch, &QTimer::timeout, this, &WebMemoryRelease::release);
    if (parent)
        parent->installEventFilter(this);
}

void WebMemoryRelease::languageChanged()
{
    m_afterSwitch->start(); // again with every catalogue: one release after the last
}

bool WebMemoryRelease::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::LanguageChange)
        languageChanged();
    return QObject::eventFilter(watched, event);
}

void WebMemoryRelease::itemRouted(qint64 itemBytes)
{
    ++m_itemsSinceRelease;
    m_bytesSinceRelease += itemBytes;
    if (m_itemsSinceRelease >= m_itemsBeforeRelease || m_bytesSinceRelease >= m_bytesBeforeRelease)
        m_quiet->start(); // again with every item: the release waits for a quiet feed
}

void WebMemoryRelease::release()
{
    qCDebug(ulqDebug) << "web engine memory released after" << m_itemsSinceRelease << "items of"
                      << m_bytesSinceRelease << "bytes";
    m_itemsSinceRelease = 0;
    m_bytesSinceRelease = 0;
    // One release serves both reasons.
    m_quiet->stop();
    m_afterSwitch->stop();
    m_release();
}
