/*
 * Reads a Qt translation catalogue into a flat list of messages and offers two checks on plain
 * strings. The reader walks the XML as a stream and carries the current context along, so a
 * message is stored together with its context and path.
 */
#include "TsCatalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

TsRead readTsFile(const QString &path)
{
    TsRead result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("context")) {
            context.clear();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TsMessage();
            message.context = context;
            message.file = path;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // Without this flag a child element, such as a plural form, would raise a read error.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // The message is stored here, so source and comment have to come before the
            // translation in the file.
            result.messages.append(message);
        }
    }
    if (xml.hasError())
        result.error = xml.errorString();
    return result;
}

QStringList placeholdersOf(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d{1,2})"));
    QStringList found;
    auto it = marker.globalMatch(text);
    while (it.hasNext()) {
        const QString one = it.next().captured(0);
        if (!found.contains(one))
            found.append(one);
    }
    // Sorted as text, so "%10" stands before "%2"; comparing two lists needs only the same order
    // in both.
    found.sort();
    return found;
}

bool holdsChinese(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    }
    return false;
}
