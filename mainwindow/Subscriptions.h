#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The user's expert subscriptions as the account server and the settings store hold them. The
// main window owns the process-wide values; these functions only read and write the texts.
namespace Subscriptions {

// A reply of "/getexpertsubscribe". ok is false for a body that is not a JSON object or has no
// "dbres" array (failure says which); the sources are then empty. A row whose "user_order" is
// not a JSON array, or an entry without "source", adds nothing.
struct Loaded
{
    bool ok = false;
    QString failure;
    QStringList names;                    // each source key once, in the order first met
    QHash<QString, QJsonObject> objects;  // the last entry seen for each source key
};
Loaded parseLoadReply(const QByteArray &body);

// Logged out: the stored "subscribeSetting" (null when absent) and "subscribeName". An absent
// setting gives no sources and leaves the names unread; a setting that is not a JSON object
// gives no sources, but the names still count. Names keep their empty parts.
struct Local
{
    QJsonObject sources;
    QStringList names;
};
Local fromStore(const QString &subscribeSetting, const QString &subscribeName);
QString storedSetting(const QJsonObject &sources);  // indented JSON text
QString storedNames(const QStringList &names);      // joined by ";", empty for none

// One expert entry as the server keeps it: "image", "lang", "source", "title".
QJsonObject sourceObject(const QString &image, int lang, const QString &source, const QString &title);

// The entries a save sends: for each name in order, every entry of every area (in order) with
// that source key; a key that no area lists sends the entry last loaded for it, if any.
QJsonArray saveSources(const QStringList &names, const QList<QList<QJsonObject>> &areas,
                       const QHash<QString, QJsonObject> &lastLoaded);

// The compact body of "/expertsubscribe": {"subscribe": <the array as JSON text>, "userid": "<id>"}.
QByteArray saveBody(int userId, const QJsonArray &sources);

// Whether the answer to "/expertsubscribe" says the list was taken: a JSON object whose "result"
// or "success" is 1 (a number, the text "1" or true). Anything else (a refusal such as
// {"success":0}, a body that is not JSON) is no success; why says what it was.
bool saveAccepted(const QByteArray &body, QString *why = nullptr);

} // namespace Subscriptions
