#include "PageRetry.h"

#include "PageOrigin.h"

#include <QDebug>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

int PageRetry::delayMs(int failuresInARow, const Delays &delays)
{
    qint64 delay = delays.firstMs;
    for (int i = 1; i < failuresInARow && delay < delays.maxMs; ++i)
        delay *= 2;
    return int(qMin<qint64>(delay, delays.maxMs));
}

PageRetry::PageRetry(QWebView *view, PageUrl pageUrl, StatePage statePage)
    : QObject(view)
    , m_view(view)
    , m_pageUrl(std::move(pageUrl))
    , m_statePage(std::move(statePage))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PageRetry::retry);
    QWebFrame *frame = view->page()->mainFrame();
    connect(frame, &QWebFrame::loadStarted, this, &PageRetry::onLoadStarted);
    connect(frame, &QWebFrame::loadFinished, this, &PageRetry::onLoadFinished);
}

void PageRetry::setDelays(const Delays &delays)
{
    m_delays = delays;
}

void PageRetry::onLoadStarted()
{
    if (m_settingState)
        return;
    ++m_loadsStarted;
    m_loading = true;
    m_showsState = false;
    m_timer.stop();
}

void PageRetry::onLoadFinished(bool ok)
{
    if (m_settingState)
        return;
    m_loading = false;
    // Judged once the event loop runs again: a load replaced by a new one reports its failure
    // before the new one starts, and a keeper may take the view back in its own handler.
    const int load = m_loadsStarted;
    QTimer::singleShot(0, this, [this, load, ok] {
        if (load == m_loadsStarted && !m_loading)
            judge(ok);
    });
}

void PageRetry::judge(bool ok)
{
    const QUrl page = m_pageUrl();
    const QUrl shown = m_view->page()->mainFrame()->url();
    if (ok && isNewsServerPage(shown, page.toString())) {
        m_failures = 0;
        return;
    }
    // A view blanked on purpose has nothing to come back to.
    if (ok && (shown.isEmpty() || shown == QUrl(QStringLiteral("about:blank"))))
        return;
    ++m_failures;
    const int delay = delayMs(m_failures, m_delays);
    qWarning().noquote() << "page" << page.path() << (ok ? "left for another origin" : "did not load")
                         << "- next try in" << delay / 1000.0 << "s";
    if (m_statePage) {
        m_settingState = true;
        m_view->setHtml(m_statePage());
        m_settingState = false;
        m_showsState = true;
    }
    m_timer.start(delay);
    if (m_showsState)
        emit stateShown();
}

void PageRetry::retry()
{
    m_view->load(m_pageUrl());
}
