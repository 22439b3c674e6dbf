#pragma once

#include <QString>
#include <QUrl>

// Whether a page comes from the news web server: same scheme, host and port as the base URL.
// Only such pages get a bridge object to native code.
bool isNewsServerPage(const QUrl &pageUrl, const QString &newsServerBase);
