#pragma once

#include <QString>
#include <QUrl>

// Addresses of the news web server's pages as the main window loads them, and the rules that
// recognise a page by its address. Loads and comparisons use the same builders and compare
// QUrls, so a page is recognised whatever case the -host option used and however a query value
// is encoded.
namespace NewsServerPages {

// newsServerBaseUrl + path + languageQuery.
QUrl pageUrl(const QString &path);

// A user's favourites: "/Expresslive/collect?email=" + the e-mail, percent-encoded (so "a+b@x.org"
// reaches the server as itself), + languageQueryAmp.
QUrl favouritesUrl(const QString &email);

// "/aboutus/professional?username=" + the user name, percent-encoded, + languageQueryAmp.
QUrl professionalUrl(const QString &userName);

// "/submission/contribute" + languageQuery on the contribution server.
QUrl contributionUrl();

// The name under which the other-page view saves its cookies after a load of viewUrl: one name
// per section page and one for the favourites of userEmail; empty for every other page (about
// us, contribution, professional page, followed links), which saves nothing.
QString otherPageCookieName(const QUrl &viewUrl, const QString &userEmail);

// Where a link that a page hands back goes.
enum class LinkTarget {
    OtherPageView, // the news web server's own host: loaded in the other-page view
    SystemBrowser, // another host
    Dropped,       // not http or https: neither a view nor the system browser opens it
};
// The news server's host is the live page's; an empty host is never it.
LinkTarget linkTarget(const QUrl &link, const QUrl &livePageUrl);

} // namespace NewsServerPages
