#include "SubscribeItem.h"

#include "JsonFieldText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QUrl>

#include <algorithm>

namespace ExpertList {

QString pageUrl(const QString &newsServerBase, const QString &source, int lnumber, const QString &lnumberText,
                const QString &languageQueries)
{
    QString query = languageQueries.split(QLatin1Char(',')).value(lnumber);
    if (query.startsWith(QLatin1Char('?')))
        query[0] = QLatin1Char('&');
    return newsServerBase + QStringLiteral("/subscribe/index?resource_web=")
           + QString::fromLatin1(QUrl::toPercentEncoding(source)) + query + QStringLiteral("&lang=")
           + QString::fromLatin1(QUrl::toPercentEncoding(lnumberText));
}

ReadResult readReply(const QByteArray &body, const QString &newsServerBase, const QString &languageQueries,
                     QMap<QString, SubscribeItem> &itemMap)
{
    ReadResult result;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (!document.isObject()) {
        result.error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                     : QStringLiteral("not a JSON object");
        return result;
    }
    result.ok = true;
    const QJsonValue rows = document.object().value(QLatin1String("dbres"));
    if (!rows.isArray())
        return result;

    int index = itemMap.size();
    for (const QJsonValue &row : rows.toArray()) {
        using JsonFieldText::memberText;
        const QString lnumberText = memberText(row, QStringLiteral("lnumber"));
        const QString subdefault = memberText(row, QStringLiteral("subdefault"));
        if (!subdefault.isEmpty()) {
            SubscribeItem item;
            item.index = index;
            item.lnumber = lnumberText.toInt();
            item.subdefault = subdefault;
            item.source = memberText(row, QStringLiteral("source"));
            item.title = memberText(row, QStringLiteral("title"));
            item.imageMinUrl = newsServerBase + QLatin1Char('/') + memberText(row, QStringLiteral("image_min"));
            item.imageUrl = newsServerBase + QLatin1Char('/') + memberText(row, QStringLiteral("image"));
            item.flag = memberText(row, QStringLiteral("flag"));
            item.sub = memberText(row, QStringLiteral("sub"));
            item.pageUrl = pageUrl(newsServerBase, item.source, item.lnumber, lnumberText, languageQueries);
            itemMap.insert(item.source, item);
        }
        ++index;
    }
    return result;
}

QList<SubscribeItem> itemsInOrder(const QMap<QString, SubscribeItem> &itemMap)
{
    QList<SubscribeItem> items = itemMap.values();
    std::stable_sort(items.begin(), items.end(),
                     [](const SubscribeItem &a, const SubscribeItem &b) { return a.index < b.index; });
    return items;
}

QStringList withTicked(const QStringList &names, const QString &key)
{
    if (names.contains(key))
        return names;
    return QStringList{key} + names;
}

QStringList withUnticked(const QStringList &names, const QString &key)
{
    QStringList result = names;
    result.removeOne(key);
    return result;
}

QStringList withMoved(const QStringList &names, int from, int to)
{
    if (from < 0 || from >= names.size() || to < 0 || to >= names.size())
        return names;
    QStringList result = names;
    result.move(from, to);
    return result;
}

} // namespace ExpertList
