#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>

#include <functional>

class QWebView;

// Keeps a view that receives pushed news on its page of the news web server.
//
// A redirect, a refresh or a form can take such a view to another origin; that page must not
// receive the user's news nor any other call meant for the service's page. Page functions are
// therefore called through evaluate(), which runs them only while the frame shows a page of the
// news web server. A view that loads a page of another origin is taken back to its page, at most
// maxReturnsInARow times before it shows the server's page again (a page that always leads away
// must not keep the view loading); after that it stays until its page is loaded again (the view's
// retry does so after a pause, and so does the user's next choice of the view).
class NewsPageKeeper : public QObject
{
    Q_OBJECT

public:
    using PageUrl = std::function<QUrl()>; // the view's page, as the current language has it
    static constexpr int maxReturnsInARow = 4;

    // A child of view; name says which view in the log.
    NewsPageKeeper(QWebView *view, const QString &name, PageUrl pageUrl);

    bool showsNewsServerPage() const;

    // Runs script only while the view shows a page of the news web server and returns its
    // result; otherwise nothing runs and the result is an invalid value.
    QVariant evaluate(const QString &script) const;

private:
    void onLoadFinished(bool ok);

    QWebView *m_view;
    QString m_name;
    PageUrl m_pageUrl;
    int m_returns = 0;
};
