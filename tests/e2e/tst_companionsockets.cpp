// ULQ and its companions' sockets, end to end: ULQ started as a user starts it, with its listener
// and popup, against the stand-in.
// - The companions' warnings are in ULQ's log, marked with their program: a cookie message of
//   20,000 digits written to the popup's socket is ignored with one such warning, and the popup
//   goes on showing news; the listener's warning about an item over the size the programs take.
// - Another program of the user opens more connections to a socket than ULQ and the popup may
//   have files open, then closes them (as an attacker would, with ULQ's limit of open files in
//   mind): ULQ and the popup refuse what is past their bound with one warning each; the socket
//   files stay; a listener started afterwards reaches ULQ, and pushed news reaches the live page
//   and the popup. ULQ runs with a low limit of its own (its companions inherit it), so the test
//   needs no more open files than a usual shell allows.
#include "LocalSockets.h"
#include "MainProgramLog.h"
#include "PrivateFolder.h"
#include "StandinService.h"
#include "UlqRun.h"
#include "Waits.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <vector>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QStringList logLinesWith(const QString &program, const QString &text)
{
    QStringList lines;
    for (const QString &line : mainProgramLogText().split(QLatin1Char('\n'))) {
        if (line.contains(program + QStringLiteral(": ")) && line.contains(text))
            lines << line;
    }
    return lines;
}

// The limit of open files of a running process (its soft limit), or -1.
int openFileLimitOf(qint64 pid)
{
    QFile limits(QStringLiteral("/proc/%1/limits").arg(pid));
    if (!limits.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : limits.readAll().split('\n')) {
        if (line.startsWith("Max open files"))
            return line.mid(int(qstrlen("Max open files"))).simplified().split(' ').value(0).toInt();
    }
    return -1;
}

// ULQ's limit of open files in this test, and how many connections the flood holds: more than
// ULQ (or the popup) could keep open, well within the 1024 of a usual shell.
constexpr int ulqOpenFileLimit = 256;
constexpr int floodConnections = 2 * ulqOpenFileLimit;

// Up to `wanted` connections to the socket at path, fewer when this process runs out of
// descriptors; closed when it ends.
class HeldConnections
{
public:
    HeldConnections(const QString &path, size_t wanted)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray encoded = QFile::encodeName(path);
        memcpy(address.sun_path, encoded.constData(), size_t(qMin(encoded.size(), int(sizeof address.sun_path) - 1)));
        while (m_descriptors.size() < wanted) {
            const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (descriptor < 0)
                break;
            // A full queue: the server has yet to take the ones before.
            int attempts = 0;
            while (connect(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
                   && errno == EAGAIN && ++attempts < 5000)
                usleep(1000);
            m_descriptors.push_back(descriptor);
        }
    }
    ~HeldConnections()
    {
        for (int descriptor : m_descriptors)
            close(descriptor);
    }
    int count() const { return int(m_descriptors.size()); }

private:
    std::vector<int> m_descriptors;
};

} // namespace

class TestCompanionSockets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void longCookieMessageIsLoggedAndIgnored();
    void listenerWarningIsLogged();
    void socketOutlivesHeldConnections_data();
    void socketOutlivesHeldConnections();

private:
    StandinService standin;
    OwnSessionProcess ulq;
    QByteArray ulqOutput;
    QString binDir;
    qint64 nextId = 930000;
};

void TestCompanionSockets::initTestCase()
{
    binDir = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    ulq.setOpenFileLimit(ulqOpenFileLimit);
    startUlqForAReturningUser(ulq, binDir, standin, ulqOutput);
}

void TestCompanionSockets::cleanupTestCase()
{
    endUlqWithCompanions(ulq);
}

void TestCompanionSockets::longCookieMessageIsLoggedAndIgnored()
{
    const QByteArray digits(20000, '7');
    QLocalSocket toPopup;
    toPopup.connectToServer(localSocketPath(QStringLiteral("ulq_popup_localsocket")));
    QVERIFY(toPopup.waitForConnected(5000));
    toPopup.write(LocalSockets::newsMarker + LocalSockets::cookieChangedWord + digits);
    QVERIFY(toPopup.waitForBytesWritten(5000));

    QTRY_COMPARE_WITH_TIMEOUT(logLinesWith(QStringLiteral("ulq_popup"), QStringLiteral("cookie message")).size(), 1, 30000);
    QVERIFY(logLinesWith(QStringLiteral("ulq_popup"), QStringLiteral("cookie message")).first().startsWith(QLatin1String("Error: ")));

    // The popup keeps its page and shows the next item.
    const QString sent = standin.pushItem(StandinService::forexItem(QStringLiteral("e2e-after-cookie"), ++nextId));
    QVERIFY(!sent.isEmpty());
    const QJsonObject popup = standin.waitForPageCallWith("/wicket", "iojieshou", "e2e-after-cookie", 30000);
    QVERIFY2(!popup.isEmpty(), "the popup page did not get the item after the cookie message");
    for (const QJsonValue &request : standin.requests(QStringLiteral("web")))
        QVERIFY(!request.toObject().value("cookie").toString().contains(QLatin1String(digits.left(100))));
}

void TestCompanionSockets::listenerWarningIsLogged()
{
    const QString title = QStringLiteral("e2e-oversized ") + QString(100 * 1024, QLatin1Char('o'));
    QVERIFY(!standin.pushItem(StandinService::forexItem(title, ++nextId)).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(logLinesWith(QStringLiteral("ulq_listen"), QStringLiteral("dropped")).size(), 1, 30000);
    QVERIFY(logLinesWith(QStringLiteral("ulq_listen"), QStringLiteral("dropped")).first().startsWith(QLatin1String("Error: ")));
    // The terminal still has it too.
    QTRY_VERIFY_WITH_TIMEOUT(ulqOutput.contains("dropped"), 10000);
}

void TestCompanionSockets::socketOutlivesHeldConnections_data()
{
    QTest::addColumn<QString>("socketName");
    QTest::addColumn<QString>("server"); // the program that serves it
    QTest::addColumn<QString>("refusalLine"); // what ULQ's log holds once
    QTest::addColumn<bool>("restartListener");
    QTest::newRow("ULQ's socket, listener started afterwards")
        << "ulq_localsocket" << "ULQ" << "local server ulq_localsocket refuses connections" << true;
    QTest::newRow("the popup's socket") << "ulq_popup_localsocket" << "ulq_popup"
                                        << "ulq_popup: local server ulq_popup_localsocket refuses connections" << false;
}

void TestCompanionSockets::socketOutlivesHeldConnections()
{
    QFETCH(QString, socketName);
    QFETCH(QString, server);
    QFETCH(QString, refusalLine);
    QFETCH(bool, restartListener);
    const QString path = localSocketPath(socketName);
    const QList<qint64> servers = ulq.programs(server, binDir);
    QCOMPARE(servers.size(), 1);
    // Held all, the connections would take every file the server may open.
    QCOMPARE(openFileLimitOf(servers.constFirst()), ulqOpenFileLimit);
    {
        const HeldConnections held(path, floodConnections);
        QCOMPARE(held.count(), floodConnections);
        QTRY_COMPARE_WITH_TIMEOUT(mainProgramLogText().count(refusalLine), 1, 30000);
    }
    QVERIFY(QFileInfo::exists(path));

    if (restartListener) {
        const QList<qint64> before = ulq.programs(QStringLiteral("ulq_listen"), binDir);
        QCOMPARE(before.size(), 1);
        QVERIFY(kill(pid_t(before.constFirst()), SIGKILL) == 0);
        QVERIFY(waitForNewProgram(ulq, QStringLiteral("ulq_listen"), binDir, before, 30000));
        QVERIFY2(standin.waitForPushClients(1, 30000), qPrintable(standin.errorString()));
    }
    nextId += 100;
    QVERIFY(standin.pushUntilItemsFlow(QStringLiteral("after-held"), int(nextId), true, 60000));
    QCOMPARE(mainProgramLogText().count(refusalLine), 1);
    QVERIFY(QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(TestCompanionSockets)
#include "tst_companionsockets.moc"
