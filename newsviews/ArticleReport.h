#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVector>

// The report of an article to the account server: what is sent and how the reply is read.
namespace ArticleReport {

// The id as the report's "newsid": its digits as a 64-bit integer, written as digits (a JSON
// double would round ids above 2^53); "0" for an id that is no such integer.
QString newsIdNumber(const QString &newsId);

// {"newsid":<number>,"reportarray":"<eight 0/1 as compact JSON>"}, in this order. reasons holds
// the eight boxes in form order; missing ones count as unchecked.
QByteArray reportJson(const QString &newsId, const QVector<bool> &reasons);

// accountServer + "/articlereport?report=" + the report, percent-encoded.
QUrl requestUrl(const QString &accountServer, const QString &newsId, const QVector<bool> &reasons);

// The server took the report: the reply is a JSON object whose "success" is the number 1.
bool accepted(const QByteArray &replyBody);

} // namespace ArticleReport
