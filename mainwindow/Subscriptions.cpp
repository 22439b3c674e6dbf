/*
 * Converts subscriptions between the server's JSON, the stored texts and Qt containers, keeping no
 * state between calls. Source keys tie the data together: a name list gives the order, and the
 * entries with a matching "source" give the content. Unreadable input does not stop the caller: it
 * yields an empty result, or a failure with its reason.
 */
#include "Subscriptions.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace Subscriptions {

Loaded parseLoadReply(const QByteArray &body)
{
    Loaded loaded;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        loaded.failure = QStringLiteral("reply is not a JSON object");
        return loaded;
    }
    const QJsonValue rows = document.object().value(QStringLiteral("dbres"));
    if (!rows.isArray()) {
        loaded.failure = QStringLiteral("reply has no \"dbres\" array");
        return loaded;
    }
    // Set before the rows are read, so an empty "dbres" is a valid reply with no subscriptions.
    loaded.ok = true;
    for (const QJsonValue &row : rows.toArray()) {
        // "user_order" holds JSON as text inside the JSON reply, hence the second parse; a value
        // that is not a string becomes empty text and the row is skipped.
        const QJsonDocument order = QJsonDocument::fromJson(
            row.toObject().value(QStringLiteral("user_order")).toString().toUtf8());
        if (!order.isArray())
            continue;
        for (const QJsonValue &entry : order.array()) {
            const QJsonObject object = entry.toObject();
            const QString source = object.value(QStringLiteral("source")).toString();
            if (source.isEmpty())
                continue;
            // Entries a, b, a give the names a, b, and for a the second entry: insert() replaces,
            // while the name list keeps the first position.
            loaded.objects.insert(source, object);
            if (!loaded.names.contains(source))
                loaded.names << source;
        }
    }
    return loaded;
}

Local fromStore(const QString &subscribeSetting, const QString &subscribeName)
{
    Local local;
    // Null and empty differ here: an empty setting goes on, parses to no sources and still lets
    // the names be read.
    if (subscribeSetting.isNull())
        return local;
    local.sources = QJsonDocument::fromJson(subscribeSetting.toUtf8()).object();
    // Splitting an empty text would give one empty name instead of none.
    if (!subscribeName.isEmpty())
        local.names = subscribeName.split(QLatin1Char(';'));
    return local;
}

QString storedSetting(const QJsonObject &sources)
{
    return QString::fromUtf8(QJsonDocument(sources).toJson(QJsonDocument::Indented));
}

QString storedNames(const QStringList &names)
{
    // An empty text, not a null one: the key is written, so the names read back as none.
    return names.isEmpty() ? QStringLiteral("") : names.join(QLatin1Char(';'));
}

QJsonObject sourceObject(const QString &image, int lang, const QString &source, const QString &title)
{
    // QJsonObject keeps its keys sorted, which is the order the server expects.
    return QJsonObject{{QStringLiteral("image"), image},
                       {QStringLiteral("lang"), lang},
                       {QStringLiteral("source"), source},
                       {QStringLiteral("title"), title}};
}

QJsonArray saveSources(const QStringList &names, const QList<QList<QJsonObject>> &areas,
                       const QHash<QString, QJsonObject> &lastLoaded)
{
    QJsonArray sources;
    for (const QString &name : names) {
        bool listed = false;
        for (const QList<QJsonObject> &area : areas) {
            for (const QJsonObject &entry : area) {
                // The search does not stop at a match, so a key listed in two areas is sent twice.
                if (entry.value(QStringLiteral("source")).toString() == name) {
                    sources.append(entry);
                    listed = true;
                }
            }
        }
        // Panels load per language on demand; a subscription the user cannot see now stays.
        if (!listed && lastLoaded.contains(name))
            sources.append(lastLoaded.value(name));
    }
    return sources;
}

QByteArray saveBody(int userId, const QJsonArray &sources)
{
    // The array goes in as a string, not as nested JSON, and the id as text: user 42 with no
    // sources gives {"subscribe":"[]","userid":"42"}.
    const QJsonObject body{
        {QStringLiteral("subscribe"), QString::fromUtf8(QJsonDocument(sources).toJson(QJsonDocument::Compact))},
        {QStringLiteral("userid"), QString::number(userId)}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

bool saveAccepted(const QByteArray &body, QString *why)
{
    const auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return fail(QStringLiteral("answer is not a JSON object"));
    const QJsonObject answer = document.object();
    for (const QString &key : {QStringLiteral("result"), QStringLiteral("success")}) {
        const QJsonValue value = answer.value(key);
        // toString() gives empty text for a number or a bool, so each type needs its own test;
        // {"result":0,"success":1} passes on the second key.
        if ((value.isDouble() && value.toDouble() == 1) || value.toString() == QLatin1String("1")
            || (value.isBool() && value.toBool()))
            return true;
    }
    return fail(QStringLiteral("answer is no success: ") + QString::fromUtf8(document.toJson(QJsonDocument::Compact)).left(200));
}

} // namespace Subscriptions
