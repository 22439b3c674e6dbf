#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

// An ordinary item of the house source as the push server sends one: the routing keys, the id
// and language an article request takes, and the service's time (UTC+8, as its pages read it).
inline QJsonObject pushedItem(const QString &title, double id, const QString &newsType = QStringLiteral("Forex"))
{
    return QJsonObject{{"ulq_news_type", newsType}, {"resource_webkey", "Talvero"}, {"id", id},
                       {"lang", 0}, {"importance", 0}, {"title", title},
                       {"time", QDateTime::currentDateTimeUtc().addSecs(8 * 3600).toString("yyyy-MM-dd hh:mm:ss")}};
}
