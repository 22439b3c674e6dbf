/*
 * Compares pages and links by their URLs alone. A page belongs to a server when scheme, host and
 * port all agree, while a link stays in the program on its host alone, so another port or a change
 * between http and https does not send it to the system browser.
 */
#include "PageOrigin.h"

bool isNewsServerPage(const QUrl &pageUrl, const QString &newsServerBase)
{
    const QUrl base(newsServerBase);
    if (!pageUrl.isValid() || !base.isValid() || base.host().isEmpty())
        return false;
    const QString scheme = pageUrl.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    // A port left out counts as the scheme's default: an https URL without a port matches a base
    // that spells out 443.
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    return scheme == base.scheme().toLower()
        && pageUrl.host().compare(base.host(), Qt::CaseInsensitive) == 0
        && pageUrl.port(defaultPort) == base.port(defaultPort);
}

bool isServicePage(const QUrl &pageUrl, const QString &newsServerBase, const QString &contributionServer)
{
    return isNewsServerPage(pageUrl, newsServerBase) || isNewsServerPage(pageUrl, contributionServer);
}

LinkTarget linkTarget(const QUrl &link, const QUrl &shownPageUrl)
{
    const QString scheme = link.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return LinkTarget::Dropped;
    const QString host = link.host(QUrl::FullyDecoded);
    if (!host.isEmpty() && host == shownPageUrl.host(QUrl::FullyDecoded))
        return LinkTarget::SameHost;
    return LinkTarget::SystemBrowser;
}
