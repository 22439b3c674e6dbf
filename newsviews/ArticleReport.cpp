/*
 * Turns an article id and the ticked reasons into a request address that carries the report as
 * JSON, and judges the answer. requestUrl calls reportJson, which calls newsIdNumber; accepted
 * stands apart, and no state is kept between calls.
 */
#include "ArticleReport.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace ArticleReport {

QString newsIdNumber(const QString &newsId)
{
    bool ok = false;
    const qint64 number = newsId.toLongLong(&ok);
    // Writing the parsed number back also normalises it: "007" becomes 7, since JSON forbids
    // leading zeros.
    return ok ? QString::number(number) : QStringLiteral("0");
}

QByteArray reportJson(const QString &newsId, const QVector<bool> &reasons)
{
    QByteArray boxes = "[";
    for (int i = 0; i < 8; ++i) {
        if (i > 0)
            boxes += ',';
        // value() gives false past the end, so {true, false} becomes [1,0,0,0,0,0,0,0].
        boxes += reasons.value(i) ? '1' : '0';
    }
    boxes += ']';
    // The box list holds only digits, commas and brackets: nothing to escape in the string.
    return "{\"newsid\":" + newsIdNumber(newsId).toLatin1() + ",\"reportarray\":\"" + boxes + "\"}";
}

QUrl requestUrl(const QString &accountServer, const QString &newsId, const QVector<bool> &reasons)
{
    return QUrl(accountServer + QStringLiteral("/articlereport?report=")
                + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(reportJson(newsId, reasons)))));
}

bool accepted(const QByteArray &replyBody)
{
    const QJsonDocument document = QJsonDocument::fromJson(replyBody);
    if (!document.isObject())
        return false;
    const QJsonValue success = document.object().value(QLatin1String("success"));
    // A JSON true or the string "1" is refused.
    return success.isDouble() && success.toDouble() == 1.0;
}

} // namespace ArticleReport
