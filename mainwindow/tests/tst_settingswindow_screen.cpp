// The settings window on a real X server, opened from the main window's settings button as a user
// opens it: both pages at their sizes, the clock running, the window dragged by its title bar.
// The screenshots are kept as test artefacts for people to look at.
#include "CustomSetFuncOrderFormWindow.h"
#include "Globals.h"
#include "MainProgramValues.h"
#include "MainWindow.h"
#include "Settings.h"
#include "StandinService.h"
#include "SubscribeWidget.h"
#include "TopLevelWidgets.h"
#include "VariousLanguageAreas.h"

#include <QApplication>
#include <QCommandLinkButton>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <memory>

class TestSettingsWindowScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void freshStoreShowsNotificationsOn();
    void basicPageFromSettingsButton();
    void timeZonePage();
    void titleBarMovesWindow();
    void pressOnPageDoesNotMove();
    void everyAreaScrollsToItsLastRow();

private:
    void drag(QWidget *widget, const QPoint &from, const QPoint &by);
    static void save(QWidget *window, const QString &name);
    template <typename T>
    T *control(const char *name) const
    {
        return settingsWindow->findChild<T *>(QLatin1String(name));
    }

    StandinService standin;
    std::unique_ptr<MainWindow> mainWindow;
    CustomSetFuncOrderFormWindow *settingsWindow = nullptr;
};

void TestSettingsWindowScreen::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    // A current version whose introduction was seen: nothing over the main window.
    writeSettings(QString(), QStringLiteral("version"), {QStringLiteral("value")}, {programVersion});
    writeSettings(QString(), QStringLiteral("funcorder_part3"), {QStringLiteral("soft_version")}, {programVersion});
    mainWindow = std::make_unique<MainWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
    // The settings window is built once the live page has loaded (it asks for the expert lists).
    QTRY_VERIFY_WITH_TIMEOUT((settingsWindow = topLevelWidgetOf<CustomSetFuncOrderFormWindow>()), 20000);
}

void TestSettingsWindowScreen::cleanupTestCase()
{
    mainWindow.reset();
    standin.stop();
}

void TestSettingsWindowScreen::save(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    QVERIFY(window->grab().save(folder + QLatin1Char('/') + name));
    qInfo("screenshot %s in %s", qPrintable(name), qPrintable(folder));
}

void TestSettingsWindowScreen::drag(QWidget *widget, const QPoint &from, const QPoint &by)
{
    // Through the window, so that the moves carry the held button like real ones. The window
    // moves under the pointer while it is dragged, so each step is placed relative to it.
    QWindow *window = settingsWindow->windowHandle();
    const QPoint start = widget->mapTo(settingsWindow, from);
    const QPoint startGlobal = settingsWindow->mapToGlobal(start);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    const int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        QTest::qWait(20);
        QTest::mouseMove(window, settingsWindow->mapFromGlobal(startGlobal + by * i / steps));
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, settingsWindow->mapFromGlobal(startGlobal + by));
    QTest::qWait(100);
}

void TestSettingsWindowScreen::freshStoreShowsNotificationsOn()
{
    // The main window came up on a store that held no notification value: the switch beside
    // the heading shows on.
    auto *notificationSwitch = mainWindow->findChild<QPushButton *>(QStringLiteral("button3_shortcut"));
    QVERIFY(notificationSwitch->isVisible());
    QVERIFY(!notificationSwitch->icon().isNull());
    QCOMPARE(notificationSwitch->iconSize(), QSize(50, 20));
    QCOMPARE(notificationSwitch->icon().pixmap(50, 20).toImage(),
             QIcon(QStringLiteral(":/img/shortcut_on.png")).pixmap(50, 20).toImage());
}

void TestSettingsWindowScreen::basicPageFromSettingsButton()
{
    QTest::mouseClick(mainWindow->findChild<QPushButton *>(QStringLiteral("button3_gongnengdingzhi")), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(settingsWindow));
    QCOMPARE(settingsWindow->size(), QSize(685, 540));
    QVERIFY(control<QWidget>("widget_baseSetting")->isVisible());
    QVERIFY(!control<QWidget>("widget_timeZoneSetting")->isVisible());
    QVERIFY(settingsWindow->windowFlags() & Qt::WindowStaysOnTopHint);
    QTest::qWait(200);
    save(settingsWindow, QStringLiteral("settings_window_basic.png"));
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    QVERIFY(screen.save(qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath())
                        + QStringLiteral("/settings_window_screen.png")));
}

void TestSettingsWindowScreen::timeZonePage()
{
    QTest::mouseClick(control<QCommandLinkButton>("button_navigator_timeZone"), Qt::LeftButton);
    QTRY_COMPARE(settingsWindow->size(), QSize(645, 350));
    QVERIFY(control<QWidget>("widget_timeZoneSetting")->isVisible());
    QVERIFY(!control<QWidget>("widget_baseSetting")->isVisible());
    // The clock runs with the machine's time and the chosen zone.
    QTRY_VERIFY(control<QLabel>("label_synchronizedTime")->text().endsWith(QLatin1String("  (24h)")));
    QTest::qWait(200);
    save(settingsWindow, QStringLiteral("settings_window_timezone.png"));
}

void TestSettingsWindowScreen::titleBarMovesWindow()
{
    settingsWindow->move(300, 200);
    QTest::qWait(100);
    const QPoint before = settingsWindow->pos();
    drag(control<QLabel>("label_title"), QPoint(30, 15), QPoint(80, 40));
    QTRY_COMPARE(settingsWindow->pos(), before + QPoint(80, 40));
    QCOMPARE(settingsWindow->size(), QSize(645, 350));
}

void TestSettingsWindowScreen::pressOnPageDoesNotMove()
{
    const QPoint before = settingsWindow->pos();
    drag(control<QLabel>("label_synchronizedTime"), QPoint(10, 8), QPoint(60, 30));
    QCOMPARE(settingsWindow->pos(), before);
    drag(control<QPushButton>("funcOrder_close"), QPoint(10, 10), QPoint(60, 30));
    QCOMPARE(settingsWindow->pos(), before);
}

void TestSettingsWindowScreen::everyAreaScrollsToItsLastRow()
{
    // The expert platform from the main window, every area chosen in the area column as a user
    // does and scrolled to its end: the lowest row of tiles lies wholly in view, with the
    // program's own style sheet (areas of four experts lay out two columns under a heading that
    // wraps onto two lines).
    QTest::mouseClick(mainWindow->findChild<QPushButton *>(QStringLiteral("button3_subscribe")), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(settingsWindow));
    QTRY_COMPARE(settingsWindow->size(), QSize(645, 540));
    auto *scroll = control<QScrollArea>("widget_subscribe_scrollArea");
    auto *areas = settingsWindow->findChild<VariousLanguageAreas *>();
    QVERIFY(areas);
    for (QWidget *row : areas->areaRows) {
        const int area = row->objectName().toInt();
        SubscribeWidget *shown = settingsWindow->areaWidgets.value(area);
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, 10));
        QTRY_VERIFY_WITH_TIMEOUT(shown->isVisible() && settingsWindow->areaSourceKeys.size() >= shown->tiles.size(), 20000);
        QTest::qWait(50);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        int lowest = -1;
        for (ChildWidget *t : shown->tiles)
            if (t->isVisible())
                lowest = qMax(lowest, t->y());
        QVERIFY2(lowest >= 0, qPrintable(row->objectName()));
        for (ChildWidget *t : shown->tiles) {
            if (!t->isVisible() || t->y() != lowest)
                continue;
            const QRect tileInView(t->mapTo(scroll->viewport(), QPoint(0, 0)), t->size());
            QVERIFY2(scroll->viewport()->rect().contains(tileInView),
                     qPrintable(QStringLiteral("area %1: %2 ends at %3 of %4").arg(area).arg(t->objectName())
                                    .arg(tileInView.bottom()).arg(scroll->viewport()->height())));
        }
        if (area == 4)
            save(settingsWindow, QStringLiteral("settings_window_experts_four_end.png"));
    }
    settingsWindow->hide();
}

QTEST_MAIN(TestSettingsWindowScreen)
#include "tst_settingswindow_screen.moc"
