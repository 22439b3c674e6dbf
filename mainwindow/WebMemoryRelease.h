#pragma once

#include <QObject>

#include <functional>

class QTimer;

// Gives the web engine's memory back once a run of pushed items is over.
//
// Every item becomes script calls on the pages; the engine keeps their compiled code, garbage
// and freed blocks long after, so memory stays well above what the pages need (about a fifth
// more after 10,000 items). Once `itemsBeforeRelease` items, or `bytesBeforeRelease` bytes of
// item text, have been routed since the last release (a few hundred large items leave as much
// behind as thousands of ordinary ones) and the feed has then been quiet for `quietMs`, the
// engine's caches are cleared (compiled code, garbage, unused resources, free blocks), once. While items keep coming the
// engine reuses that memory, so releasing between them would only cost time; and nothing runs
// while no items come.
//
// A language switch reloads the pages and rebuilds the forms' texts, leaving the old pages'
// code and objects behind; `switchQuietMs` after the last new catalogue reaches the parent
// window (the switch's pages have loaded by then) the memory is released once as well.
class WebMemoryRelease : public QObject
{
    Q_OBJECT

public:
    using Release = std::function<void()>;

    static constexpr int defaultItemsBeforeRelease = 500;
    static constexpr qint64 defaultBytesBeforeRelease = 8 * 1024 * 1024;
    static constexpr int defaultQuietMs = 10000;
    static constexpr int defaultSwitchQuietMs = 3000;

    // Clears the process's web engine caches and gives the heap's free pages back.
    explicit WebMemoryRelease(QObject *parent = nullptr);
    WebMemoryRelease(Release release, int itemsBeforeRelease, int quietMs, QObject *parent = nullptr,
                     int switchQuietMs = defaultSwitchQuietMs, qint64 bytesBeforeRelease = defaultBytesBeforeRelease);

    // One pushed item of that many bytes of text was routed to the pages.
    void itemRouted(qint64 itemBytes = 0);
    // A new catalogue was installed (the parent's language-change events call it too).
    void languageChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void release();

    Release m_release;
    int m_itemsBeforeRelease;
    int m_itemsSinceRelease = 0;
    qint64 m_bytesBeforeRelease;
    qint64 m_bytesSinceRelease = 0;
    QTimer *m_quiet;
    QTimer *m_afterSwitch;
};
