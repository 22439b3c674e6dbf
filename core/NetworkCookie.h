#pragma once

#include <QList>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QUrl>

// A cookie jar with the standard rules that code outside the jar can read and fill: one per web
// view, so the views do not share cookies.
class NetworkCookie : public QNetworkCookieJar
{
    Q_OBJECT
public:
    explicit NetworkCookie(QObject *parent = nullptr);

    QList<QNetworkCookie> getAllCookies();
    // Stores the cookies as if a reply from url had set them (domain and path default to url's).
    void setCookies(QList<QNetworkCookie> cookies, QUrl url);
};

// The cookie by which the news web server's pages learn the time-zone value (an offset from
// UTC+8 in hours, "-7"); the server reads it under the name "setLanguage".
QNetworkCookie timeZoneCookie(const QString &timeZone);
