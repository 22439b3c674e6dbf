/*
 * Builds the address of the ticker's seed request and unpacks the reply into item strings. Both
 * directions nest JSON text inside JSON: the query carries its lists as strings, and each returned
 * item is itself a string left for the caller to parse.
 */
#include "ToolNewsRequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QUrl toolNewsUrl(const QString &accountServer, const QString &subscriptionJson,
                 const QString &newsTypesJson, int lang)
{
    // QJsonObject keeps its keys sorted, which is the order the server expects.
    const QJsonObject sources = QJsonDocument::fromJson(subscriptionJson.toUtf8()).object();
    // Only the keys count: {"b":1,"a":2} becomes ["a","b"]. Text that is not a JSON object gives
    // an empty list, not an error.
    const QJsonArray experts = QJsonArray::fromStringList(sources.keys());

    QJsonObject subscribe;
    subscribe.insert(QStringLiteral("experts"),
                     QString::fromUtf8(QJsonDocument(experts).toJson(QJsonDocument::Compact)));
    subscribe.insert(QStringLiteral("lang"), lang);
    subscribe.insert(QStringLiteral("newstype"), newsTypesJson);
    const QByteArray query = QJsonDocument(subscribe).toJson(QJsonDocument::Compact);

    QString base = accountServer;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // Percent-encoding leaves pure ASCII, so fromLatin1 loses nothing.
    return QUrl(base + QStringLiteral("/gettoolnews?subscribe=")
                    + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(query))),
                QUrl::StrictMode);
}

bool parseToolNewsReply(const QByteArray &body, QStringList *items, QString *error)
{
    items->clear();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not JSON (%1 at %2)").arg(parseError.errorString()).arg(parseError.offset);
        return false;
    }
    // A body that is an array yields an empty object here, so it fails the check below.
    const QJsonValue rows = document.object().value(QLatin1String("dbres"));
    if (!document.isObject() || !rows.isArray()) {
        *error = QStringLiteral("no \"dbres\" array");
        return false;
    }
    for (const QJsonValue &row : rows.toArray()) {
        const QJsonValue json = row.toObject().value(QLatin1String("json"));
        // Elements without a "json" string are skipped, so success can still mean an empty list.
        if (json.isString())
            items->append(json.toString());
    }
    return true;
}
