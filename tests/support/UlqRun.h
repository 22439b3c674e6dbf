#pragma once

#include "MainProgramLog.h"
#include "OwnSessionProcess.h"
#include "ReturningUser.h"
#include "Settings.h"
#include "StandinService.h"
#include "Waits.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QtTest>

// ULQ started as a user starts it, from the build's program folder against the stand-in, its own
// output and its companions' collected in `output`. Returns once the live page, the listener's
// push connection, the popup page and ULQ's connection to the popup are all up; a test that
// calls it checks QTest::currentTestFailed() afterwards. ULQ runs in a session of its own, so
// the test counts and ends only the companions of the ULQ it started.
inline void startUlqWithCompanions(OwnSessionProcess &ulq, const QString &binDir, StandinService &standin, QByteArray &output)
{
    ulq.setWorkingDirectory(binDir);
    ulq.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&ulq, &QProcess::readyRead, &ulq, [&ulq, &output] { output += ulq.readAll(); });
    ulq.start(binDir + QStringLiteral("/ULQ"), {QStringLiteral("-host"), standin.webHost()});
    QVERIFY(ulq.waitForStarted());
    QVERIFY2(!standin.waitForPageCalls(1, "/Expresslive", "pageLoaded", 90000).isEmpty(), "the live page did not load");
    QVERIFY2(standin.waitForPushClients(1, 60000), "the listener did not connect to the push server");
    QVERIFY2(!standin.waitForPageCalls(1, "/wicket", "pageLoaded", 30000).isEmpty(), "the popup page did not load");
    QTRY_VERIFY2_WITH_TIMEOUT(mainProgramLogText().contains(QLatin1String("connected to popup server!")),
                              "ULQ did not connect to the popup program", 30000);
}

// The same for a returning user of this version, popups on for every category: ULQ starts
// without the introduction and the version announcement.
inline void startUlqForAReturningUser(OwnSessionProcess &ulq, const QString &binDir, StandinService &standin, QByteArray &output)
{
    useStoreOfAReturningUser();
    writeSettings(QString(), QStringLiteral("version"), {"value"}, {"9.8.000000"});
    startUlqWithCompanions(ulq, binDir, standin, output);
}

// The listener and the popup program that the ULQ started runs now.
inline QList<qint64> companionsOf(const OwnSessionProcess &ulq, const QString &binDir)
{
    return ulq.programs(QStringLiteral("ulq_listen"), binDir) + ulq.programs(QStringLiteral("ulq_popup"), binDir);
}

// Waits until one copy of the program runs among what ulq started, and not the one of `before`:
// the companion was started anew.
inline bool waitForNewProgram(const OwnSessionProcess &ulq, const QString &programName, const QString &binDir,
                              const QList<qint64> &before, int timeoutMs)
{
    return waitUntil([&] {
        const QList<qint64> now = ulq.programs(programName, binDir);
        return now.size() == 1 && now != before;
    }, timeoutMs);
}

// Ends ULQ and whatever companions it left running; nothing else.
inline void endUlqWithCompanions(OwnSessionProcess &ulq)
{
    ulq.endAll();
}
