#pragma once

#include <QObject>

#include <functional>

class QTimer;

// Gives the web engine's memory back once a run of pushed items is over.
//
// Every item becomes script calls on the pages; the engine keeps their compiled code, garbage
// and freed blocks long after, so memory stays well above what the pages need (about a fifth
// more after 10,000 items). Once `itemsBeforeRelease` items have been routed since the last
// release and the feed has then been quiet for `quietMs`, the engine's caches are cleared
// (compiled code, garbage, unused resources, free blocks), once. While items keep coming the
// engine reuses that memory, so releasing between them would only cost time; and nothing runs
// while no items come.
class WebMemoryRelease : public QObject
{
    Q_OBJECT

public:
    using Release = std::function<void()>;

    static constexpr int defaultItemsBeforeRelease = 500;
    static constexpr int defaultQuietMs = 10000;

    // Clears the process's web engine caches.
    explicit WebMemoryRelease(QObject *parent = nullptr);
    WebMemoryRelease(Release release, int itemsBeforeRelease, int quietMs, QObject *parent = nullptr);

    // One pushed item was routed to the pages.
    void itemRouted();

private:
    void release();

    Release m_release;
    int m_itemsBeforeRelease;
    int m_itemsSinceRelease = 0;
    QTimer *m_quiet;
};
