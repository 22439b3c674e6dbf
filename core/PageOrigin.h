#pragma once

#include <QString>
#include <QUrl>

// Whether a page comes from the news web server: same scheme, host and port as the base URL.
// Only such pages get a bridge object to native code.
bool isNewsServerPage(const QUrl &pageUrl, const QString &newsServerBase);

// Whether a page comes from one of the service's own servers whose pages the main window's
// bridge object is offered to: the news web server or the contribution server (same scheme,
// host and port as either base). No other origin.
bool isServicePage(const QUrl &pageUrl, const QString &newsServerBase, const QString &contributionServer);

// Where a link that a page hands back goes.
enum class LinkTarget {
    SameHost,      // the host of the page that shows the link: loaded in a view of the program
    SystemBrowser, // another host
    Dropped,       // not http or https: neither a view nor the system browser opens it
};
// An empty host is never the shown page's host.
LinkTarget linkTarget(const QUrl &link, const QUrl &shownPageUrl);
