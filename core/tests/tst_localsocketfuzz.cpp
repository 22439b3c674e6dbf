// Several clients write a long stream of valid, broken and mutated messages to the server at
// once, cut into writes of random sizes. The server must not crash or hang, and every
// well-formed pushed item must come out exactly once, in the order its client wrote it.
#include "LocalSocketServer.h"
#include "LocalSockets.h"
#include "PrivateFolder.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

const char serverName[] = "tst_ulq_fuzz_socket";
constexpr int clientCount = 4;
constexpr int messagesPerClient = 26000; // 104,000 in all

// Used both to plant words into mutated messages and to find the items whose marker a neighbour
// may hide.
const QList<QByteArray> &leadingWords()
{
    static const QList<QByteArray> words{"__ulq_get_news__", "__popup_started__", "__popup_more__", "__popup_content__"};
    return words;
}

// One message as a client means it; the socket writes cut the joined stream elsewhere. Chunks that
// keep the id -1 are not looked for at the other end.
struct Chunk
{
    QByteArray bytes;
    int id = -1; // >= 0: a well-formed item of this client
};

struct ClientPlan
{
    // "c0" to "c3", written into each well-formed item as its resource, so that the receiver can
    // tell the clients apart.
    QString key;
    QVector<Chunk> chunks;
    QVector<int> expectedIds; // must come out
    QVector<int> hiddenIds;   // a protocol word across the boundary may hide their marker
    // Filled for expected and hidden items alike, since a hidden one that comes out after all must
    // still have the right text.
    QHash<int, QString> expectedContent;
};

// Builds a client's whole stream from one seeded random source, so the same seed gives the same
// messages again. A draw added or removed anywhere shifts all later ones, and an old seed then no
// longer repeats its run.
class Generator
{
public:
    explicit Generator(quint32 seed)
        : m_random(seed)
    {
    }

    int below(int n) { return int(m_random.bounded(quint32(n))); }
    bool chance(int percent) { return below(100) < percent; }

    QByteArray text(int pieces)
    {
        // JSON string content: escapes, brackets, quotes, words of the protocol and multi-byte
        // characters, never the news marker itself.
        static const char *const parts[] = {"abc", "xyz", " ", "  ", "\xe6\xb2\xb9\xe4\xbb\xb7", "\xc3\xbc",
                                            "\xe2\x82\xac", "\\\"", "\\\\", "{", "}", "[", "]", "'", ",", ":",
                                            "__popup_more__", "__popup_content__1/en", "\\u2028",
                                            "\xe2\x80\xa8", "_", "__", "\\n", "0123456789"};
        // Each escape in the table is whole, so the pieces stay a valid JSON string in whatever
        // order they are joined.
        QByteArray out;
        for (int i = 0; i < pieces; ++i)
            out += parts[below(int(sizeof parts / sizeof *parts))];
        return out;
    }

    QByteArray space()
    {
        // Three of the seven entries are empty, so about 43 percent of the places get no white
        // space.
        static const char *const spaces[] = {"", "", "", " ", "\t", "  ", "\n"};
        return spaces[below(7)];
    }

    QByteArray wrap(const QByteArray &json)
    {
        static const char *const ends[][2] = {{"[", "]"}, {"(", ")"}, {"'", "'"}, {"\"", "\""}};
        const auto &pair = ends[below(4)];
        return QByteArray("__ulq_get_news__") + pair[0] + json + pair[1];
    }

    // The id is written without white space around it and with a comma after it, because the
    // receiver finds it by the exact text "id": and reads up to the next comma. The nested "n"
    // puts closing brackets in the middle of the object.
    QByteArray item(const QByteArray &type, const QByteArray &resource, int id, int textPieces)
    {
        QByteArray json = "{" + space() + "\"ulq_news_type\"" + space() + ":" + space() + "\"" + type + "\"," + space()
            + "\"resource_webkey\":\"" + resource + "\"," + "\"id\":" + QByteArray::number(id) + ","
            + "\"n\":[1,{\"x\":[]}]," + "\"t\":\"" + text(textPieces) + "\"" + space() + "}";
        return wrap(json);
    }

    QByteArray randomBytes(int size)
    {
        QByteArray out(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            out[i] = char(below(256));
        return out;
    }

    // Makes one to three changes to its own copy. It stops early once a cut has left nothing,
    // because each change needs a position inside the bytes.
    QByteArray mutate(QByteArray bytes)
    {
        const int changes = 1 + below(3);
        for (int i = 0; i < changes && !bytes.isEmpty(); ++i) {
            const int at = below(bytes.size());
            switch (below(6)) {
            case 0: bytes[at] = char(below(256)); break;
            case 1: bytes.remove(at, 1 + below(8)); break;
            case 2: bytes.insert(at, bytes.mid(below(bytes.size()), 1 + below(16))); break;
            case 3: bytes.insert(at, leadingWords().at(below(leadingWords().size()))); break;
            case 4: bytes.truncate(at); break;
            case 5: bytes.insert(at, randomBytes(1 + below(4))); break;
            }
        }
        return bytes;
    }

    // Works in two passes. The first draws the messages; the second needs the whole joined stream,
    // because whether an item's marker is clear depends on the bytes before it.
    ClientPlan plan(int client)
    {
        ClientPlan plan;
        plan.key = QStringLiteral("c%1").arg(client);
        const QByteArray key = plan.key.toLatin1();
        // Counts well-formed items only, in the order they are written, which is why the received
        // ids must rise.
        int nextId = 0;
        for (int n = 0; n < messagesPerClient; ++n) {
            Chunk chunk;
            // The stream ends with two plain items: the last one cannot be hidden.
            const int kind = n >= messagesPerClient - 2 ? 0 : below(1000);
            // The kinds are shares of a thousand: 55 percent ordinary items, 0.2 percent huge
            // ones, which is about 52 of 26000, and about 26 huge runs of random bytes.
            if (kind < 550) {
                chunk.id = nextId++;
                chunk.bytes = item("Forex", key, chunk.id, below(12));
            } else if (kind < 552) {
                chunk.id = nextId++;
                chunk.bytes = item("Forex", key, chunk.id, 4000 + below(40000)); // huge item, often over the limit
            } else if (kind < 680) {
                // The type and resource differ from those of the counted items, so the receiver
                // passes over whatever is left of this one.
                chunk.bytes = mutate(item("Metal", "m", 0, below(12)));
            } else if (kind < 760) {
                chunk.bytes = randomBytes(below(200)); // invalid UTF-8 and all
            } else if (kind < 810) {
                // The object is never closed, so its end can only be found from what follows it.
                chunk.bytes = "__ulq_get_news__[{\"ulq_news_type\":\"Metal\",\"t\":\"" + text(below(6)) + "]";
            } else if (kind < 890) {
                static const char *const popup[] = {"__popup_more__", "__popup_started__", "__popup_content__42/en",
                                                    "__popup_content__noslash"};
                chunk.bytes = popup[below(4)];
            } else if (kind < 940) {
                static const char *const empty[] = {"__ulq_get_news__", "__ulq_get_news____ulq_get_news__",
                                                    "__ulq_get_news__ ", "__ulq_get_news__x"};
                chunk.bytes = empty[below(4)];
            } else if (kind < 941) {
                chunk.bytes = randomBytes(20000 + below(200000)); // huge part
            } else {
                chunk.bytes = "__ulq_get_news__" + text(below(10)); // not JSON at all
            }
            plan.chunks.append(chunk);
        }

        // Which items must come out: those that stand between clear message boundaries and are
        // within the size limit. An item over it must not come out at all.
        QByteArray stream;
        QVector<int> offsets;
        for (const Chunk &chunk : qAsConst(plan.chunks)) {
            // The size before appending is the position where this chunk begins in the joined
            // stream.
            offsets.append(stream.size());
            stream += chunk.bytes;
        }
        for (int i = 0; i < plan.chunks.size(); ++i) {
            const Chunk &chunk = plan.chunks.at(i);
            // The marker is 16 bytes long and the limit counts only the text after it. An item
            // over the limit goes into neither list, so its arrival would fail the test.
            if (chunk.id < 0 || chunk.bytes.size() - 16 > LocalSockets::maxNewsItemBytes)
                continue;
            const int start = offsets.at(i);
            (straddles(stream, start) ? plan.hiddenIds : plan.expectedIds).append(chunk.id);
            // The server hands on the text without the marker and with white space collapsed, so
            // the expected text is brought to the same form.
            plan.expectedContent.insert(chunk.id, QString::fromUtf8(chunk.bytes.mid(16)).simplified());
        }
        return plan;
    }

private:
    // A protocol word formed by the bytes before an item and the start of its marker hides the
    // marker: no reader of an unframed stream can tell.
    static bool straddles(const QByteArray &stream, int start)
    {
        // Tries each cut of each word. If the bytes before an item end in "__popup_more", the
        // first two underscores of its marker complete "__popup_more__", and the "ulq_get_news__"
        // that remains is no marker. The bound on k keeps the position from going below 0.
        for (const QByteArray &word : leadingWords())
            for (int k = 1; k < word.size() && k <= start; ++k)
                if (stream.mid(start - k, k) == word.left(k) && stream.mid(start, word.size() - k) == word.mid(k))
                    return true;
        return false;
    }

    QRandomGenerator m_random;
};

// Broken items bring a debug message for each parse error, which would flood the output; warnings
// and worse still go to stderr.
void quietDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

class TestLocalSocketFuzz : public QObject
{
    Q_OBJECT

private slots:
    void manyClientsManyMessages();
};

void TestLocalSocketFuzz::manyClientsManyMessages()
{
    // A given seed repeats the messages and the sizes of the writes, but not how the threads take
    // turns.
    const quint32 seed = qEnvironmentVariableIsSet("ULQ_FUZZ_SEED") ? qEnvironmentVariableIntValue("ULQ_FUZZ_SEED")
                                                                    : QRandomGenerator::global()->generate();
    qInfo("fuzz seed %u (set ULQ_FUZZ_SEED to repeat)", seed);

    QVector<ClientPlan> plans;
    int written = 0;
    for (int c = 0; c < clientCount; ++c) {
        // Each client has a seed of its own, so that the four streams differ.
        Generator generator(seed + quint32(c));
        plans.append(generator.plan(c));
        written += plans.last().chunks.size();
    }
    QVERIFY(written >= 100000);

    LocalSocketServer server;
    QVERIFY(server.startServer(QString::fromLatin1(serverName)));
    // Both tables are filled in the same order and only on the test's thread, where the server
    // runs; the client threads never touch them, so no lock is needed.
    QHash<QString, QVector<int>> receivedIds;
    QHash<QString, QStringList> receivedContent;
    connect(&server, &LocalSocketServer::getNewMessage, this,
            [&](const QString &content, const QString &type, const QString &resource, const QString &) {
                if (type != QLatin1String("Forex") || !resource.startsWith(QLatin1Char('c')))
                    return;
                // The key with its quotes and colon is 5 characters long, so the number starts at
                // idAt + 5.
                const int idAt = content.indexOf(QLatin1String("\"id\":"));
                QVERIFY(idAt > 0);
                receivedIds[resource].append(content.midRef(idAt + 5).split(QLatin1Char(',')).first().toInt());
                receivedContent[resource].append(content);
            });

    const QString path = localSocketPath(QString::fromLatin1(serverName));
    std::atomic<int> clientsDone{0};
    std::atomic<int> clientErrors{0};
    std::vector<std::thread> clients;
    const QtMessageHandler previous = qInstallMessageHandler(quietDebug);
    for (int c = 0; c < clientCount; ++c) {
        // Takes c by value because the loop changes it while the thread runs. The rest is taken by
        // reference, so the threads must be joined before those locals go.
        clients.emplace_back([&, c] {
            QByteArray stream;
            for (const Chunk &chunk : plans.at(c).chunks)
                stream += chunk.bytes;
            QRandomGenerator random(seed ^ 0x5a5a5a5au ^ quint32(c));
            QLocalSocket socket;
            socket.connectToServer(path);
            if (!socket.waitForConnected(10000)) {
                // A client that cannot connect counts as done too; its error is checked after the
                // join.
                ++clientErrors;
                ++clientsDone;
                return;
            }
            int at = 0;
            while (at < stream.size()) {
                const int pick = int(random.bounded(100u));
                // 30 percent of the writes have 1 to 64 bytes, 55 percent 64 to 2111, and the
                // others up to 65536, so cuts fall inside markers as well as across many messages.
                const int size = pick < 30 ? 1 + int(random.bounded(64u))
                    : pick < 85 ? 64 + int(random.bounded(2048u)) : 1 + int(random.bounded(65536u));
                const QByteArray piece = stream.mid(at, size);
                if (socket.write(piece) != piece.size()) {
                    ++clientErrors;
                    break;
                }
                at += piece.size();
                socket.waitForBytesWritten(10000);
                if (random.bounded(100u) == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1)); // let the server read a piece
            }
            socket.waitForBytesWritten(10000);
            socket.disconnectFromServer();
            ++clientsDone;
        });
    }

    QElapsedTimer timer;
    timer.start();
    // Finished clients are not enough, since the server may still have bytes to read. Each stream
    // ends with a plain item that cannot be hidden, so its id as the last one received shows that
    // everything before it has been read.
    auto allArrived = [&] {
        if (clientsDone.load() != clientCount)
            return false;
        for (const ClientPlan &plan : plans) {
            const QVector<int> &got = receivedIds.value(plan.key);
            if (got.isEmpty() || got.last() != plan.expectedIds.last())
                return false;
        }
        return true;
    };
    // The events run here let the server read. Joining the threads first would leave the clients
    // waiting for a server that has no turn. The time limit turns a hang into a failure.
    while (!allArrived() && timer.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    for (std::thread &client : clients)
        client.join();
    QCoreApplication::processEvents();
    qInstallMessageHandler(previous);
    qInfo("%d messages from %d clients handled in %lld ms", written, clientCount, timer.elapsed());

    QCOMPARE(clientErrors.load(), 0);
    for (const ClientPlan &plan : plans) {
        const QVector<int> got = receivedIds.value(plan.key);
        // Once each and in order; every item with a clear marker; the others only if the
        // reader could see their marker after all.
        for (int i = 1; i < got.size(); ++i)
            QVERIFY2(got.at(i) > got.at(i - 1), qPrintable(QStringLiteral("%1: item %2 after item %3")
                                                               .arg(plan.key).arg(got.at(i)).arg(got.at(i - 1))));
        const QSet<int> expected(plan.expectedIds.cbegin(), plan.expectedIds.cend());
        const QSet<int> hidden(plan.hiddenIds.cbegin(), plan.hiddenIds.cend());
        // The received ids without the hidden ones must equal the expected list, which finds loss,
        // repetition and wrong order at once. With 0, 1, 3 expected and 2 hidden, both 0, 1, 3 and
        // 0, 1, 2, 3 pass.
        QVector<int> required;
        for (int id : got) {
            QVERIFY2(expected.contains(id) || hidden.contains(id),
                     qPrintable(QStringLiteral("%1: item %2 was never written, or over the limit").arg(plan.key).arg(id)));
            if (expected.contains(id))
                required << id;
        }
        QCOMPARE(required, plan.expectedIds);
        const QStringList contents = receivedContent.value(plan.key);
        for (int i = 0; i < got.size(); ++i)
            QCOMPARE(contents.at(i), plan.expectedContent.value(got.at(i)));
    }
}

QTEST_GUILESS_MAIN(TestLocalSocketFuzz)
#include "tst_localsocketfuzz.moc"
