#include "WebMemoryRelease.h"
#include "DebugLog.h"

#include <QDebug>
#include <QTimer>
#include <QWebSettings>

WebMemoryRelease::WebMemoryRelease(QObject *parent)
    : WebMemoryRelease(&QWebSettings::clearMemoryCaches, defaultItemsBeforeRelease, defaultQuietMs, parent)
{
}

WebMemoryRelease::WebMemoryRelease(Release release, int itemsBeforeRelease, int quietMs, QObject *parent)
    : QObject(parent)
    , m_release(std::move(release))
    , m_itemsBeforeRelease(itemsBeforeRelease)
    , m_quiet(new QTimer(this))
{
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(quietMs);
    connect(m_quiet, &QTimer::timeout, this, &WebMemoryRelease::release);
}

void WebMemoryRelease::itemRouted()
{
    if (++m_itemsSinceRelease >= m_itemsBeforeRelease)
        m_quiet->start(); // again with every item: the release waits for a quiet feed
}

void WebMemoryRelease::release()
{
    qCDebug(ulqDebug) << "web engine memory released after" << m_itemsSinceRelease << "items";
    m_itemsSinceRelease = 0;
    m_release();
}
