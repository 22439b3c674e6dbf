// The assistant on a real X server with real synthetic clicks: a release clicks through where the
// sights' crosshairs were, the sights themselves never see a click, and the faces' clear margins
// let presses through to the window below. CTest runs it also with Qt scaling the screen
// (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS), where logical and display pixels differ.
#include "ChildPoswindow.h"
#include "ClickwardenLogic.h"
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

// A press seen in logical pixels went to a display pixel, and back: a scaled screen rounds twice.
bool closeTo(const QPoint &seen, const QPoint &aimed)
{
    return qAbs(seen.x() - aimed.x()) <= 1 && qAbs(seen.y() - aimed.y()) <= 1;
}

QString pointText(const QPoint &point)
{
    return QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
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

// Presses that reach any widget of any sight.
class SightPressWatch : public QObject
{
public:
    SightPressWatch() { qApp->installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::MouseButtonPress && widget && qobject_cast<ChildPoswindow *>(widget->window()))
            ++presses;
        return false;
    }
};

} // namespace

class TestClickwardenXTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void releaseClicksThroughBothCrosshairs();
    void clearMarginsLetPressesThrough();

private:
    QString artifact(const QString &name) const;

    std::unique_ptr<ClickTarget> target;
    std::unique_ptr<Clickwardenwindow> window;
    ChildPoswindow *sight1 = nullptr;
    ChildPoswindow *sight2 = nullptr;
};

QString TestClickwardenXTest::artifact(const QString &name) const
{
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    // Each scaled run keeps its own pictures.
    QString scaling = QStringLiteral("unscaled");
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        scaling = QStringLiteral("scale") + qEnvironmentVariable("QT_SCALE_FACTOR");
    else if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
        scaling = QStringLiteral("screen") + qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
    return QStringLiteral("%1/%2_%3.png").arg(folder, name, scaling);
}

void TestClickwardenXTest::initTestCase()
{
    QVERIFY(XTestMouseInput().isAvailable());
    // Everything within 800 x 500, the logical size of the test's screen at factor 2.
    target = std::make_unique<ClickTarget>();
    target->setWindowFlags(Qt::FramelessWindowHint);
    target->setGeometry(20, 20, 760, 240);
    target->show();
    QVERIFY(QTest::qWaitForWindowExposed(target.get()));

    window = std::make_unique<Clickwardenwindow>();
    window->move(20, 280);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("buttonHigher1")), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("buttonHigher2")), Qt::LeftButton);
    sight1 = window->sight(Clickwardenwindow::Higher1);
    sight2 = window->sight(Clickwardenwindow::Higher2);
    sight1->move(40, 40);
    sight2->move(40, 150);
    QVERIFY(QTest::qWaitForWindowExposed(sight1));
    QVERIFY(QTest::qWaitForWindowExposed(sight2));
    QTRY_COMPARE(sight1->pos(), QPoint(40, 40));
    QTRY_COMPARE(sight2->pos(), QPoint(40, 150));
}

void TestClickwardenXTest::releaseClicksThroughBothCrosshairs()
{
    SightPressWatch sightPresses;
    const QPoint crosshair1 = sight1->pos() + QPoint(315, 40);
    const QPoint crosshair2 = sight2->pos() + QPoint(315, 40);
    const QJsonObject row{{"t_date", "2030-01-01"}, {"t_time", "21:30"}, {"country", "US"}, {"index_name", "NFP"}};
    window->jsToQtFunc(message({{"type", 0}, {"nowtime", "2030-01-01 21:00"}, {"dbres", QJsonArray{row}}}));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("button_StartStop")), Qt::LeftButton);
    QTest::qWait(200);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(artifact(QStringLiteral("assistant_sights_over_target"))));
    QVERIFY(window->grab().save(artifact(QStringLiteral("assistant_window"))));
    const QJsonObject figures{{"front_value", "1.0"}, {"forecast_value", ""}, {"real_value", "1.3"},
                              {"country", "US"}, {"eventname", "NFP"}};
    window->jsToQtFunc(message({{"type", 1}, {"dbres", QJsonArray{figures}}}));

    QTRY_COMPARE_WITH_TIMEOUT(target->presses.size(), 2, 15000);
    QVERIFY2(closeTo(target->presses.at(0), crosshair1),
             qPrintable(pointText(target->presses.at(0)) + QStringLiteral(" for ") + pointText(crosshair1)));
    QVERIFY2(closeTo(target->presses.at(1), crosshair2),
             qPrintable(pointText(target->presses.at(1)) + QStringLiteral(" for ") + pointText(crosshair2)));
    QTRY_VERIFY_WITH_TIMEOUT(sight1->isVisible() && sight2->isVisible(), 10000);
    QTest::qWait(300);
    QCOMPARE(target->presses.size(), 2);
    QCOMPARE(sightPresses.presses, 0);
    QCOMPARE(window->prompt(), QStringLiteral("执行成功"));
}

void TestClickwardenXTest::clearMarginsLetPressesThrough()
{
    QVERIFY(sight1->isVisible());
    QTest::qWait(100);
    SightPressWatch sightPresses;
    target->presses.clear();
    XTestMouseInput input;
    const Clickwarden::ScreenScale scale = Clickwarden::screenScale(sight1->screen());
    const auto pressAt = [&input, &scale](const QPoint &point) {
        input.moveTo(Clickwarden::screenPixels(point, scale));
        input.leftDown();
        input.leftUp();
        input.sync();
    };
    // A clear corner of the face: the window below gets the press.
    const QPoint corner = sight1->pos() + QPoint(1, 1);
    pressAt(corner);
    QTRY_COMPARE_WITH_TIMEOUT(target->presses.size(), 1, 15000);
    QVERIFY2(closeTo(target->presses.first(), corner), qPrintable(pointText(target->presses.first())));
    // The face's body is the sight's own.
    pressAt(sight1->pos() + QPoint(60, 20));
    QTRY_VERIFY_WITH_TIMEOUT(sightPresses.presses > 0, 15000);
    QCOMPARE(target->presses.size(), 1);
}

QTEST_MAIN(TestClickwardenXTest)
#include "tst_clickwardenxtest.moc"
