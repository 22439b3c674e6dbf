#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>
#include <QPair>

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

// An expert's page as a window loads it: the page address + "&userId=" + the user id,
// percent-encoded. Empty unless the page address is http or https.
QUrl expertPageUrl(const QString &pageUrl, const QString &userId);

// The most bytes of an expert list that are read; a longer reply is refused as a failed load.
constexpr qint64 maxListBytes = 1024 * 1024;
// The most experts a grid keeps of one list, and so the most tiles it builds: many times what an
// area has, every one of them reachable by scrolling and by the search, while a list of thousands
// neither takes the memory nor holds up the window (a tile costs a few kilobytes, its picture
// fetched only once it is scrolled into view). The rest of a longer list is left out, with a
// warning in the log.
constexpr int maxExpertsPerList = 300;

struct ReadResult
{
    bool ok = false;      // the body is a JSON object (a missing or odd "dbres" still counts as read)
    QString error;        // why not
    bool hasRows = false; // "dbres" is an array
    QStringList sources;  // the "source" text of every row, in the server's order
    int leftOut = 0;      // experts left out because the grid held maxItems already
};

// Reads a "/news/expertsort" reply into itemMap (keyed by source; an existing key is replaced).
// Rows without "subdefault" are dropped but still counted for the index, which continues from the
// number of experts itemMap held before. Fields are taken as text as the service's pages see them.
// New experts beyond maxItems in itemMap are left out.
ReadResult readReply(const QByteArray &body, const QString &newsServerBase, const QString &languageQueries,
                     QMap<QString, SubscribeItem> &itemMap, int maxItems = maxExpertsPerList);
// Reads only the rows' sources of a "/news/expertsort" reply (the area list).
ReadResult readSources(const QByteArray &body);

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

// A place in a grid of three columns; row -1: the tile is hidden (or, at the first build, left
// out of the layout).
struct Cell
{
    int row = -1;
    int column = 0;
    bool operator==(const Cell &other) const { return row == other.row && column == other.column; }
};

// The first build of a language grid: recommended experts (subdefault above 0) three a row below
// the recommended heading in row 0; the scroll heading in the first row below them; the experts
// with subdefault "0" three a row below it. Other subdefault texts are left out.
struct FirstLayout
{
    QVector<Cell> tiles; // one per item, in item order
    int recommendedCount = 0;
    int scrollCount = 0;
    int scrollLabelRow = 1;
};
FirstLayout firstLayout(const QStringList &subdefaults);

// The first row below the recommended block of recommendedCount tiles.
int scrollLabelRow(int recommendedCount);

// Whether an expert covering the categories in flag shows under category filter type: type 0 shows
// all; otherwise the type's decimal text anywhere in flag (so 1 also matches "10").
bool matchesType(const QString &flag, int type);

// The type filter of an area grid: its tiles laid out in the order of the area's keys, the
// matching ones placed (recommended ones in the recommended block), the others hidden. One entry
// per key that has a tile: (tile position in the grid, its cell).
QVector<QPair<int, Cell>> typeFilterLayout(const QStringList &areaKeys, const QStringList &tileKeys,
                                           const QList<SubscribeItem> &items, int recommendedCount, int type);

} // namespace ExpertList
