#pragma once

#include "MainProgramLog.h"
#include "ProcessControl.h"
#include "ReturningUser.h"
#include "Settings.h"
#include "StandinService.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QtTest>

// ULQ started as a user starts it, from the build's program folder against the stand-in, its own
// output and its companions' collected in `output`. Returns once the live page, the listener's
// push connection, the popup page and ULQ's connection to the popup are all up; a test that
// calls it checks QTest::currentTestFailed() afterwards.
inline void startUlqWithCompanions(QProcess &ulq, const QString &binDir, StandinService &standin, QByteArray &output)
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

// The same for a returning user of this version (no introduction, popups on for every category),
// with the stand-in started first.
inline void startUlqOfAReturningUser(QProcess &ulq, const QString &binDir, StandinService &standin, QByteArray &output)
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    useStoreOfAReturningUser();
    writeSettings(QString(), QStringLiteral("version"), {"value"}, {"9.8.000000"});
    startUlqWithCompanions(ulq, binDir, standin, output);
}

// Ends ULQ and whatever companions it left running.
inline void endUlqWithCompanions(QProcess &ulq, const QString &binDir)
{
    if (ulq.state() != QProcess::NotRunning) {
        ulq.kill();
        ulq.waitForFinished();
    }
    for (const char *name : {"ulq_listen", "ulq_popup", "ulq_updat"})
        endProgramsByName(QString::fromLatin1(name), binDir);
}
