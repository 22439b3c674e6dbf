/*
 * Prepares what the listener sends and what starts its page: pushed text becomes a marked message
 * for the main program, and a host and port become the script call. NewsListen measures the raw
 * text with pushedTextBytes first, then frames it with newsMessageBytes and measures that result
 * with newsItemBytes, since reading the text as an item can lengthen it. No state is kept between
 * calls.
 */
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

qint64 pushedTextBytes(const QString &pushedText)
{
    const QChar *text = pushedText.constData();
    const int size = pushedText.size();
    qint64 bytes = 0;
    for (int i = 0; i < size; ++i) {
        const ushort c = text[i].unicode();
        // removeCrLfPairs drops the pair, so it counts nothing, while a CR alone counts as one
        // byte: "a\r\nb\r" gives 3.
        if (c == '\r' && i + 1 < size && text[i + 1] == QLatin1Char('\n')) {
            ++i;
        } else if (c < 0x80) {
            bytes += 1;
        } else if (c < 0x800) {
            bytes += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            bytes += 4;
            ++i;
        } else if (QChar::isSurrogate(c)) {
            bytes += 1; // a lone half of a pair is written as "?"
        } else {
            bytes += 3;
        }
    }
    return bytes;
}

int chooseListenPort(const QList<int> &ports, quint32 randomValue)
{
    if (ports.isEmpty())
        return -1;
    // The unsigned remainder stays inside the list: 7 with 3 ports picks index 1.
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
