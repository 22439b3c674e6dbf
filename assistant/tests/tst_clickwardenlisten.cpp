// The assistant's listener page against the stand-in's event servers: the login it sends, the
// messages it hands over, reconnection, and silence after the user logged out.
#include "ChildPoswindow.h"
#include "Clickwardenwindow.h"
#include "RecordingMouseInput.h"
#include "StandinService.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QWebSettings>
#include <QtTest>

#include <memory>

namespace {

// The stand-in announces this event on every login.
const QString country = QStringLiteral("美国");
const QString eventName = QStringLiteral("季调后非农就业人口(万人)");

// Every release carries a forecast of 18.0, which decides because it is not empty; front_value is
// not used then. The tests send 20.5, 30 and 99, each a rise, so a click belongs at the Higher1
// sight.
QJsonObject release(const QString &name, const QString &actual)
{
    return QJsonObject{{"type", 1},
                       {"dbres", QJsonArray{QJsonObject{{"front_value", "20.1"}, {"forecast_value", "18.0"},
                                                        {"real_value", actual}, {"country", country},
                                                        {"eventname", name}}}}};
}

// The time shown for an announcement is shifted by the difference between nowtime and the local
// clock, so the tests compare only the end of the text, where country and name stand.
QJsonObject announcement(const QString &name)
{
    return QJsonObject{{"type", 0}, {"nowtime", "2030-01-01 21:00"},
                       {"dbres", QJsonArray{QJsonObject{{"t_date", "2030-01-01"}, {"t_time", "21:30"},
                                                        {"country", country}, {"index_name", name}}}}};
}

} // namespace

// The tests run in the order declared and share one window, one server and one click record. Later
// ones therefore count clicks and logins from a number taken at their own start.
class TestClickwardenListen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loginCarriesTheAccountUnchanged();
    void announcementAndReleaseClick();
    void restartedServerIsLoggedInAgain();
    void malformedMessagesAreIgnored();
    void nothingIsClickedAfterStopListen();

private:
    void press(const char *name);

    StandinService standin;
    std::unique_ptr<Clickwardenwindow> window;
    // Not owned: the window holds the object after setMouseInput, so the pointer is good only
    // until cleanupTestCase resets the window.
    RecordingMouseInput *mouse = nullptr;
    const int server = 4;
    // The characters are 80"01\x. The quote and the backslash both need escaping in JSON, so a
    // login put together without it would fail the comparison.
    const QString account = QStringLiteral("80\"01\\x");
};

void TestClickwardenListen::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    QWebSettings::globalSettings()->setAttribute(QWebSettings::JavascriptEnabled, true);
    window = std::make_unique<Clickwardenwindow>();
    auto input = std::make_unique<RecordingMouseInput>();
    // Taken before the move below, which leaves `input` empty.
    mouse = input.get();
    mouse->followWidgets();
    window->setMouseInput(std::move(input));
    window->setTimings({20, 50, 1});
    window->show();
    // Puts up the Higher1 sight before the page opens, so that there is a crosshair to click under
    // when a release arrives.
    press("buttonHigher1");
    window->openListenPage(QStringLiteral("http://127.0.0.1:%1").arg(standin.assistantPorts().at(server)), account);
}

void TestClickwardenListen::cleanupTestCase()
{
    // The window goes first, so its page is no longer connected when the servers stop and has no
    // lost connection to restore.
    window.reset();
    standin.stop();
}

void TestClickwardenListen::press(const char *name)
{
    auto *button = window->findChild<QPushButton *>(QLatin1String(name));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestClickwardenListen::loginCarriesTheAccountUnchanged()
{
    QVERIFY2(standin.waitForAssistantLogins(server, 1), qPrintable(standin.errorString()));
    QCOMPARE(standin.assistantLogins(server).first(),
             QStringLiteral("{\"kvnumber\":\"80\\\"01\\\\x\",\"type\":1}"));
}

void TestClickwardenListen::announcementAndReleaseClick()
{
    // The server answers the login with the next event.
    QTRY_VERIFY_WITH_TIMEOUT(window->announcedEvent().endsWith(country + QLatin1Char(' ') + eventName), 10000);
    press("button_StartStop");
    QVERIFY(standin.emitAssistant(server, QStringLiteral("EcoSignal"), release(eventName, QStringLiteral("20.5"))));
    QTRY_COMPARE_WITH_TIMEOUT(mouse->clickPoints().size(), 1, 10000);
    // The offset (315, 40) is the crosshair at the sight's right end, so a sight at (100, 200) is
    // expected to click at (415, 240).
    QCOMPARE(mouse->clickPoints().first(), window->sight(Clickwardenwindow::Higher1)->pos() + QPoint(315, 40));
}

void TestClickwardenListen::restartedServerIsLoggedInAgain()
{
    // Counted before the stop: the wait below asks for one login more than this, so logins from
    // before the restart cannot satisfy it.
    const int logins = standin.assistantLogins(server).size();
    QVERIFY(standin.stopAssistantServer(server));
    QTest::qWait(300);
    QVERIFY(standin.startAssistantServer(server));
    QVERIFY2(standin.waitForAssistantLogins(server, logins + 1, 20000), qPrintable(standin.errorString()));
    QCOMPARE(standin.assistantLogins(server).last(), standin.assistantLogins(server).first());
}

void TestClickwardenListen::malformedMessagesAreIgnored()
{
    QVERIFY(standin.emitAssistant(server, QStringLiteral("login"), announcement(QStringLiteral("CPI"))));
    QTRY_VERIFY_WITH_TIMEOUT(window->announcedEvent().endsWith(QStringLiteral("CPI")), 10000);
    press("button_StartStop");
    // Without this, silence on the bad messages would prove nothing, since a stopped assistant
    // does not click anyway.
    QVERIFY(window->isStarted());
    const int clicks = mouse->clickPoints().size();
    // In turn: text that is no JSON, a bare number, an array, an unknown type, and a release whose
    // dbres is text instead of an array.
    for (const QJsonValue &bad : {QJsonValue(QStringLiteral("{not json")), QJsonValue(QStringLiteral("5")),
                                  QJsonValue(QStringLiteral("[]")), QJsonValue(QJsonObject{{"type", 7}}),
                                  QJsonValue(QJsonObject{{"type", 1}, {"dbres", "x"}})})
        QVERIFY(standin.emitAssistant(server, QStringLiteral("EcoSignal"), bad));
    // Messages keep their order: once this one is through, the bad ones were handled.
    QVERIFY(standin.emitAssistant(server, QStringLiteral("EcoSignal"), release(QStringLiteral("CPI"), QStringLiteral("30"))));
    QTRY_COMPARE_WITH_TIMEOUT(mouse->clickPoints().size(), clicks + 1, 10000);
    QVERIFY(window->isStarted());
}

void TestClickwardenListen::nothingIsClickedAfterStopListen()
{
    QVERIFY(standin.emitAssistant(server, QStringLiteral("login"), announcement(QStringLiteral("GDP"))));
    QTRY_VERIFY_WITH_TIMEOUT(window->announcedEvent().endsWith(QStringLiteral("GDP")), 10000);
    press("button_StartStop");
    const int clicks = mouse->clickPoints().size();

    window->stopListen();
    QVERIFY(!window->isStarted());
    QVERIFY(!window->sight(Clickwardenwindow::Higher1)->isVisible());
    // Once the server counts no client, the release emitted below has nobody to reach.
    QTRY_COMPARE_WITH_TIMEOUT(standin.assistantClientCount(server), 0, 10000);
    // Shown again and started again by hand: still nothing arrives to click for.
    press("buttonHigher1");
    press("button_StartStop");
    QVERIFY(standin.emitAssistant(server, QStringLiteral("EcoSignal"), release(QStringLiteral("GDP"), QStringLiteral("99"))));
    // There is no event to wait for when the expected result is that nothing happens, so a fixed
    // time is given for a stray click to show up.
    QTest::qWait(500);
    QCOMPARE(mouse->clickPoints().size(), clicks);
}

QTEST_MAIN(TestClickwardenListen)
#include "tst_clickwardenlisten.moc"
