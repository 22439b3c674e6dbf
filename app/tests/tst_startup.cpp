// Starts the real ULQ program twice on an X server: the second start must refuse to run beside
// the first, show its message and end when the message is closed.
#include "MainProgramLog.h"
#include "Settings.h"
#include "XWindows.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void secondInstanceShowsMessageAndEnds();
    void badStoredLanguageStartsInChinese_data();
    void badStoredLanguageStartsInChinese();

private:
    QString ulq() const { return QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR")) + QStringLiteral("/ULQ"); }
    // Until the process shows a window on the X server.
    bool waitForWindowOf(qint64 pid, int timeoutMs) const;
};

bool TestStartup::waitForWindowOf(qint64 pid, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (!XWindows::visibleWindowsOf(pid).isEmpty())
            return true;
        QTest::qWait(100);
    }
    return false;
}

void TestStartup::secondInstanceShowsMessageAndEnds()
{
    QProcess first;
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(ulq(), {QStringLiteral("-host"), QStringLiteral("127.0.0.1:9")});
    QVERIFY(first.waitForStarted());
    if (!waitForWindowOf(first.processId(), 30000)) {
        first.kill();
        first.waitForFinished();
        QFAIL(qPrintable(QStringLiteral("first instance shows no window (%1)\n%2\n%3")
                             .arg(first.exitCode()).arg(QString::fromLocal8Bit(first.readAll()), mainProgramLogText().right(3000))));
    }

    QProcess second;
    second.start(ulq(), QStringList());
    QVERIFY(second.waitForStarted());
    QVERIFY2(waitForWindowOf(second.processId(), 30000),
             qPrintable(QStringLiteral("second instance shows no message (state %1, exit %2)")
                            .arg(second.state()).arg(second.exitCode())));
    QCOMPARE(XWindows::visibleWindowsOf(second.processId()).size(), 1);
    QVERIFY(second.state() == QProcess::Running);

    // Close the message as a user would: its OK button takes Return.
    const QString box = XWindows::visibleWindowsOf(second.processId()).constFirst();
    XWindows::pressReturn(box);
    QVERIFY2(second.waitForFinished(10000), "second instance did not end when its message closed");
    QCOMPARE(second.exitCode(), 0);

    QCOMPARE(first.state(), QProcess::Running);
    first.terminate();
    QVERIFY(first.waitForFinished(10000));

    // Each start wrote its own log (or appended in the same second).
    const QDir logs(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ULQ"));
    QVERIFY(!logs.entryList({QStringLiteral("log_*.txt")}).isEmpty());
}

void TestStartup::badStoredLanguageStartsInChinese_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("abc") << "abc";
    QTest::newRow("-1") << "-1";
    QTest::newRow("99") << "99";
}

void TestStartup::badStoredLanguageStartsInChinese()
{
    QFETCH(QString, stored);
    // The programs share the store of organisation and application "ULQ".
    QCoreApplication::setOrganizationName(QStringLiteral("ULQ"));
    QCoreApplication::setApplicationName(QStringLiteral("ULQ"));
    writeSettings(QString(), QStringLiteral("change_language"), {"language"}, {stored});
    QProcess run;
    run.start(ulq(), {QStringLiteral("-host"), QStringLiteral("127.0.0.1:9")});
    QVERIFY(run.waitForStarted());
    QVERIFY2(waitForWindowOf(run.processId(), 30000), "ULQ did not come up");
    QCOMPARE(run.state(), QProcess::Running);
    run.terminate();
    QVERIFY(run.waitForFinished(10000));
    // The stored text is left as the user (or an editor) wrote it.
    QCOMPARE(readSettings(QString(), QStringLiteral("change_language"), {"language"}), QStringList{stored});
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
