#include "NewsListenLogic.h"

#include "LocalSockets.h"
#include "ScriptLiteral.h"

#include <QDateTime>

QByteArray newsMessageBytes(const QString &pushedText)
{
    const SafeNewsItem item = safeNewsItem(removeCrLfPairs(pushedText));
    return item.isItem ? LocalSockets::newsMarker + item.text.toUtf8() : QByteArray();
}

int newsItemBytes(const QByteArray &message)
{
    return message.size() - LocalSockets::newsMarker.size();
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

QString listenStartScript(const QString &url)
{
    return QStringLiteral("socketIOListenStart(") + ScriptLiteral::quoted(url, ScriptLiteral::Quote::Double) + QStringLiteral(");");
}

QString currentTimeText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}
