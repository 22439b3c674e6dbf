#include "NewsPageKeeper.h"

#include "Globals.h"
#include "PageOrigin.h"

#include <QDebug>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

NewsPageKeeper::NewsPageKeeper(QWebView *view, const QString &name, PageUrl pageUrl)
    : QObject(view)
    , m_view(view)
    , m_name(name)
    , m_pageUrl(std::move(pageUrl))
{
    connect(view->page()->mainFrame(), &QWebFrame::loadFinished, this, &NewsPageKeeper::onLoadFinished);
}

bool NewsPageKeeper::showsNewsServerPage() const
{
    return isNewsServerPage(m_view->page()->mainFrame()->url(), newsServerBaseUrl);
}

QVariant NewsPageKeeper::evaluate(const QString &script) const
{
    if (!showsNewsServerPage())
        return QVariant();
    return m_view->page()->mainFrame()->evaluateJavaScript(script);
}

void NewsPageKeeper::onLoadFinished(bool ok)
{
    // A failed load is left as it is (no page shows, nothing is called); only a page that was
    // loaded from elsewhere is taken back.
    if (!ok)
        return;
    if (showsNewsServerPage()) {
        m_returns = 0;
        return;
    }
    const QUrl url = m_view->page()->mainFrame()->url();
    if (url.isEmpty() || url == QUrl(QStringLiteral("about:blank")))
        return; // nothing shown yet
    // Only the origin: the rest of another site's address is none of the log's business.
    const QString origin = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
                               .toString();
    if (m_returns >= maxReturnsInARow) {
        qWarning().noquote() << m_name << "stays on" << origin << "after" << m_returns << "returns";
        return;
    }
    ++m_returns;
    qWarning().noquote() << m_name << "was taken to" << origin << "- back to its page";
    m_view->load(m_pageUrl());
}
