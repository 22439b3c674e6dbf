#pragma once

#include "PageOrigin.h"

#include <QString>
#include <QUrl>

#include <functional>

// Addresses of the news web server's pages as the main window loads them, and the rules that
// recognise a page by its address. Loads and comparisons use the same builders and compare
// QUrls, so a page is recognised whatever case the -host option used and however a query value
// is encoded.
namespace NewsServerPages {

// newsServerBaseUrl + path + languageQuery.
QUrl pageUrl(const QString &path);
// pageUrl(path) as it is at each call, for views that reload their page after a language switch.
std::function<QUrl()> currentPageUrl(const char *path);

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

// An article: articleUrlBase ("/minipage/pagetext?id=" on the news web server) + the news id +
// "&email=" + the e-mail + "&lang=" + the language + languageQueryAmp. The three values are
// percent-encoded, so an id cannot add query values of its own.
QUrl articleUrl(const QUrl &articleUrlBase, const QString &newsId, const QString &email, const QString &language);

// An expert's page as the article window loads it: the page address + "&userId=" + the user id,
// percent-encoded. Empty unless the page address is http or https.
QUrl expertPageUrl(const QString &pageUrl, const QString &userId);

} // namespace NewsServerPages
