/*
 * Forwards to QNetworkCookieJar: allCookies() is protected there, and setCookiesFromUrl() may
 * reject cookies whose domain does not fit the URL.
 */
#include "NetworkCookie.h"

NetworkCookie::NetworkCookie(QObject *parent)
    : QNetworkCookieJar(parent)
{
}

QList<QNetworkCookie> NetworkCookie::getAllCookies()
{
    return allCookies();
}

void NetworkCookie::setCookies(QList<QNetworkCookie> cookies, QUrl url)
{
    setCookiesFromUrl(cookies, url);
}

QNetworkCookie timeZoneCookie(const QString &timeZone)
{
    return QNetworkCookie(QByteArrayLiteral("setLanguage"), timeZone.toUtf8());
}
