#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

// The ticker's seed request to the account server: "/gettoolnews?subscribe=" and the
// compact JSON of {"experts": <JSON text of the sorted source keys>, "lang": <lang>,
// "newstype": <newsTypesJson as given>}, percent-encoded.
QUrl toolNewsUrl(const QString &accountServer, const QString &subscriptionJson,
                 const QString &newsTypesJson, int lang);

// The items of a "/gettoolnews" reply: the "json" string of every element of its
// "dbres" array, in element order. False, with the reason in *error, when the reply
// is not a JSON object with a "dbres" array.
bool parseToolNewsReply(const QByteArray &body, QStringList *items, QString *error);

