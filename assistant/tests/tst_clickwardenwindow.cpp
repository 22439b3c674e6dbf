// The assistant window driven as the event server and the user would, with a recording mouse:
// where and when it clicks, which sights are hidden meanwhile, and what it never does twice.
#include "ChildPoswindow.h"
#include "Clickwardenwindow.h"
#include "RecordingMouseInput.h"
#include "WindowTextFit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QThread>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Where the recording mouse's pointer rests at the start. It differs from each crosshair position
// used below, so finding the pointer here after a sequence shows it was put back and did not stay
// at the last click.
const QPoint pointerAtStart(800, 500);

// Builds an announcement, a message of type 0 with one event row. The tests vary one argument at a
// time: another nowTime gives the same event at a later server clock, while another time or
// indexName gives a different event, which ends the wait.
QString announcement(const QString &indexName, const QString &time = QStringLiteral("21:30"),
                     const QString &nowTime = QStringLiteral("2030-01-01 21:00"))
{
    const QJsonObject row{{"t_date", "2030-01-01"}, {"t_time", time}, {"country", "US"}, {"index_name", indexName}};
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"type", 0}, {"nowtime", nowTime},
                                                       {"dbres", QJsonArray{row}}}).toJson(QJsonDocument::Compact));
}

// Builds a release, a message of type 1. The previous figure is fixed at 1.0, so with an empty
// forecast the actual figure is compared with that: an actual of 1.5% then counts as higher. No
// time is sent, so the event is matched without one.
QString release(const QString &eventName, const QString &forecast, const QString &actual)
{
    const QJsonObject row{{"front_value", "1.0"}, {"forecast_value", forecast}, {"real_value", actual},
                          {"country", "US"}, {"eventname", eventName}};
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"type", 1}, {"dbres", QJsonArray{row}}})
                                 .toJson(QJsonDocument::Compact));
}

// Shows and hides of the sights, with the time they happened.
class SightWatch : public QObject
{
public:
    struct Change
    {
        // The sight's SightIndex as a number: 0 and 1 are Higher1 and Higher2, 2 and 3 are Lower1
        // and Lower2.
        int sight;
        bool shown;
        qint64 ms;
    };

    // The clock is kept by reference, so a restart after construction moves the zero point of
    // later entries too. The test relies on this when it builds the watch first and restarts the
    // clock just before the release. The clock must outlive the watch.
    SightWatch(Clickwardenwindow *window, const QElapsedTimer &clock) : m_clock(clock)
    {
        for (int i = 0; i < 4; ++i) {
            m_sights[i] = window->sight(Clickwardenwindow::SightIndex(i));
            m_sights[i]->installEventFilter(this);
        }
    }
    // In the order the events arrived, which lets shownAt() simply keep the last match.
    QList<Change> changes;
    // When the sight was last shown again, -1 if it was not.
    qint64 shownAt(int sight) const
    {
        qint64 at = -1;
        for (const Change &change : changes) {
            if (change.sight == sight && change.shown)
                at = change.ms;
        }
        return at;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends these events to the sight itself, so a sight that was already visible and is
        // shown anew still leaves a trace here, which isVisible() alone could not tell.
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            for (int i = 0; i < 4; ++i) {
                if (watched == m_sights[i])
                    changes.append({i, event->type() == QEvent::Show, m_clock.elapsed()});
            }
        }
        // False passes the event on to the sight; true would swallow its show and hide events.
        return false;
    }

private:
    const QElapsedTimer &m_clock;
    ChildPoswindow *m_sights[4];
};

// The translations' codes, in the order of the language indexes.
QStringList languageCodes()
{
    // The position in this list is the index that fitButtonPanel() takes as a string, such as "0"
    // for zh_cn and "9" for de_de. Reordering the list would fit the panel for the wrong language.
    return {"zh_cn", "en_us", "zh_hk", "ru_ru", "fr_fr", "es_es", "ja_ja", "ko_ko", "it_it", "de_de", "pt_pt",
            "ms_ms", "id_id"};
}

} // namespace

// Every test gets a fresh window whose mouse input records instead of clicking. Messages go in
// through jsToQtFunc(), user actions through real button presses, and the results are read from
// clicks, the recorder's actions, the prompt and the sights' visibility. The one test object
// serves all tests, so init() has to reset whatever members carry over.
class TestClickwardenWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void bothSightsClickedInTurn();
    void slowFirstClickKeepsSightOneAway();
    void onlySecondSightClickedAtOnce();
    void otherDirectionsSightsClickNothing();
    void cancelMidSequence_data();
    void cancelMidSequence();
    void clickStepsLeaveTheWindowResponsive();
    void sightTheDisplayDoesNotShowClicksNothing_data();
    void sightTheDisplayDoesNotShowClicksNothing();
    void clicksFollowTheDisplay();
    void clicksOnlyIntoTheAimedProgram_data();
    void clicksOnlyIntoTheAimedProgram();
    void aimedWindowGoneRefusesItsSight();
    void onlyTheUsersDropAimsAnew_data();
    void onlyTheUsersDropAimsAnew();
    void sightOffTheDisplayIsBroughtBackByItsButton();
    void secondClickKeepsItsDirection();
    void repeatedReleaseClicksOnce();
    void reannouncementKeepsTheWait();
    void newAnnouncementEndsOnlyTheWait();
    void noInputSaysSo_data();
    void noInputSaysSo();
    void armedStateSurvivesRetranslation();
    void releaseWithoutFiguresClicksNothing();
    void arrowMovesTheCrosshair();
    void sightButtons();
    void windowSizes();
    void textsInEveryLanguage_data();
    void textsInEveryLanguage();

private:
    QPushButton *button(const char *name) const;
    void press(const char *name);
    void showSights(std::initializer_list<const char *> buttons);
    void startWaitingFor(const QString &indexName);
    QPoint target(Clickwardenwindow::SightIndex index, bool crosshairRight = true) const;
    ChildPoswindow *sightOf(quintptr id) const;
    bool visible(Clickwardenwindow::SightIndex index) const { return window->sight(index)->isVisible(); }
    int buttonUps() const;

    std::unique_ptr<Clickwardenwindow> window;
    // Borrowed: the window is given the recorder in init(), so this pointer is good only while
    // that window lives.
    RecordingMouseInput *mouse = nullptr;
    QElapsedTimer clock;
    // At each press: when, and which sights were on screen.
    struct Click
    {
        QPoint pos;
        qint64 ms;
        // One entry per sight in SightIndex order with the recorder from init(). Tests that
        // install their own recorder may store fewer: two for the Higher sights, or none.
        QList<bool> visibleSights;
    };
    QList<Click> clicks;
};

// Qt Test runs this before each test function and again before each data row, so no row sees the
// state of the one before.
void TestClickwardenWindow::init()
{
    window = std::make_unique<Clickwardenwindow>();
    auto input = std::make_unique<RecordingMouseInput>(pointerAtStart);
    // The raw pointer has to be taken before the move below, which leaves input empty.
    mouse = input.get();
    // Runs inside the press itself, so the visibility noted is that at the moment of the click and
    // not after later steps. A test that sets its own handler replaces this one and must append to
    // clicks itself.
    mouse->setOnLeftDown([this](const QPoint &pos) {
        QList<bool> shown;
        for (int i = 0; i < 4; ++i)
            shown << visible(Clickwardenwindow::SightIndex(i));
        clicks.append({pos, clock.elapsed(), shown});
    });
    window->setMouseInput(std::move(input));
    // With the crosshair 315 right of and 40 below the corner, these places give the targets (415,
    // 140), (415, 340), (715, 140) and (715, 340). As all four differ, a click's position tells
    // which sight it came from.
    window->sight(Clickwardenwindow::Higher1)->move(100, 100);
    window->sight(Clickwardenwindow::Higher2)->move(100, 300);
    // Every crosshair on the 800 x 600 screen of the offscreen platform.
    window->sight(Clickwardenwindow::Lower1)->move(400, 100);
    window->sight(Clickwardenwindow::Lower2)->move(400, 300);
    // Also used later in a test to return from a faked display to one where the sights are where
    // their widgets are.
    mouse->followWidgets();
    window->show();
    // The list belongs to the test object and not to the window, so clicks of the former test
    // would still be in it.
    clicks.clear();
    clock.start();
}

void TestClickwardenWindow::cleanup()
{
    // The window goes first, and the borrowed pointer is cleared after it so that it does not
    // dangle between tests.
    window.reset();
    mouse = nullptr;
}

QPushButton *TestClickwardenWindow::button(const char *name) const
{
    // Searches the window's whole widget tree by object name, so these strings must follow the
    // names given in the window's form. In a build with assertions a wrong name stops here.
    auto *found = window->findChild<QPushButton *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

void TestClickwardenWindow::press(const char *name)
{
    // Press and release are delivered before this returns, so a caller can check the effect of the
    // button's handler on the next line.
    QTest::mouseClick(button(name), Qt::LeftButton);
}

void TestClickwardenWindow::showSights(std::initializer_list<const char *> buttons)
{
    // The order counts, and so do repeats: each button toggles its sight, and sight 2 does not
    // appear without sight 1. The list Higher1, Higher2, Higher1 thus ends with sight 2 alone.
    for (const char *name : buttons)
        press(name);
}

void TestClickwardenWindow::startWaitingFor(const QString &indexName)
{
    // The announcement comes first, as the wait is for the event announced at the time. The button
    // toggles, so this helper needs a window that is stopped, or one whose wait the new
    // announcement ends; otherwise the press would stop it. A failed QVERIFY here marks the test
    // as failed but leaves only this helper.
    window->jsToQtFunc(announcement(indexName));
    press("button_StartStop");
    QVERIFY(window->isStarted());
}

int TestClickwardenWindow::buttonUps() const
{
    // Set against the number of presses, this shows whether a button is still held: one click with
    // no release means the button is down.
    int ups = 0;
    for (const RecordingMouseInput::Action &done : mouse->actions())
        ups += done.kind == RecordingMouseInput::Kind::LeftUp ? 1 : 0;
    return ups;
}

ChildPoswindow *TestClickwardenWindow::sightOf(quintptr id) const
{
    // internalWinId() does not create a native window, unlike winId(), so looking up an id leaves
    // sights that were not yet shown as they are. An id of another window gives null, which the
    // display fakes below take as "not a sight".
    for (int i = 0; i < 4; ++i) {
        ChildPoswindow *sight = window->sight(Clickwardenwindow::SightIndex(i));
        if (sight->internalWinId() == id)
            return sight;
    }
    return nullptr;
}

QPoint TestClickwardenWindow::target(Clickwardenwindow::SightIndex index, bool crosshairRight) const
{
    // The crosshair sits in the right half of the sight's face until its arrow is pressed, then in
    // the left half. A sight at (400, 100) aims at (715, 140) or, turned, at (450, 140). The
    // position is read at each call and so follows a moved sight.
    return window->sight(index)->pos() + (crosshairRight ? QPoint(315, 40) : QPoint(50, 40));
}

void TestClickwardenWindow::bothSightsClickedInTurn()
{
    // The Lower sights are shown too, although a higher figure does not click them, to check that
    // they are also out of the way during the clicks.
    showSights({"buttonHigher1", "buttonHigher2", "buttonLower1", "buttonLower2"});
    startWaitingFor(QStringLiteral("NFP"));
    SightWatch watch(window.get(), clock);
    // Restarted right before the release, so that all times below count from it.
    clock.restart();
    window->jsToQtFunc(release(QStringLiteral("NFP"), QString(), QStringLiteral("1.5%")));

    QTRY_COMPARE_WITH_TIMEOUT(clicks.size(), 2, 3000);
    // Sight 2 is the last to return, so once it is visible the watch holds the returns of all four
    // sights.
    QTRY_VERIFY_WITH_TIMEOUT(visible(Clickwardenwindow::Higher2), 3000);
    QCOMPARE(clicks.at(0).pos, target(Clickwardenwindow::Higher1));
    QCOMPARE(clicks.at(1).pos, target(Clickwardenwindow::Higher2));
    // Every sight is off the screen at either click.
    QCOMPARE(clicks.at(0).visibleSights, QList<bool>({false, false, false, false}));
    QCOMPARE(clicks.at(1).visibleSights, QList<bool>({false, false, false, false}));
    // Around 0, 200, 500 and 700 ms: the timers never run early, so the lower bounds are exact;
    // the upper ones are coarse, as a loaded machine delays everything.
    const qint64 first = clicks.at(0).ms;
    const qint64 second = clicks.at(1).ms;
    QVERIFY2(first < 1000, qPrintable(QString::number(first)));
    // The bound is 5 ms below the nominal 200 ms between the clicks; the 495 further down leaves
    // the same margin under 500.
    QVERIFY2(second - first >= 195 && second - first < 1000, qPrintable(QStringLiteral("%1 %2").arg(first).arg(second)));
    // Sight 1 and both Lower sights return 500 ms after the sequence began, so their bound is
    // taken from the clock's zero. They must also return after the second click, or they could
    // have been in its way.
    for (int sight : {0, 2, 3}) {
        const qint64 back = watch.shownAt(sight);
        QVERIFY2(back >= 495 && back > second && back < first + 1500,
                 qPrintable(QStringLiteral("sight %1 at %2 (clicks %3 %4)").arg(sight).arg(back).arg(first).arg(second)));
    }
    // Sight 2 returns 500 ms after its own click and not after the first one, hence at around 700
    // ms in all.
    QVERIFY2(watch.shownAt(1) >= second + 495 && watch.shownAt(1) < second + 1500,
             qPrintable(QStringLiteral("%1 (second click %2)").arg(watch.shownAt(1)).arg(second)));
    QCOMPARE(mouse->pointerPosition(), pointerAtStart);
    QCOMPARE(window->prompt(), QStringLiteral("执行成功"));
}

void TestClickwardenWindow::slowFirstClickKeepsSightOneAway()
{
    // A machine that stalls 400 ms in the first click: sight 1 must still be away at the second.
    mouse->setOnLeftDown([this](const QPoint &pos) {
        clicks.append({pos, clock.elapsed(), {visible(Clickwardenwindow::Higher1), visible(Clickwardenwindow::Higher2)}});
        if (clicks.size() == 1)
            QThread::msleep(400);
    });
    showSights({"buttonHigher1", "buttonHigher2"});
    startWaitingFor(QStringLiteral("NFP"));
    window->jsToQtFunc(release(QStringLiteral("NFP"), QString(), QStringLiteral("1.5%")));
    QTRY_COMPARE_WITH_TIMEOUT(clicks.size(), 2, 3000);
    QCOMPARE(clicks.at(1).visibleSights, QList<bool>({false, false}));
}

void TestClickwardenWindow::onlySecondSightClickedAtOnce()
{
    // Sight 2 can only be shown with sight 1; hiding sight 1 afterwards leaves sight 2 alone.
    showSights({"buttonHigher1", "buttonHigher2", "buttonHigher1"});
    QVERIFY(!visible(Clickwardenwindow::Higher1));
    QVERIFY(visible(Clickwardenwindow::Higher2));
    startWaitingFor(QStringLiteral("NFP"));
    clock.restart();
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("1.4")));

    // At once: before this call returns, not after the 200 ms of a second click.
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.at(0).pos, target(Clickwardenwindow::Higher2));
    QTRY_COMPARE_WITH_TIMEOUT(window->prompt(), QStringLiteral("执行成功"), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(visible(Clickwardenwindow::Higher2), 2000);
    // Longer than the 200 ms between two clicks, so a second click wrongly scheduled would have
    // been recorded by now.
    QTest::qWait(300);
    QCOMPARE(clicks.size(), 1);
}

void TestClickwardenWindow::otherDirectionsSightsClickNothing()
{
    showSights({"buttonLower1", "buttonLower2"});
    startWaitingFor(QStringLiteral("NFP"));
    // 1.4 is above 1.0, which picks the Higher direction, and neither of its sights is shown. The
    // release then leaves no trace: the Lower sights are not hidden and the prompt goes on waiting
    // instead of reporting a failure.
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    QTest::qWait(300);
    QVERIFY(clicks.isEmpty());
    QVERIFY(visible(Clickwardenwindow::Lower1));
    QVERIFY(visible(Clickwardenwindow::Lower2));
    QCOMPARE(window->prompt(), QStringLiteral("等待执行"));
}

void TestClickwardenWindow::cancelMidSequence_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("sightsBack");
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<bool>("stillStarted");
    // Stopping leaves the window open and brings the sights back; the closing rows and the logout
    // expect window and sights gone.
    QTest::newRow("stop") << QStringLiteral("stop") << true << true << false;
    // However the window is closed, nothing stays armed behind it.
    QTest::newRow("close") << QStringLiteral("close") << false << false << false;
    QTest::newRow("close request") << QStringLiteral("close request") << false << false << false;
    QTest::newRow("logout") << QStringLiteral("logout") << false << false << false;
}

void TestClickwardenWindow::cancelMidSequence()
{
    QFETCH(QString, action);
    QFETCH(bool, sightsBack);
    QFETCH(bool, windowShown);
    QFETCH(bool, stillStarted);
    // The first click's button stays down until the sequence is cancelled.
    window->setTimings({200, 500, 60000});
    showSights({"buttonHigher1", "buttonHigher2", "buttonLower1"});
    startWaitingFor(QStringLiteral("NFP"));
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    // The first press is made before jsToQtFunc() returns, so the action below really falls in the
    // middle of a click.
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(buttonUps(), 0);

    if (action == QLatin1String("stop"))
        press("button_StartStop");
    else if (action == QLatin1String("close"))
        press("PlaceButton_close");
    else if (action == QLatin1String("close request"))
        window->close();
    else
        window->disarm();

    // The button is up at once and the pointer back where the user had it; nothing more follows.
    QCOMPARE(mouse->actions().last().pos, pointerAtStart);
    QCOMPARE(buttonUps(), 1);
    QCOMPARE(window->isStarted(), stillStarted);
    QCOMPARE(window->isVisible(), windowShown);
    // Past both the 200 ms of the second click and the 500 ms of the sights' return, so a timer
    // left running would show up in the checks below.
    QTest::qWait(900);
    QCOMPARE(clicks.size(), 1);
    for (int i : {0, 1, 2})
        QVERIFY2(visible(Clickwardenwindow::SightIndex(i)) == sightsBack, qPrintable(QString::number(i)));
    // This sight was not on screen before the release, so bringing the sights back must not show
    // it either.
    QVERIFY(!visible(Clickwardenwindow::Lower2));
}

void TestClickwardenWindow::sightTheDisplayDoesNotShowClicksNothing_data()
{
    QTest::addColumn<QStringList>("shownSights");
    QTest::addColumn<int>("missing");
    QTest::addColumn<QPoint>("shownAt"); // where the display has the sight; (-1, -1): not at all
    const QStringList both{"buttonHigher1", "buttonHigher2"};
    // The second press of Higher1 hides sight 1 again and leaves sight 2 alone.
    const QStringList secondAlone{"buttonHigher1", "buttonHigher2", "buttonHigher1"};
    // A marker for "not mapped" and not a position, so no row can use it as a real origin.
    const QPoint unmapped(-1, -1);
    QTest::newRow("sight 1 unmapped") << both << int(Clickwardenwindow::Higher1) << unmapped;
    // Half an order is worse than none: sight 1 is not clicked either.
    QTest::newRow("sight 2 unmapped") << both << int(Clickwardenwindow::Higher2) << unmapped;
    QTest::newRow("sight 2 alone unmapped") << secondAlone << int(Clickwardenwindow::Higher2) << unmapped;
    // The crosshair 315 px right of the corner: past the right edge, its body still on the screen.
    QTest::newRow("sight 1's crosshair past the right edge") << both << int(Clickwardenwindow::Higher1) << QPoint(485, 100);
    // The crosshair is 40 below the corner: 560 + 40 = 600 is the first row below a screen whose
    // rows run from 0 to 599. Likewise 485 + 315 = 800 is the first column past the right edge.
    QTest::newRow("sight 2's crosshair below the screen") << both << int(Clickwardenwindow::Higher2) << QPoint(100, 560);
    // -316 + 315 = -1, one pixel left of the screen.
    QTest::newRow("sight 2 alone, crosshair left of the screen") << secondAlone << int(Clickwardenwindow::Higher2)
                                                                 << QPoint(-316, 100);
}

void TestClickwardenWindow::sightTheDisplayDoesNotShowClicksNothing()
{
    QFETCH(QStringList, shownSights);
    QFETCH(int, missing);
    QFETCH(QPoint, shownAt);
    for (const QString &name : shownSights)
        press(name.toLatin1().constData());
    // Taken after the buttons were pressed, since a sight has no native id until it is first
    // shown.
    const quintptr missingId = window->sight(Clickwardenwindow::SightIndex(missing))->internalWinId();
    QVERIFY(missingId);
    if (shownAt == QPoint(-1, -1)) {
        // True means the display does not show the window. Besides the missing sight, that holds
        // for ids that are no sight and for hidden sights, so the other sight still behaves
        // normally.
        mouse->setOffScreenCheck([this, missingId](quintptr id) {
            return id == missingId || !sightOf(id) || !sightOf(id)->isVisible();
        });
    } else {
        // Here the sight is mapped but reported at another place than Qt believes, so a check
        // based on the widget's own position would find its crosshair on the screen and miss the
        // case.
        mouse->setWindowOrigins([this, missingId, shownAt](quintptr id) -> std::optional<QPoint> {
            if (id == missingId)
                return shownAt;
            return sightOf(id) ? std::optional<QPoint>(sightOf(id)->pos()) : std::nullopt;
        });
    }
    // Kept for comparison, as the rows start with different sights on screen and a refused release
    // has to leave just those.
    const QList<bool> shownBefore = {visible(Clickwardenwindow::Higher1), visible(Clickwardenwindow::Higher2)};
    startWaitingFor(QStringLiteral("NFP"));
    // The message is also required: Qt Test fails a test whose expected message does not come. It
    // has to be announced before the call that logs it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("nothing clicked")));
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    QTest::qWait(900);
    QCOMPARE(clicks.size(), 0);
    // Stronger than no clicks: the pointer was not even moved.
    QVERIFY(mouse->actions().isEmpty());
    QCOMPARE(window->prompt(), QStringLiteral("执行失败"));
    QCOMPARE(QList<bool>({visible(Clickwardenwindow::Higher1), visible(Clickwardenwindow::Higher2)}), shownBefore);

    // Once the display shows it on the screen again and the user starts anew, the next release of
    // the event clicks; a sight the display did not show at the start was aimed at nothing.
    mouse->followWidgets();
    // Stop, then start. The start takes aim afresh, now with the display showing the sight where
    // its widget is.
    press("button_StartStop");
    press("button_StartStop");
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    QTRY_VERIFY_WITH_TIMEOUT(!clicks.isEmpty(), 3000);
}

void TestClickwardenWindow::clicksFollowTheDisplay()
{
    ChildPoswindow *sight = window->sight(Clickwardenwindow::Higher1);
    showSights({"buttonHigher1"});
    const quintptr sightId = sight->internalWinId();
    QVERIFY(sightId);
    // The display carries out what the assistant asks for as a window manager does.
    QList<QPoint> placed;
    // Logs each placement and carries it out on the widget, but leaves onDisplay alone, so the
    // test alone decides where the display claims the sight is.
    mouse->setOnPlaceWindow([&placed, sight, sightId](quintptr id, const QPoint &at) {
        if (id == sightId) {
            placed << at;
            sight->move(at);
        }
    });
    QPoint onDisplay = sight->pos();
    mouse->setWindowOrigins([this, sight, &onDisplay](quintptr id) -> std::optional<QPoint> {
        if (sightOf(id) == sight)
            return onDisplay;
        return sightOf(id) ? std::optional<QPoint>(sightOf(id)->pos()) : std::nullopt;
    });

    for (int round = 0; round < 3; ++round) {
        // Moved by the window manager or another program; Qt may not know of it.
        onDisplay = QPoint(140 + 30 * round, 120 + round);
        // Each round needs its own event name. An event is clicked once, and the new name also
        // ends the former wait, so that the press in startWaitingFor() starts rather than stops.
        startWaitingFor(QStringLiteral("NFP %1").arg(round));
        window->jsToQtFunc(release(QStringLiteral("NFP %1").arg(round), QStringLiteral("1.0"), QStringLiteral("1.4")));
        QTRY_COMPARE_WITH_TIMEOUT(clicks.size(), round + 1, 3000);
        QCOMPARE(clicks.last().pos, onDisplay + QPoint(315, 40));
        // Shown again exactly where the display had it when it went.
        QTRY_VERIFY_WITH_TIMEOUT(visible(Clickwardenwindow::Higher1), 3000);
        QCOMPARE(placed.size(), round + 1);
        QCOMPARE(placed.last(), onDisplay);
        QCOMPARE(sight->pos(), onDisplay);
    }

    // Hidden and shown with its button, it comes back to the same spot.
    onDisplay = QPoint(300, 200);
    press("buttonHigher1");
    QVERIFY(!visible(Clickwardenwindow::Higher1));
    press("buttonHigher1");
    QCOMPARE(placed.last(), QPoint(300, 200));
}

void TestClickwardenWindow::clicksOnlyIntoTheAimedProgram_data()
{
    // The window under each crosshair when the user starts, and when the clicks come; a window's
    // program is its id's upper bits.
    QTest::addColumn<quint32>("aimed1");
    QTest::addColumn<quint32>("aimed2");
    QTest::addColumn<quint32>("atClick1");
    QTest::addColumn<quint32>("atClick2");
    // The window under crosshair 2 is mapped by the display right after the first click.
    QTest::addColumn<bool>("mappedByFirstClick");
    QTest::addColumn<int>("clicked");
    // A piece of the warning expected when a click is refused; empty for the rows in which both
    // clicks come.
    QTest::addColumn<QString>("warning");
    // The ids are made of a program part and a window number: the first two and the confirmation
    // share a program, while the window on top and the desktop each belong to another one.
    const quint32 trading = RecordingMouseInput::otherProgram | 1;
    const quint32 tradingOther = RecordingMouseInput::otherProgram | 2;
    const quint32 confirmation = RecordingMouseInput::otherProgram | 5;
    const quint32 own = RecordingMouseInput::ownProgram | 1;
    const quint32 onTop = 0x600001;
    const quint32 desktop = 0x800001;
    // Filled per row with the sight's number, who owns the covering window, and that window's id
    // in hexadecimal.
    const QString covered = QStringLiteral("sight %1 is covered by %2 0x%3");
    QTest::newRow("the aimed window under both") << trading << trading << trading << trading << false << 2 << QString();
    QTest::newRow("another program's window over crosshair 1")
        << trading << trading << onTop << trading << false << 0
        << covered.arg(1).arg("another program's window").arg(onTop, 0, 16);
    // Crosshair 2 is checked when its own click is due, so the first click has already been made
    // and the expected count is 1, not 0.
    QTest::newRow("another program's window over crosshair 2")
        << trading << trading << trading << onTop << false << 1
        << covered.arg(2).arg("another program's window").arg(onTop, 0, 16);
    // The same program is not enough: a window other than the one aimed at is refused, if it was
    // already there before the first click.
    QTest::newRow("another window of the aimed program over crosshair 2")
        << trading << trading << trading << tradingOther << false << 1
        << covered.arg(2).arg("another window of the program it was aimed at,").arg(tradingOther, 0, 16);
    QTest::newRow("this program's window over crosshair 1")
        << trading << trading << own << trading << false << 0
        << covered.arg(1).arg("this program's window").arg(own, 0, 16);
    QTest::newRow("this program's window over crosshair 2")
        << trading << trading << trading << own << false << 1
        << covered.arg(2).arg("this program's window").arg(own, 0, 16);
    // Having aimed at it does not help: a window of the assistant itself is refused even when it
    // is the same one at start and at click.
    QTest::newRow("this program's window aimed at") << own << own << own << own << false << 0
                                                    << covered.arg(1).arg("this program's window").arg(own, 0, 16);
    // The one exception to "same window as aimed at". Sight 2 was aimed at the desktop, where a
    // confirmation then appears. It is accepted because it was mapped after the first click and
    // belongs to the program that click went to. The next two rows each take away one of these
    // conditions.
    QTest::newRow("a confirmation the first click opened over the desktop")
        << trading << desktop << trading << confirmation << true << 2 << QString();
    // Right program, but not mapped since the first click, so refused. The warning says "another
    // program's" because the comparison is with sight 2's own aim, the desktop.
    QTest::newRow("a window of the first click's program from before")
        << trading << desktop << trading << tradingOther << false << 1
        << covered.arg(2).arg("another program's window").arg(tradingOther, 0, 16);
    QTest::newRow("another program's window opened after the first click")
        << trading << desktop << trading << onTop << true << 1
        << covered.arg(2).arg("another program's window").arg(onTop, 0, 16);
}

void TestClickwardenWindow::clicksOnlyIntoTheAimedProgram()
{
    QFETCH(quint32, aimed1);
    QFETCH(quint32, aimed2);
    QFETCH(quint32, atClick1);
    QFETCH(quint32, atClick2);
    QFETCH(bool, mappedByFirstClick);
    QFETCH(int, clicked);
    QFETCH(QString, warning);
    // The window lookup below holds these by reference, so assigning to them later changes what
    // lies under the crosshairs between the aiming and the clicks.
    quint32 under1 = aimed1;
    quint32 under2 = aimed2;
    QList<QList<quintptr>> leftAside;
    // The second argument lists the windows to look past. It is logged so that the test can check
    // that the sights, which lie over their own crosshairs, are left out of the search.
    mouse->setWindowsAt([this, &under1, &under2, &leftAside](const QPoint &at, const QList<quintptr> &aside) {
        leftAside << aside;
        WindowUnderPoint under;
        under.window = at == target(Clickwardenwindow::Higher1)   ? under1
                       : at == target(Clickwardenwindow::Higher2) ? under2
                                                                  : RecordingMouseInput::otherProgram | 1;
        under.client = under.window & RecordingMouseInput::programBits;
        under.title = QStringLiteral("window %1").arg(under.window, 0, 16);
        return std::optional<WindowUnderPoint>(under);
    });
    // The new window is mapped from within the first press, hence after the aiming and before the
    // check for the second click, as a confirmation opened by that click would be.
    mouse->setOnLeftDown([this, mappedByFirstClick, atClick2](const QPoint &pos) {
        clicks.append({pos, clock.elapsed(), {}});
        if (clicks.size() == 1 && mappedByFirstClick)
            mouse->mapWindow(atClick2);
    });
    showSights({"buttonHigher1", "buttonHigher2"});
    startWaitingFor(QStringLiteral("NFP"));
    // Aimed past the sights themselves.
    QVERIFY(!leftAside.isEmpty());
    QVERIFY(leftAside.first().contains(window->sight(Clickwardenwindow::Higher1)->internalWinId()));
    QVERIFY(leftAside.first().contains(window->sight(Clickwardenwindow::Higher2)->internalWinId()));
    // Swapped only after startWaitingFor(), which has taken the aims from the former values.
    under1 = atClick1;
    under2 = atClick2;
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    QTRY_COMPARE_WITH_TIMEOUT(window->prompt(), clicked == 2 ? QStringLiteral("执行成功") : QStringLiteral("执行失败"),
                              3000);
    // A refusal at sight 2 reports failure although the first click was made, so prompt and click
    // count are checked separately.
    QCOMPARE(clicks.size(), clicked);
    if (clicked > 0)
        QCOMPARE(clicks.first().pos, target(Clickwardenwindow::Higher1));
    // No button is left held, and the sights come back.
    QCOMPARE(buttonUps(), clicked);
    QTRY_VERIFY_WITH_TIMEOUT(visible(Clickwardenwindow::Higher1) && visible(Clickwardenwindow::Higher2), 3000);
}

void TestClickwardenWindow::aimedWindowGoneRefusesItsSight()
{
    // The trading program ends after the start and a new one gets its window's id.
    showSights({"buttonHigher1", "buttonHigher2"});
    startWaitingFor(QStringLiteral("NFP"));
    // Starting makes the assistant watch the windows it aimed at. That matters here, because the
    // id under the crosshair is the same after the window's end, and comparing ids alone would
    // accept the new window.
    QVERIFY(mouse->watchedWindows().contains(RecordingMouseInput::otherProgram | 1));
    mouse->destroyWindow(RecordingMouseInput::otherProgram | 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("the window sight 1 was aimed at .* is gone")));
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    QTRY_COMPARE_WITH_TIMEOUT(window->prompt(), QStringLiteral("执行失败"), 3000);
    QVERIFY(clicks.isEmpty());

    // Aimed again by the user's start, the new window takes the clicks.
    press("button_StartStop");
    // The press above has stopped the wait, so the one inside this helper starts it and takes aim
    // anew.
    startWaitingFor(QStringLiteral("CPI"));
    window->jsToQtFunc(release(QStringLiteral("CPI"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    QTRY_COMPARE_WITH_TIMEOUT(clicks.size(), 2, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(window->prompt(), QStringLiteral("执行成功"), 3000);
}

void TestClickwardenWindow::onlyTheUsersDropAimsAnew_data()
{
    QTest::addColumn<bool>("byUser");
    QTest::newRow("dropped by the user") << true;
    QTest::newRow("moved by another program") << false;
}

void TestClickwardenWindow::onlyTheUsersDropAimsAnew()
{
    QFETCH(bool, byUser);
    ChildPoswindow *sight2 = window->sight(Clickwardenwindow::Higher2);
    // Sight 2 begins with its crosshair at x 415, over the trading window. After the move to (200,
    // 320) the crosshair is at (515, 360), over the other program's window; sight 1 stays at 415
    // throughout.
    mouse->setWindowsAt([this](const QPoint &at, const QList<quintptr> &) {
        WindowUnderPoint under;
        // Right of x 500: the confirmation button of another program.
        under.window = at.x() > 500 ? 0x600001 : RecordingMouseInput::otherProgram | 1;
        under.client = under.window & RecordingMouseInput::programBits;
        return std::optional<WindowUnderPoint>(under);
    });
    showSights({"buttonHigher1", "buttonHigher2"});
    startWaitingFor(QStringLiteral("NFP"));
    const QPoint drop(200, 320);
    sight2->move(drop);
    // The display's steps of the move: the user's drag holds the sight by its label.
    WindowMove move{drop, QRect(drop, sight2->size()), byUser, byUser ? drop + QPoint(200, 30) : QPoint(20, 20), 0};
    mouse->addMove(sight2->internalWinId(), move);
    if (!byUser)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("sight 2 is covered by another program")));
    mouse->clear();
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    QTRY_COMPARE_WITH_TIMEOUT(window->prompt(), byUser ? QStringLiteral("执行成功") : QStringLiteral("执行失败"), 3000);
    // Without a new aim, sight 2 still expects the trading window and is refused, but by then
    // sight 1 has clicked: one click and a failure.
    QCOMPARE(clicks.size(), byUser ? 2 : 1);
    if (byUser)
        QCOMPARE(clicks.at(1).pos, drop + QPoint(315, 40));
}

void TestClickwardenWindow::sightOffTheDisplayIsBroughtBackByItsButton()
{
    ChildPoswindow *sight = window->sight(Clickwardenwindow::Higher1);
    showSights({"buttonHigher1"});
    QVERIFY(visible(Clickwardenwindow::Higher1));
    // Where the display shows it is taken once it has come to rest.
    QTest::qWait(500);
    const quintptr sightId = sight->internalWinId();
    QList<QPoint> placed;
    mouse->setOnPlaceWindow([&placed](quintptr, const QPoint &at) { placed << at; });
    // Minimised by the window manager: Qt still has it shown, the display does not show it.
    bool minimised = true;
    // Only the sight under test is faked. Other ids are answered from Qt's own widgets, with an
    // unknown or hidden one counting as off the screen.
    mouse->setOffScreenCheck([&minimised, sightId](quintptr id) {
        return id == sightId ? minimised : !QWidget::find(WId(id)) || !QWidget::find(WId(id))->isVisible();
    });
    SightWatch watch(window.get(), clock);
    press("buttonHigher1");
    // Shown anew rather than hidden, at its spot.
    QVERIFY(visible(Clickwardenwindow::Higher1));
    // The sight counted as visible for Qt all along, so the check above would pass even if the
    // button had done nothing. A show event recorded since the watch was built proves that it was
    // shown anew.
    QVERIFY(watch.shownAt(0) >= 0);
    QCOMPARE(placed.size(), 1);
    QCOMPARE(placed.last(), QPoint(100, 100));
    // With the display showing the sight again, the same button goes back to hiding it.
    minimised = false;
    press("buttonHigher1");
    QVERIFY(!visible(Clickwardenwindow::Higher1));
}

void TestClickwardenWindow::clickStepsLeaveTheWindowResponsive()
{
    // A window manager that takes sight 1's frame down only a moment after the sight was hidden,
    // and a button held until the test lets it go.
    window->setTimings({200, 500, 60000});
    showSights({"buttonHigher1"});
    const quintptr sightOne = window->sight(Clickwardenwindow::Higher1)->internalWinId();
    QVERIFY(sightOne);
    bool frameUp = true;
    // Sight 1 counts as still on the screen while frameUp is true, although Qt has hidden it;
    // every other window counts as gone, so this frame alone holds back the click.
    mouse->setOffScreenCheck([&frameUp, sightOne](quintptr id) { return id != sightOne || !frameUp; });
    startWaitingFor(QStringLiteral("NFP"));
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    // The call returned with the click still to come, so it did not block until the frame was
    // gone.
    QVERIFY(clicks.isEmpty());

    // Meanwhile the window goes on answering; the click comes once the frame is gone.
    const QString shown = window->announcedEvent();
    // The same event with the server's clock a minute on: the shown text changes, which proves the
    // message was handled, and neither the wait nor the pending click is dropped.
    window->jsToQtFunc(announcement(QStringLiteral("NFP"), QStringLiteral("21:30"), QStringLiteral("2030-01-01 21:01")));
    QVERIFY(window->announcedEvent() != shown);
    QVERIFY(clicks.isEmpty());
    frameUp = false;
    QTRY_COMPARE_WITH_TIMEOUT(clicks.size(), 1, 3000);
    QCOMPARE(clicks.at(0).pos, target(Clickwardenwindow::Higher1));
    // Held: the event loop runs while the button is down.
    QTest::qWait(50);
    // With the hold set to 60000 ms the button is still down here. That qWait() came back at all
    // shows the hold does not block the event loop.
    QCOMPARE(buttonUps(), 0);
    press("button_StartStop");
    QCOMPARE(buttonUps(), 1);
    QCOMPARE(mouse->actions().last().pos, pointerAtStart);
}

void TestClickwardenWindow::secondClickKeepsItsDirection()
{
    // The other direction's sights return quickly here, so that a second release can click
    // them before the first release's second click is due.
    window->setTimings({400, 30, 10});
    showSights({"buttonHigher1", "buttonHigher2", "buttonLower1", "buttonLower2"});
    press("button_StartStop");
    clock.restart();
    // Called directly, since two releases of one event through jsToQtFunc() would click just once.
    QVERIFY(window->executeSights(QString(), QStringLiteral("1.0"), QStringLiteral("1.4")));
    QTest::qWait(80);
    QVERIFY(window->executeSights(QString(), QStringLiteral("1.0"), QStringLiteral("0.6")));

    QTRY_COMPARE_WITH_TIMEOUT(clicks.size(), 4, 3000);
    QTest::qWait(300);
    QCOMPARE(clicks.size(), 4);
    QList<QPoint> points;
    for (const Click &click : clicks)
        points << click.pos;
    // Higher1 at about 0 ms, Lower1 at 80, Higher2 at 400 and Lower2 at 480. The second order runs
    // between the clicks of the first, so a direction kept in one shared place would send the
    // click at 400 ms to Lower2.
    QCOMPARE(points, QList<QPoint>({target(Clickwardenwindow::Higher1), target(Clickwardenwindow::Lower1),
                                    target(Clickwardenwindow::Higher2), target(Clickwardenwindow::Lower2)}));
}

void TestClickwardenWindow::repeatedReleaseClicksOnce()
{
    showSights({"buttonHigher1"});
    startWaitingFor(QStringLiteral("NFP"));
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    QCOMPARE(clicks.size(), 1);
    // The sight has to be back first, or the second release would click nothing merely for want of
    // a visible sight.
    QTRY_VERIFY_WITH_TIMEOUT(visible(Clickwardenwindow::Higher1), 2000);

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("already clicked for NFP")));
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    QTest::qWait(100);
    QCOMPARE(clicks.size(), 1);
    QVERIFY(window->isStarted());

    // The next event is another order.
    window->jsToQtFunc(announcement(QStringLiteral("NFP"), QStringLiteral("22:30")));
    press("button_StartStop");
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    QCOMPARE(clicks.size(), 2);
}

void TestClickwardenWindow::reannouncementKeepsTheWait()
{
    startWaitingFor(QStringLiteral("NFP"));
    const QString shown = window->announcedEvent();
    // The server's clock moved on a minute: the shown time moves, the event is the same.
    window->jsToQtFunc(announcement(QStringLiteral("NFP"), QStringLiteral("21:30"), QStringLiteral("2030-01-01 21:01")));
    // The displayed text includes something that moves with the server's clock, so it cannot serve
    // to tell whether two announcements mean the same event.
    QVERIFY(window->announcedEvent() != shown);
    QVERIFY(window->isStarted());
    QCOMPARE(window->startStopText(), QStringLiteral("停止"));
    QCOMPARE(window->prompt(), QStringLiteral("等待执行"));
}

void TestClickwardenWindow::newAnnouncementEndsOnlyTheWait()
{
    showSights({"buttonHigher1", "buttonHigher2", "buttonLower1"});
    startWaitingFor(QStringLiteral("NFP"));
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    QCOMPARE(clicks.size(), 1);
    // Short of the 200 ms to the second click, so the new announcement arrives between the two
    // clicks of the order.
    QTest::qWait(50);
    window->jsToQtFunc(announcement(QStringLiteral("CPI")));
    QVERIFY(window->announcedEvent().endsWith(QStringLiteral("US CPI")));
    QVERIFY(!window->isStarted());
    QCOMPARE(window->startStopText(), QStringLiteral("启动"));
    // Sight 1 was clicked: the order gets its second click, once.
    QTRY_COMPARE_WITH_TIMEOUT(clicks.size(), 2, 3000);
    QCOMPARE(clicks.at(1).pos, target(Clickwardenwindow::Higher2));
    QTRY_VERIFY_WITH_TIMEOUT(visible(Clickwardenwindow::Higher2), 3000);
    QVERIFY(visible(Clickwardenwindow::Higher1));
    QVERIFY(visible(Clickwardenwindow::Lower1));
    QTest::qWait(300);
    QCOMPARE(clicks.size(), 2);
    // The wait for the new event is the user's to start.
    window->jsToQtFunc(release(QStringLiteral("CPI"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    QCOMPARE(clicks.size(), 2);
}

void TestClickwardenWindow::noInputSaysSo_data()
{
    QTest::addColumn<QStringList>("sightButtons");
    QTest::newRow("sights 1 and 2") << QStringList{"buttonHigher1", "buttonHigher2"};
    QTest::newRow("sight 2 alone") << QStringList{"buttonHigher1", "buttonHigher2", "buttonHigher1"};
}

void TestClickwardenWindow::noInputSaysSo()
{
    QFETCH(QStringList, sightButtons);
    // Set before the start, as the start is where the prompt first tells the user that clicking is
    // not possible. The wait begins all the same, which startWaitingFor() checks.
    mouse->setAvailable(false);
    for (const QString &name : sightButtons)
        press(qPrintable(name));
    const QList<bool> shown = {visible(Clickwardenwindow::Higher1), visible(Clickwardenwindow::Higher2)};
    startWaitingFor(QStringLiteral("NFP"));
    QCOMPARE(window->prompt(), QStringLiteral("此屏幕无法点击"));

    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    QTest::qWait(300);
    QCOMPARE(window->prompt(), QStringLiteral("执行失败"));
    QVERIFY(mouse->actions().isEmpty());
    // A release that cannot be clicked must not hide the sights either.
    QCOMPARE(QList<bool>({visible(Clickwardenwindow::Higher1), visible(Clickwardenwindow::Higher2)}), shown);
}

void TestClickwardenWindow::armedStateSurvivesRetranslation()
{
    showSights({"buttonHigher1"});
    startWaitingFor(QStringLiteral("NFP"));
    // The language switch as the main window runs it.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(ULQ_QM_DIR "/Talvero_en_us.qm")));
    // The translator has to be in place before retranslateUi() and initSightLabels(), which fetch
    // their texts anew; the started button and the prompt must come out in their started wording
    // and not go back to "Start" and empty.
    QCoreApplication::installTranslator(&english);
    window->retranslateUi();
    window->initSightLabels();
    window->hideUnlessArmed();
    QVERIFY(window->isVisible());
    QCOMPARE(window->startStopText(), QStringLiteral("Stop"));
    QCOMPARE(window->prompt(), QStringLiteral("Waiting"));

    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    QTRY_COMPARE_WITH_TIMEOUT(window->prompt(), QStringLiteral("Executed"), 2000);
    QCOMPARE(clicks.size(), 1);
    press("button_StartStop");
    QVERIFY(!window->isStarted());
    QCOMPARE(window->startStopText(), QStringLiteral("Start"));
    QCOMPARE(window->prompt(), QString());
    // Taken out before it goes out of scope, so the tests that follow compare with the Chinese
    // source texts again.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(clicks.size(), 1);
    // Not armed, a switch hides the window as before.
    window->hideUnlessArmed();
    QVERIFY(!window->isVisible());
}

void TestClickwardenWindow::releaseWithoutFiguresClicksNothing()
{
    showSights({"buttonHigher1", "buttonLower1"});
    startWaitingFor(QStringLiteral("NFP"));
    // One call accounts for one message, so it is repeated before each of the two releases. An
    // empty figure and "--" both count as no figure.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("no figure to compare")));
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QString()));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("no figure to compare")));
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("--")));
    // Another event's release is not watched at all.
    window->jsToQtFunc(release(QStringLiteral("CPI"), QStringLiteral("1.0"), QStringLiteral("9.9")));
    QVERIFY(clicks.isEmpty());
    QVERIFY(visible(Clickwardenwindow::Higher1));

    // Nor does anything happen before the user starts.
    press("button_StartStop");
    // A release that would click if the wait were on, so the missing click is due to the stop
    // alone.
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    QVERIFY(clicks.isEmpty());
}

void TestClickwardenWindow::arrowMovesTheCrosshair()
{
    showSights({"buttonLower1"});
    ChildPoswindow *sight = window->sight(Clickwardenwindow::Lower1);
    auto *arrowLeft = sight->findChild<QPushButton *>(QStringLiteral("button_left"));
    QVERIFY(arrowLeft);
    // Created before the press, since a spy counts only what is emitted after its construction.
    QSignalSpy pressed(sight, &ChildPoswindow::emitClicked);
    // Any button reports the press; the arrow never looks pressed.
    QTest::mousePress(arrowLeft, Qt::RightButton);
    QCOMPARE(pressed.count(), 1);
    QVERIFY(!arrowLeft->isDown());
    QTest::mouseRelease(arrowLeft, Qt::RightButton);
    // One press turns the sight round: the face image is swapped and the label and the other arrow
    // move with it, while the crosshair goes to the left half.
    QCOMPARE(sight->faceImage(), QStringLiteral(":/img/small_right.png"));
    QCOMPARE(sight->labelGeometry(), QRect(161, 10, 131, 41));
    QCOMPARE(sight->buttonRightGeometry(), QRect(220, 50, 41, 23));
    QVERIFY(!sight->mask().isEmpty());
    QVERIFY(!sight->mask().contains(QPoint(2, 2)));   // a clear corner takes no press

    startWaitingFor(QStringLiteral("NFP"));
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("0.2")));
    QCOMPARE(clicks.size(), 1);
    // 0.2 is below 1.0, so Lower1 clicks, at 400 + 50 and 100 + 40: (450, 140) instead of (715,
    // 140) before the arrow.
    QCOMPARE(clicks.at(0).pos, target(Clickwardenwindow::Lower1, false));
}

void TestClickwardenWindow::sightButtons()
{
    // Sight 1 is not shown, so sight 2's button has no effect. After sight 1 it works, and a
    // further press hides the sight again.
    press("buttonHigher2");
    QVERIFY(!visible(Clickwardenwindow::Higher2));
    press("buttonHigher1");
    press("buttonHigher2");
    QVERIFY(visible(Clickwardenwindow::Higher1));
    QVERIFY(visible(Clickwardenwindow::Higher2));
    press("buttonHigher2");
    QVERIFY(!visible(Clickwardenwindow::Higher2));

    // Thresholds count from "save parameters" on.
    window->findChild<QLineEdit *>(QStringLiteral("lineEditHigher"))->setText(QStringLiteral("0.5%"));
    press("buttonHigher2");
    startWaitingFor(QStringLiteral("NFP"));
    window->jsToQtFunc(release(QStringLiteral("NFP"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    QCOMPARE(clicks.size(), 1);
    press("button_Preservation");
    window->jsToQtFunc(announcement(QStringLiteral("CPI")));
    press("button_StartStop");
    window->jsToQtFunc(release(QStringLiteral("CPI"), QStringLiteral("1.0"), QStringLiteral("1.4")));
    // Kept under 200 ms on purpose: sight 2 is shown as well, and the second click of the NFP
    // order would otherwise fall into the count below.
    QTest::qWait(50);
    QCOMPARE(clicks.size(), 1);
}

void TestClickwardenWindow::windowSizes()
{
    QCOMPARE(window->size(), QSize(696, 400));
    press("PlaceButton_narrow");
    QCOMPARE(window->size(), QSize(696, 80));
    QVERIFY(!window->expanded);
    // Told the server while collapsed: full size, yet still counted as collapsed.
    window->openListenPage(QStringLiteral("http://127.0.0.1:9"), QStringLiteral("1"));
    QCOMPARE(window->size(), QSize(696, 400));
    // The size and the flag part ways here, so the next press of the narrow button expands the
    // already full window: the size stays and the flag catches up.
    QVERIFY(!window->expanded);
    press("PlaceButton_narrow");
    QCOMPARE(window->size(), QSize(696, 400));
    QVERIFY(window->expanded);

    // A switch from Chinese to German leaves the button panel a width it can take.
    auto *panel = window->findChild<QWidget *>(QStringLiteral("widget_5"));
    // The index of Chinese sets a small maximum width, but no less than what the panel's contents
    // need.
    window->fitButtonPanel(QStringLiteral("0"));
    QCOMPARE(panel->maximumWidth(), qMax(100, panel->minimumSizeHint().width()));
    window->fitButtonPanel(QStringLiteral("9"));
    // German needs at least 315. The maximum left from Chinese has to be raised with it, since a
    // widget cannot have a maximum below its minimum and still get the width.
    QCOMPARE(panel->minimumWidth(), 315);
    QVERIFY(panel->maximumWidth() >= 315);
}

void TestClickwardenWindow::textsInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : languageCodes())
        QTest::newRow(code.toLatin1().constData()) << code;
}

void TestClickwardenWindow::textsInEveryLanguage()
{
    QFETCH(QString, code);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(ULQ_QM_DIR "/Talvero_%1.qm").arg(code)));
    // Pairs of translation context and source text. The same text can stand under several
    // contexts, and each needs its own entry, because a lookup in one context does not find the
    // other's.
    const QList<QPair<const char *, const char *>> texts = {
        {"Clickwardenwindow", "预设条件"}, {"Clickwardenwindow", "触发值"}, {"Clickwardenwindow", "选择瞄准器"},
        {"Clickwardenwindow", " 公布值 > 预期值（前值）"}, {"Clickwardenwindow", " 公布值 < 预期值（前值）"},
        {"Clickwardenwindow", "保存参数"}, {"Clickwardenwindow", "启动"}, {"Clickwardenwindow", "停止"},
        {"Clickwardenwindow", "等待执行"}, {"Clickwardenwindow", "执行成功"}, {"Clickwardenwindow", "疾点神手"},
        {"Clickwardenwindow", "大于预期瞄准器1"}, {"Clickwardenwindow", "大于预期瞄准器2"},
        {"Clickwardenwindow", "小于预期瞄准器1"}, {"Clickwardenwindow", "小于预期瞄准器2"},
        {"Clickwardenwindow", "瞄准器1"}, {"Clickwardenwindow", "瞄准器2"},
        {"MainWindow", "大于预期瞄准器1"}, {"MainWindow", "大于预期瞄准器2"},
        {"MainWindow", "小于预期瞄准器1"}, {"MainWindow", "小于预期瞄准器2"},
        {"ChildPoswindow", "瞄准器1"}, {"ChildPoswindow", "瞄准器2"}, {"ChildPoswindow", "MainWindow"},
    };
    for (const auto &text : texts) {
        // translate() gives an empty string for a text the catalogue does not have; through tr()
        // the gap would go unnoticed, as that falls back to the source text.
        QVERIFY2(!translator.translate(text.first, text.second).isEmpty(),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(text.first), QString::fromUtf8(text.second))));
    }
    // The help text, a whole paragraph set, is there too.
    QTranslator *installed = &translator;
    QCoreApplication::installTranslator(installed);
    // Built while the translator is installed, then filled again as a language switch does. The
    // texts are stored in the widgets, so they stay after the translator is removed.
    Clickwardenwindow translated;
    translated.retranslateUi();
    translated.initSightLabels();
    QCoreApplication::removeTranslator(installed);
    // At its size after a login, the table shows the sight buttons uncut.
    translated.openListenPage(QStringLiteral("http://127.0.0.1:9"), QStringLiteral("1"));
    auto *table = translated.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    const int buttonsWidth = table->cellWidget(1, 2)->sizeHint().width();
    // Compares the column with the width its button cell asks for; the window must have its full
    // size first, as the columns depend on it.
    QVERIFY2(table->columnWidth(2) >= buttonsWidth,
             qPrintable(QStringLiteral("%1 < %2").arg(table->columnWidth(2)).arg(buttonsWidth)));
    auto *help = translated.findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(help->text().contains(QLatin1String("<p")));
    // For every language but Chinese, a piece of the source text left in the help would mean that
    // its paragraph was not translated.
    if (code != QLatin1String("zh_cn"))
        QVERIFY2(!help->text().contains(QStringLiteral("疾点神手将自动")), qPrintable(help->text()));
    QCOMPARE(translated.windowTitle(), QStringLiteral("疾点神手"));

    // Every text of the window whole, opened in the language and switched to it while open
    // (armed, it stays open), with the panel at the width the main window gives it.
    for (const bool switchedWhileOpen : {false, true}) {
        Clickwardenwindow shown;
        const QString languageIndex = QString::number(languageCodes().indexOf(code));
        if (switchedWhileOpen) {
            shown.openListenPage(QStringLiteral("http://127.0.0.1:9"), QStringLiteral("1"));
            shown.fitButtonPanel(QStringLiteral("0"));
            shown.show();
            QVERIFY(QTest::qWaitForWindowExposed(&shown));
        }
        QCoreApplication::installTranslator(installed);
        shown.retranslateUi();
        shown.initSightLabels();
        shown.fitButtonPanel(languageIndex);
        if (!switchedWhileOpen)
            shown.openListenPage(QStringLiteral("http://127.0.0.1:9"), QStringLiteral("1"));
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        // Started: "stop" and the wait, the window's longest state texts.
        QTest::mouseClick(shown.findChild<QPushButton *>(QStringLiteral("button_StartStop")), Qt::LeftButton);
        QCoreApplication::removeTranslator(installed);
        // Lets the pending language and layout events run before the window is drawn and measured.
        QCoreApplication::processEvents();
        const QString name = QStringLiteral("assistant_window_%1%2").arg(code, switchedWhileOpen ? "_switched" : "");
        // The picture is saved before the check, so a failing language leaves one to look at.
        // Without the environment variable it goes to the temporary folder.
        shown.grab().save(QStringLiteral("%1/%2.png").arg(qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath()), name));
        const QStringList cut = WindowTextFit::clippedTexts(&shown);
        QVERIFY2(cut.isEmpty(), qPrintable(name + QStringLiteral(": ") + cut.join(QStringLiteral(" | "))));
    }
}

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestClickwardenWindow)
#include "tst_clickwardenwindow.moc"
