#pragma once

#include <QByteArray>
#include <QtGlobal>

// A long run of bytes that holds no word of either local socket, only their beginnings, followed
// by a few good messages: read piece by piece, so that a test can feed a reader 100 MiB without
// holding them. The pieces of words sit where reads of most sizes cut them.
class JunkStream
{
public:
    JunkStream(qint64 junkBytes, QByteArray after, int longestRead)
        : m_junkBytes(junkBytes)
        , m_after(std::move(after))
    {
        while (m_repeated.size() < longestRead + unit().size())
            m_repeated += unit();
    }

    static QByteArray unit()
    {
        return QByteArrayLiteral("junk __popup_mor _ cookieChanged positionChanged \xe6\xb2\xb9 __ulq_get_new");
    }

    qint64 size() const { return m_junkBytes + m_after.size(); }
    qint64 junkBytes() const { return m_junkBytes; }

    // The bytes from `at`, at most `length` of them.
    QByteArray read(qint64 at, int length) const
    {
        QByteArray piece;
        if (at < m_junkBytes) {
            const int fromJunk = int(qMin<qint64>(length, m_junkBytes - at));
            piece = m_repeated.mid(int(at % unit().size()), fromJunk);
        }
        const qint64 afterAt = at + piece.size() - m_junkBytes;
        if (piece.size() < length && afterAt < m_after.size())
            piece += m_after.mid(int(afterAt), length - piece.size());
        return piece;
    }

private:
    qint64 m_junkBytes;
    QByteArray m_after;
    QByteArray m_repeated; // whole units, longer than any read
};
