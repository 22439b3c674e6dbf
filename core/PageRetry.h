#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <functional>

class QWebView;

// Brings a view back to its page when a load of it fails. The page is loaded again after a
// back-off (a few seconds, doubling, at most a minute), for as long as it keeps failing, so a
// server that is down at start or goes away for a while is picked up again without a restart.
// Meanwhile the view shows a short state text instead of what the engine leaves there. A load
// that ends on a page of another origin counts as failed as well: a keeper's quick returns have
// a limit, these slow ones do not. A load that someone else starts in the view (a click, a
// language switch, a blanked view) takes over: a pending try is dropped.
class PageRetry : public QObject
{
    Q_OBJECT

public:
    using PageUrl = std::function<QUrl()>;      // the view's page, as the current language has it
    using StatePage = std::function<QString()>; // HTML shown while a try is pending

    struct Delays
    {
        int firstMs = 3000;
        int maxMs = 60000;
    };
    // The wait before the next try after `failuresInARow` failures (1 or more): first, doubling,
    // at most max.
    static int delayMs(int failuresInARow, const Delays &delays);

    // A child of view. Without a state page the view keeps what the engine left (for views that
    // are not in sight while they have no page).
    PageRetry(QWebView *view, PageUrl pageUrl, StatePage statePage = {});

    void setDelays(const Delays &delays);
    // A load runs in the view (started by anyone).
    bool isLoading() const { return m_loading; }
    bool retryPending() const { return m_timer.isActive(); }
    bool showsState() const { return m_showsState; }
    int failuresInARow() const { return m_failures; }

signals:
    // The state text stands in the view now, where the page should be.
    void stateShown();

private:
    void onLoadStarted();
    void onLoadFinished(bool ok);
    void judge(bool ok);
    void retry();

    QWebView *m_view;
    PageUrl m_pageUrl;
    StatePage m_statePage;
    Delays m_delays;
    QTimer m_timer;
    bool m_loading = false;
    bool m_settingState = false;
    bool m_showsState = false;
    int m_failures = 0;
    int m_loadsStarted = 0;
};
