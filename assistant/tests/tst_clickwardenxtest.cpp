// The assistant on a real X server with real synthetic clicks: a release clicks through where the
// sight's crosshair was, the sight itself never sees the click, and the face's clear margins let
// presses through to the window below.
#include "ChildPoswindow.h"
#include "Clickwardenwindow.h"
#include "XTestMouseInput.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

QString message(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A window of another program, as far as the click is concerned: it only records presses.
class ClickTarget : public QWidget
{
public:
    QList<QPoint> presses;  // global positions

protected:
    void mousePressEvent(QMouseEvent *event) override { presses << event->globalPos(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(236, 240, 244));
        painter.setPen(QColor(60, 60, 60));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("order button"));
    }
};

// Presses that reach any widget of a sight.
class SightPressWatch : public QObject
{
public:
    explicit SightPressWatch(ChildPoswindow *sight) : m_sight(sight) { qApp->installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::MouseButtonPress && widget && widget->window() == m_sight)
            ++presses;
        return false;
    }

private:
    ChildPoswindow *m_sight;
};

} // namespace

class TestClickwardenXTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void releaseClicksThroughTheCrosshair();
    void clearMarginsLetPressesThrough();

private:
    std::unique_ptr<ClickTarget> target;
    std::unique_ptr<Clickwardenwindow> window;
    ChildPoswindow *sight = nullptr;
};

void TestClickwardenXTest::initTestCase()
{
    QVERIFY(XTestMouseInput().isAvailable());
    target = std::make_unique<ClickTarget>();
    target->setWindowFlags(Qt::FramelessWindowHint);
    target->setGeometry(200, 200, 600, 200);
    target->show();
    QVERIFY(QTest::qWaitForWindowExposed(target.get()));

    window = std::make_unique<Clickwardenwindow>();
    window->move(200, 460);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("buttonHigher1")), Qt::LeftButton);
    sight = window->sight(Clickwardenwindow::Higher1);
    sight->move(260, 250);
    QVERIFY(QTest::qWaitForWindowExposed(sight));
    QTRY_COMPARE(sight->pos(), QPoint(260, 250));
}

void TestClickwardenXTest::releaseClicksThroughTheCrosshair()
{
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    SightPressWatch sightPresses(sight);
    const QPoint crosshair = sight->pos() + QPoint(315, 40);
    const QJsonObject row{{"t_date", "2030-01-01"}, {"t_time", "21:30"}, {"country", "US"}, {"index_name", "NFP"}};
    window->jsToQtFunc(message({{"type", 0}, {"nowtime", "2030-01-01 21:00"}, {"dbres", QJsonArray{row}}}));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("button_StartStop")), Qt::LeftButton);
    QTest::qWait(200);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QStringLiteral("/assistant_sight_over_target.png")));
    QVERIFY(window->grab().save(folder + QStringLiteral("/assistant_window.png")));
    const QJsonObject figures{{"front_value", "1.0"}, {"forecast_value", ""}, {"real_value", "1.3"},
                              {"country", "US"}, {"eventname", "NFP"}};
    window->jsToQtFunc(message({{"type", 1}, {"dbres", QJsonArray{figures}}}));

    QTRY_COMPARE_WITH_TIMEOUT(target->presses.size(), 1, 15000);
    QCOMPARE(target->presses.first(), crosshair);
    QTRY_VERIFY_WITH_TIMEOUT(sight->isVisible(), 10000);
    QTest::qWait(300);
    QCOMPARE(target->presses.size(), 1);
    QCOMPARE(sightPresses.presses, 0);
    QCOMPARE(window->prompt(), QStringLiteral("执行成功"));
}

void TestClickwardenXTest::clearMarginsLetPressesThrough()
{
    QVERIFY(sight->isVisible());
    QTest::qWait(100);
    SightPressWatch sightPresses(sight);
    target->presses.clear();
    XTestMouseInput input;
    const auto pressAt = [&input](const QPoint &point) {
        input.moveTo(point);
        input.leftDown();
        input.leftUp();
        input.sync();
    };
    // A clear corner of the face: the window below gets the press.
    const QPoint corner = sight->pos() + QPoint(1, 1);
    pressAt(corner);
    QTRY_COMPARE_WITH_TIMEOUT(target->presses.size(), 1, 15000);
    QCOMPARE(target->presses.first(), corner);
    // The face's body is the sight's own.
    pressAt(sight->pos() + QPoint(60, 20));
    QTRY_VERIFY_WITH_TIMEOUT(sightPresses.presses > 0, 15000);
    QCOMPARE(target->presses.size(), 1);
}

QTEST_MAIN(TestClickwardenXTest)
#include "tst_clickwardenxtest.moc"
