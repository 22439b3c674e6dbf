#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// One expert of the service: a news source with its title, pictures, column page, covered
// categories and language. A value, copied freely.
struct SubscribeItem
{
    int index = 0;       // place in the replies that delivered it; restores the server's order
    QString source;      // the expert's source key
    QString title;
    QString imageMinUrl; // the small picture, shown on the tile
    QString imageUrl;    // the large picture, sent with the stored subscriptions
    QString pageUrl;     // the expert's column page
    QString subdefault;  // > 0 recommended block, "0" expert-scroll block
    QString flag;        // the news-category numbers the expert covers, as text
    int lnumber = 0;     // the expert's language number, 0 to 12
    QString sub;         // "1": subscribed by default on the first start
};

// Reading the expert list of one language area and the rules the grids apply to the subscription
// list. Plain functions, so that the rules are tested without windows or network.
namespace ExpertList {

// The expert's column page. The source key is percent-encoded (a key may hold "&"); the language
// query is entry lnumber of the comma-separated languageQueries with "&" for its leading "?".
QString pageUrl(const QString &newsServerBase, const QString &source, int lnumber, const QString &lnumberText,
                const QString &languageQueries);

struct ReadResult
{
    bool ok = false; // the body is a JSON object (a missing or odd "dbres" still counts as read)
    QString error;   // why not
};

// Reads a "/news/expertsort" reply into itemMap (keyed by source; an existing key is replaced).
// Rows without "subdefault" are dropped but still counted for the index, which continues from the
// number of experts itemMap held before. Fields are taken as text as the service's pages see them.
ReadResult readReply(const QByteArray &body, const QString &newsServerBase, const QString &languageQueries,
                     QMap<QString, SubscribeItem> &itemMap);

// The items of itemMap in the server's order (by index, stable).
QList<SubscribeItem> itemsInOrder(const QMap<QString, SubscribeItem> &itemMap);

// The subscription list after ticking key: the key first unless already listed; empty entries
// (as older lists may hold) stay where they are, and none is added.
QStringList withTicked(const QStringList &names, const QString &key);
// The list after unticking key: its first occurrence removed.
QStringList withUnticked(const QStringList &names, const QString &key);
// The list with the key at from moved to to (the keys between shift by one); unchanged when either
// position is outside the list.
QStringList withMoved(const QStringList &names, int from, int to);

} // namespace ExpertList
