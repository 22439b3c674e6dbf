#include "NewsListenLogic.h"

#include "LocalSockets.h"

#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>

QByteArray newsMessageBytes(const QString &item)
{
    return LocalSockets::newsMarker + removeCrLfPairs(item).toUtf8();
}

QList<int> listenPortsFromDescription(const QDomDocument &description, const QString &languageIndex)
{
    QList<int> ports;
    const QDomElement root = description.documentElement();
    if (root.isNull())
        return ports;
    // elementsByTagName on the root searches its descendants only, never the root itself.
    const QDomNodeList elements = root.elementsByTagName(QStringLiteral("port") + languageIndex);
    for (int i = 0; i < elements.count(); ++i)
        ports.append(elements.at(i).toElement().text().toInt());
    return ports;
}

int chooseListenPort(const QList<int> &ports, quint32 randomValue)
{
    if (ports.isEmpty())
        return -1;
    return ports.at(int(randomValue % quint32(ports.size())));
}

QString listenUrl(const QString &pushServerHost, int port)
{
    return QStringLiteral("http://") + pushServerHost + QLatin1Char(':') + QString::number(port);
}

static QString javaScriptStringLiteral(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\'': out += QLatin1String("\\'"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case 0x2028: out += QLatin1String("\\u2028"); break;
        case 0x2029: out += QLatin1String("\\u2029"); break;
        default: out += c; break;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString listenStartScript(const QString &url)
{
    return QStringLiteral("socketIOListenStart(") + javaScriptStringLiteral(url) + QStringLiteral(");");
}

QString currentTimeText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}
