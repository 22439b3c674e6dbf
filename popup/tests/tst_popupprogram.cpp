#include "PopupProgramRun.h"
#include "PrivateFolder.h"
#include "Settings.h"
#include "StandinService.h"
#include "Waits.h"
#include "XWindows.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QScreen>
#include <QtTest>

// ulq_popup as the main program runs it: started with "-host", announcing itself on
// "ulq_localsocket", showing what arrives on "ulq_popup_localsocket" in its language and corner.
class TestPopupProgram : public QObject
{
    Q_OBJECT

private slots:
    void startsAnnouncesAndShows();
    void endsWhenTheMainProgramGoes();
    void pageRequestedOnceWithTheCookie();
};

void TestPopupProgram::startsAnnouncesAndShows()
{
    StandinService standin;
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    // English texts and pages, bottom-left corner.
    writeSettings(QStringLiteral("configs/config.ini"), QStringLiteral("change_language"), {QStringLiteral("language")}, {QStringLiteral("1")});
    writeSettings(QStringLiteral("configs/config.ini"), QStringLiteral("funcorder_part1"), {QStringLiteral("popup")}, {QStringLiteral("1")});

    QLocalServer mainServer;
    QVERIFY(listenAsTheMainProgram(mainServer));

    QProcess program;
    QVERIFY(startPopupProgram(program, standin));
    QTRY_VERIFY_WITH_TIMEOUT(mainServer.hasPendingConnections(), 10000);
    QLocalSocket *fromPopup = mainServer.nextPendingConnection();
    QByteArray announced;
    QTRY_COMPARE_WITH_TIMEOUT(announced += fromPopup->readAll(), QByteArray("__popup_started__"), 5000);
    // Its window is made ready for the first item once the page is there, but nothing shows on
    // the screen before that item.
    QVERIFY(!standin.waitForPageCalls(1, QStringLiteral("/wicket"), QStringLiteral("pageLoaded"), 15000).isEmpty());
    QTest::qWait(500);
    QCOMPARE(XWindows::visibleWindowsOf(program.processId()), QStringList());

    // As the main program answers the announcement: connect, send the time zone, then an item.
    QLocalSocket toPopup;
    toPopup.connectToServer(localSocketPath(QStringLiteral("ulq_popup_localsocket")));
    QVERIFY(toPopup.waitForConnected(2000));
    toPopup.write("__ulq_get_news__cookieChanged_0");
    toPopup.flush();
    // The page reloads with the cookie.
    QVERIFY(standin.waitForPageCalls(2, QStringLiteral("/wicket"), QStringLiteral("pageLoaded"), 15000).size() >= 2);
    QJsonObject item{{"ulq_news_type", "Forex"}, {"resource_webkey", "Talvero"}, {"id", 4711},
                     {"time", "2024-05-17 20:30:00"}, {"title", QStringLiteral("Dollar index climbs; EUR/USD below 1.0800")}};
    toPopup.write("__ulq_get_news___000_0_" + StandinService::frame(item).toUtf8());
    toPopup.flush();

    const QJsonArray calls = standin.waitForPageCalls(1, QStringLiteral("/wicket"), QStringLiteral("iojieshou"), 15000);
    QCOMPARE(calls.size(), 1);
    // The language: the English page, and the English texts of the window.
    QVERIFY(calls.at(0).toObject().value(QLatin1String("url")).toString().endsWith(QLatin1String("/wicket?l=en-us")));
    const QString output = QString::fromLocal8Bit(program.readAll());
    QVERIFY2(output.contains(QLatin1String("Lang::/source/ulq_popup_en.qm")), qPrintable(output));

    // The corner: the popup stands on the bottom edge at the left.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList windows;
    QVERIFY(waitUntil([&] { return !(windows = XWindows::visibleWindowsOf(program.processId())).isEmpty(); }, 5000));
    QCOMPARE(windows.size(), 1);
    const QRect corner(area.left(), area.bottom() + 1 - 318, 300, 318);
    QVERIFY2(waitUntil([&] { return XWindows::geometry(windows.first()) == corner; }, 5000),
             qPrintable(QStringLiteral("the popup is at %1,%2").arg(XWindows::geometry(windows.first()).x())
                            .arg(XWindows::geometry(windows.first()).y())));

    QTest::qWait(500); // painting
    const QString artefacts = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(artefacts);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(artefacts + QStringLiteral("/popup_program.png")));

    program.kill();
    QVERIFY(program.waitForFinished(5000));
}

// The main program's end closes the popup's connection to it: the popup showing an item goes
// at once, and the program ends instead of waiting, unseen, for items nobody sends.
void TestPopupProgram::endsWhenTheMainProgramGoes()
{
    StandinService standin;
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    QLocalServer mainServer;
    QVERIFY(listenAsTheMainProgram(mainServer));
    QProcess program;
    QVERIFY(startPopupProgram(program, standin));
    QTRY_VERIFY_WITH_TIMEOUT(mainServer.hasPendingConnections(), 10000);
    QLocalSocket *fromPopup = mainServer.nextPendingConnection();
    QByteArray output;
    QVERIFY2(waitForPopupPage(program, output, 15000), output.constData());

    // An item that stays up until it is closed.
    QLocalSocket toPopup;
    toPopup.connectToServer(localSocketPath(QStringLiteral("ulq_popup_localsocket")));
    QVERIFY(toPopup.waitForConnected(2000));
    const QJsonObject item{{"ulq_news_type", "Forex"}, {"resource_webkey", "Talvero"}, {"id", 4712},
                           {"time", "2024-05-17 20:30:00"}, {"title", QStringLiteral("Gold steady")}};
    toPopup.write("__ulq_get_news___000_0_" + StandinService::frame(item).toUtf8());
    toPopup.flush();
    QVERIFY(waitUntil([&] { return !XWindows::visibleWindowsOf(program.processId()).isEmpty(); }, 15000));

    fromPopup->abort();
    QVERIFY2(program.waitForFinished(5000), "the popup program runs on without its main program");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY((output + program.readAll()).contains("the main program is gone"));
}

// The main program answers the announcement with the time-zone cookie at once: the popup page is
// requested once, with that cookie, not first without it and then again.
void TestPopupProgram::pageRequestedOnceWithTheCookie()
{
    StandinService standin;
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    QLocalServer mainServer;
    QVERIFY(listenAsTheMainProgram(mainServer));
    QLocalSocket toPopup;
    connect(&mainServer, &QLocalServer::newConnection, this, [&] {
        QLocalSocket *fromPopup = mainServer.nextPendingConnection();
        connect(fromPopup, &QLocalSocket::readyRead, this, [&toPopup, fromPopup] {
            if (!fromPopup->readAll().contains("__popup_started__"))
                return;
            toPopup.connectToServer(localSocketPath(QStringLiteral("ulq_popup_localsocket")));
            toPopup.waitForConnected(2000);
            toPopup.write("__ulq_get_news__cookieChanged_-3");
            toPopup.flush();
        });
    });

    QProcess program;
    QVERIFY(startPopupProgram(program, standin));
    QVERIFY(!standin.waitForPageCalls(1, QStringLiteral("/wicket"), QStringLiteral("pageLoaded"), 15000).isEmpty());
    QTest::qWait(1000); // a later request would come by now

    QList<QJsonValue> pageRequests;
    for (const QJsonValue &request : standin.requests(QStringLiteral("web"))) {
        if (request.toObject().value(QLatin1String("path")).toString() == QLatin1String("/wicket"))
            pageRequests << request;
    }
    QCOMPARE(pageRequests.size(), 1);
    QCOMPARE(pageRequests.first().toObject().value(QLatin1String("cookie")).toString(), QStringLiteral("-3"));

    program.kill();
    QVERIFY(program.waitForFinished(5000));
}

QTEST_MAIN(TestPopupProgram)
#include "tst_popupprogram.moc"
