/*
 * Serialises with Qt's compact writer, then replaces the two separators in the finished text.
 */
#include "ScriptJson.h"

#include <QJsonDocument>

namespace ScriptJson {

static QString withSeparatorsEscaped(const QByteArray &json)
{
    QString text = QString::fromUtf8(json);
    text.replace(QChar(0x2028), QLatin1String("\\u2028"));
    text.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return text;
}

QString compact(const QJsonObject &object)
{
    return withSeparatorsEscaped(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString compact(const QJsonArray &array)
{
    return withSeparatorsEscaped(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace ScriptJson
