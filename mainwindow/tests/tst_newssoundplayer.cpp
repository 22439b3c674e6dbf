#include "NewsSoundPlayer.h"
#include "NewsSoundThread.h"

#include <QSemaphore>
#include <QSoundEffect>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

// Log lines of the player, counted by kind.
QStringList logged;

void keepLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("sound server")))
        logged << message;
}

} // namespace

// Sounds due over time with or without a sound server: how often the server is asked, what is
// logged and which players exist. The players play nothing here (no server runs in tests).
class TestNewsSoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    void timeline_data();
    void timeline();
    void serverIsAskedOffTheCallersThread();
};

void TestNewsSoundPlayer::timeline_data()
{
    // Each step: "<clock ms> <+ server answers | - none> <sound>", a sound due at that time.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("checks");   // times the server was asked
    QTest::addColumn<int>("silent");   // "silent until one does" lines
    QTest::addColumn<int>("back");     // "on again" lines
    QTest::addColumn<int>("players");  // players alive at the end

    QStringList burst;
    for (int i = 0; i < 1000; ++i)
        burst << QStringLiteral("%1 - News").arg(i * 5);
    QTest::newRow("no server: asked once, logged once, no player") << burst << 1 << 1 << 0 << 0;
    QTest::newRow("no server: asked again only when a sound is due after the interval")
        << QStringList{"0 - News", "29999 - News", "30000 - News", "30001 - News", "500000 - Band"} << 3 << 1 << 0 << 0;
    QStringList two;
    for (int i = 0; i < 500; ++i)
        two << QStringLiteral("%1 + News").arg(i) << QStringLiteral("%1 + Band").arg(i);
    QTest::newRow("server: one player per sound, reused") << two << 1 << 0 << 0 << 2;
    QTest::newRow("server comes: sounds from then on")
        << QStringList{"0 - News", "30000 + News", "30001 + News"} << 2 << 1 << 1 << 1;
    QTest::newRow("server goes: silent, players dropped")
        << QStringList{"0 + News", "1 + Notify", "30000 - News", "30001 - News"} << 2 << 1 << 0 << 0;
    QTest::newRow("server goes and comes back") << QStringList{"0 + News", "30000 - News", "60000 + News"} << 3 << 1 << 1 << 1;
    QTest::newRow("no sound chosen") << QStringList{"0 + "} << 0 << 0 << 0 << 0;
}

void TestNewsSoundPlayer::timeline()
{
    QFETCH(QStringList, steps);
    QFETCH(int, checks);
    QFETCH(int, silent);
    QFETCH(int, back);
    QFETCH(int, players);

    qint64 now = 0;
    bool answers = false;
    int asked = 0;
    NewsSoundPlayer player([&] { ++asked; return answers; }, [&] { return now; }, 30000);
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    for (const QString &step : qAsConst(steps)) {
        const QStringList fields = step.split(QLatin1Char(' '));
        now = fields.at(0).toLongLong();
        answers = fields.at(1) == QLatin1String("+");
        const QString sound = fields.value(2);
        player.play(sound.isEmpty() ? QString() : QStringLiteral(":/sound/%1.wav").arg(sound));
    }
    qInstallMessageHandler(previous);

    QCOMPARE(asked, checks);
    QCOMPARE(logged.filter(QStringLiteral("silent until")).size(), silent);
    QCOMPARE(logged.filter(QStringLiteral("on again")).size(), back);
    QCOMPARE(player.playerCount(), players);
    QCOMPARE(player.findChildren<QSoundEffect *>().size(), players);
}

// The sound server's answer can take long: a sound handed over must not wait for it, and the
// question is asked on the sound thread.
void TestNewsSoundPlayer::serverIsAskedOffTheCallersThread()
{
    QSemaphore answerMay;   // the test lets the server answer
    QSemaphore asked;       // the server was asked
    std::atomic<int> askedCount{0};
    std::atomic<QThread *> askedOn{nullptr};
    {
        NewsSoundThread sounds(
            [&] {
                askedOn = QThread::currentThread();
                ++askedCount;
                asked.release();
                // Bounded only so that a fault cannot hang the test run.
                answerMay.tryAcquire(1, 60000);
                return false;
            },
            [] { return qint64(0); }, 30000);
        sounds.play(QStringLiteral(":/sound/News.wav"));
        sounds.play(QStringLiteral(":/sound/News.wav"));
        // Both were handed over while the server has not answered.
        QVERIFY(asked.tryAcquire(1, 60000));
        QVERIFY(askedOn.load() != QThread::currentThread());
        QVERIFY(askedOn.load() != nullptr);
        answerMay.release();
    }
    // Not asked again for the second sound: its answer is fresh.
    QCOMPARE(askedCount.load(), 1);
}

QTEST_MAIN(TestNewsSoundPlayer)
#include "tst_newssoundplayer.moc"
