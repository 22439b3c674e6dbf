// Another program of the user opens every connection it can to a program's socket, then closes
// them (as an attacker would, with ULQ's own limit of open files in mind): ULQ and the popup
// refuse what is past their bound with one warning each, in ULQ's log; the socket files stay;
// a listener started afterwards reaches ULQ, and pushed news reaches the live page and the popup.
#include "MainProgramLog.h"
#include "PrivateFolder.h"
#include "ReturningUser.h"
#include "RunningCompanions.h"
#include "Settings.h"
#include "StandinService.h"
#include "UlqRun.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// As many connections to the socket at path as this process can open, keeping a few
// descriptors for itself; closed when it ends.
class HeldConnections
{
public:
    explicit HeldConnections(const QString &path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray encoded = QFile::encodeName(path);
        memcpy(address.sun_path, encoded.constData(), size_t(qMin(encoded.size(), int(sizeof address.sun_path) - 1)));
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        const size_t wanted = limit.rlim_cur > 500 ? size_t(limit.rlim_cur - 500) : 0;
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

class TestHeldConnections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void socketOutlivesHeldConnections_data();
    void socketOutlivesHeldConnections();

private:
    StandinService standin;
    QProcess ulq;
    QByteArray ulqOutput;
    QString binDir;
    int nextProbe = 940000;
};

void TestHeldConnections::initTestCase()
{
    binDir = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    useStoreOfAReturningUser();
    writeSettings(QString(), QStringLiteral("version"), {"value"}, {"9.8.000000"});
    startUlqWithCompanions(ulq, binDir, standin, ulqOutput);
}

void TestHeldConnections::cleanupTestCase()
{
    endUlqWithCompanions(ulq, binDir);
}

void TestHeldConnections::socketOutlivesHeldConnections_data()
{
    QTest::addColumn<QString>("socketName");
    QTest::addColumn<QString>("refusalLine"); // what ULQ's log holds once
    QTest::addColumn<bool>("restartListener");
    QTest::newRow("ULQ's socket, listener started afterwards")
        << "ulq_localsocket" << "local server ulq_localsocket refuses connections" << true;
    QTest::newRow("the popup's socket") << "ulq_popup_localsocket"
                                        << "ulq_popup: local server ulq_popup_localsocket refuses connections" << false;
}

void TestHeldConnections::socketOutlivesHeldConnections()
{
    QFETCH(QString, socketName);
    QFETCH(QString, refusalLine);
    QFETCH(bool, restartListener);
    const QString path = localSocketPath(socketName);
    {
        const HeldConnections held(path);
        QVERIFY2(held.count() > 10000, qPrintable(QString::number(held.count())));
        QTRY_COMPARE_WITH_TIMEOUT(mainProgramLogText().count(refusalLine), 1, 30000);
    }
    QVERIFY(QFileInfo::exists(path));

    if (restartListener) {
        const QList<qint64> before = runningCompanions(QStringLiteral("ulq_listen"), binDir);
        QCOMPARE(before.size(), 1);
        QVERIFY(kill(pid_t(before.constFirst()), SIGKILL) == 0);
        QList<qint64> after;
        QTRY_VERIFY_WITH_TIMEOUT((after = runningCompanions(QStringLiteral("ulq_listen"), binDir)).size() == 1 && after != before,
                                 30000);
        QVERIFY2(standin.waitForPushClients(1, 30000), qPrintable(standin.errorString()));
    }
    nextProbe += 100;
    QVERIFY(standin.pushUntilItemsFlow(QStringLiteral("after-held"), nextProbe, true, 60000));
    QCOMPARE(mainProgramLogText().count(refusalLine), 1);
    QVERIFY(QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(TestHeldConnections)
#include "tst_heldconnections.moc"
