/*
 * Reads the service's expert lists into items and works out the subscription order and the grid
 * cells for them. A reply body passes through listRows() to readReply(), which fills the caller's
 * map by source key; itemsInOrder() then turns the map back into a list in the server's order. The
 * layout functions work on such lists and return cells, touching no widget. No state is kept
 * between calls: everything comes in as arguments.
 */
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
    // A number outside the list gives an empty query, and the address is then built without one.
    // An entry "?a=1" becomes "&a=1", because the address already has its "?".
    QString query = languageQueries.split(QLatin1Char(',')).value(lnumber);
    if (query.startsWith(QLatin1Char('?')))
        query[0] = QLatin1Char('&');
    return newsServerBase + QStringLiteral("/subscribe/index?resource_web=")
           + QString::fromLatin1(QUrl::toPercentEncoding(source)) + query + QStringLiteral("&lang=")
           + QString::fromLatin1(QUrl::toPercentEncoding(lnumberText));
}

QUrl expertPageUrl(const QString &pageUrl, const QString &userId)
{
    const QUrl url(pageUrl + QStringLiteral("&userId=") + QString::fromLatin1(QUrl::toPercentEncoding(userId)));
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

namespace {

// The body's "dbres" rows; result says whether the body is an object and whether it has rows.
QJsonArray listRows(const QByteArray &body, ReadResult &result)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (!document.isObject()) {
        result.error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                     : QStringLiteral("not a JSON object");
        return QJsonArray();
    }
    result.ok = true;
    // A missing "dbres" reads as an empty array, so the body still counts as read, with no rows.
    const QJsonValue rows = document.object().value(QLatin1String("dbres"));
    result.hasRows = rows.isArray();
    return rows.toArray();
}

} // namespace

ReadResult readReply(const QByteArray &body, const QString &newsServerBase, const QString &languageQueries,
                     QMap<QString, SubscribeItem> &itemMap, int maxItems)
{
    using JsonFieldText::memberText;
    ReadResult result;
    const QJsonArray rows = listRows(body, result);
    // Counted per row, dropped ones included: with 3 items in the map and a first row without
    // "subdefault", the second row gets index 4.
    int index = itemMap.size();
    for (const QJsonValue &row : rows) {
        const QString source = memberText(row, QStringLiteral("source"));
        result.sources << source;
        const QString lnumberText = memberText(row, QStringLiteral("lnumber"));
        const QString subdefault = memberText(row, QStringLiteral("subdefault"));
        // At the limit a source already in the map is still replaced, since that does not make the
        // map grow.
        if (!subdefault.isEmpty() && itemMap.size() >= maxItems && !itemMap.contains(source)) {
            ++result.leftOut;
        } else if (!subdefault.isEmpty()) {
            SubscribeItem item;
            item.index = index;
            item.lnumber = lnumberText.toInt();
            item.subdefault = subdefault;
            item.source = source;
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

ReadResult readSources(const QByteArray &body)
{
    ReadResult result;
    for (const QJsonValue &row : listRows(body, result))
        result.sources << JsonFieldText::memberText(row, QStringLiteral("source"));
    return result;
}

QList<SubscribeItem> itemsInOrder(const QMap<QString, SubscribeItem> &itemMap)
{
    // The values come in key order, so items with equal indexes end up sorted by source key.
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
    // Moving 0 to 2 turns a, b, c, d into b, c, a, d.
    result.move(from, to);
    return result;
}

int scrollLabelRow(int recommendedCount)
{
    // Row 0 is the heading's, and a part-filled row counts as a whole one: 3 tiles give row 2, 4
    // tiles give row 3, none gives row 1.
    return recommendedCount / 3 + 1 + (recommendedCount % 3 != 0 ? 1 : 0);
}

FirstLayout firstLayout(const QStringList &subdefaults)
{
    // Two passes, because the scroll block's first row is known only once all recommended experts
    // are counted.
    FirstLayout layout;
    layout.tiles.resize(subdefaults.size());
    for (int i = 0; i < subdefaults.size(); ++i) {
        if (subdefaults.at(i).toInt() > 0) {
            // The fifth recommended expert finds a count of 4 and goes to row 2, column 1.
            layout.tiles[i] = Cell{layout.recommendedCount / 3 + 1, layout.recommendedCount % 3};
            ++layout.recommendedCount;
        }
    }
    layout.scrollLabelRow = scrollLabelRow(layout.recommendedCount);
    for (int i = 0; i < subdefaults.size(); ++i) {
        if (subdefaults.at(i) == QLatin1String("0")) {
            // With 4 recommended experts the scroll heading is in row 3, and the fourth scroll
            // expert goes to row 3 + 1 + 1 = 5, column 0.
            layout.tiles[i] = Cell{layout.scrollLabelRow + 1 + layout.scrollCount / 3, layout.scrollCount % 3};
            ++layout.scrollCount;
        }
    }
    return layout;
}

bool matchesType(const QString &flag, int type)
{
    return type == 0 || flag.contains(QString::number(type));
}

QVector<QPair<int, Cell>> typeFilterLayout(const QStringList &areaKeys, const QStringList &tileKeys,
                                           const QList<SubscribeItem> &items, int recommendedCount, int type)
{
    QVector<QPair<int, Cell>> placed;
    // Taken from the whole block's count, not from the matches, so the heading keeps its row when
    // the filter leaves fewer recommended tiles.
    const int labelRow = scrollLabelRow(recommendedCount);
    int recommended = 0;
    int others = 0;
    for (const QString &key : areaKeys) {
        // The position serves for both lists, so tileKeys and items must run in the same order.
        const int tile = tileKeys.indexOf(key);
        if (tile < 0 || tile >= items.size())
            continue;
        const SubscribeItem &item = items.at(tile);
        Cell cell;
        if (matchesType(item.flag, type)) {
            if (item.subdefault.toInt() > 0 && recommendedCount >= recommended) {
                cell = Cell{recommended / 3 + 1, recommended % 3};
                ++recommended;
            } else {
                // Takes the other matching tiles too, also those whose subdefault text
                // firstLayout() leaves out.
                cell = Cell{labelRow + 1 + others / 3, others % 3};
                ++others;
            }
        }
        placed << qMakePair(tile, cell);
    }
    return placed;
}

} // namespace ExpertList
