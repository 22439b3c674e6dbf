// The main window on a real X server, showing the live page of the stand-in service with its
// demo feed. The screenshot is kept as a test artefact for people to look at. The frameless
// window is also moved by its title bar and resized by its edge, as a user would.
#include "MainProgramValues.h"
#include "Globals.h"
#include "MainWindow.h"
#include "SoftNewVersionIntroWindow.h"
#include "StandinService.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWebView>
#include <QWindow>

#include <memory>

class TestMainWindowScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainWindowShowsLivePage();
    void titleBarMovesWindow();
    void leftEdgeResizesWindow();
    void pressOnButtonDoesNotMove();
    void closeAndAboutOpenFromTitleBar();

private:
    void drag(QWidget *widget, const QPoint &from, const QPoint &by);

    StandinService standin{{QStringLiteral("--demo")}};
    std::unique_ptr<MainWindow> mainWindow;
};

void TestMainWindowScreen::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    mainWindow = std::make_unique<MainWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
}

void TestMainWindowScreen::cleanupTestCase()
{
    mainWindow.reset();
    standin.stop();
}

void TestMainWindowScreen::drag(QWidget *widget, const QPoint &from, const QPoint &by)
{
    // Through the window, so that the moves carry the held button like real ones. The window
    // moves under the pointer while it is dragged, so each step is placed relative to it.
    QWindow *window = mainWindow->windowHandle();
    const QPoint start = widget->mapTo(mainWindow.get(), from);
    const QPoint startGlobal = mainWindow->mapToGlobal(start);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    const int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        QTest::qWait(20);
        QTest::mouseMove(window, mainWindow->mapFromGlobal(startGlobal + by * i / steps));
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, mainWindow->mapFromGlobal(startGlobal + by));
    QTest::qWait(100);
}

void TestMainWindowScreen::mainWindowShowsLivePage()
{
    auto *live = mainWindow->findChild<QWebView *>(QStringLiteral("webView_kuaixunzhibo"));
    QVERIFY(live);
    QSignalSpy loaded(live, SIGNAL(loadFinished(bool)));
    QVERIFY(loaded.wait(15000));
    QVERIFY(loaded.first().value(0).toBool());
    // Let the demo feed put a few items on the page before the picture is taken.
    standin.waitForPageCalls(1, QStringLiteral("/Expresslive"), QStringLiteral("guanggaoshow"));
    QTest::qWait(1500);
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);

    // A first start shows the new-version introduction over the window; skip it as a user would.
    auto *intro = mainWindow->findChild<SoftNewVersionIntroWindow *>();
    QVERIFY(intro);
    if (intro->isVisible()) {
        mainWindow->grab().save(folder + QStringLiteral("/mainwindow_intro.png"));
        QTest::mouseClick(intro->findChild<QPushButton *>(QStringLiteral("button_confirm")), Qt::LeftButton);
        QVERIFY(!intro->isVisible());
        QTest::qWait(300); // let the window repaint before the screen is taken
    }

    QVERIFY(live->isVisible());
    QVERIFY(live->width() > mainWindow->width() / 2);
    QVERIFY(live->height() > mainWindow->height() / 2);
    QCOMPARE(mainWindow->size(), QSize(1000, 680));

    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    QVERIFY(!screen.isNull());
    QVERIFY(screen.save(folder + QStringLiteral("/mainwindow_screen.png")));
    QVERIFY(mainWindow->grab().save(folder + QStringLiteral("/mainwindow_window.png")));
    qInfo("screenshots in %s", qPrintable(folder));
}

void TestMainWindowScreen::titleBarMovesWindow()
{
    auto *logo = mainWindow->findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(logo);
    const QPoint before = mainWindow->pos();
    drag(logo, QPoint(20, 10), QPoint(80, 40));
    QTRY_COMPARE(mainWindow->pos(), before + QPoint(80, 40));
    QCOMPARE(mainWindow->size(), QSize(1000, 680));
}

void TestMainWindowScreen::leftEdgeResizesWindow()
{
    mainWindow->resize(1000, 680);
    mainWindow->move(200, 100);
    QTest::qWait(100);
    const QRect before = mainWindow->geometry();
    // The window's own left edge band, in the middle of its height.
    drag(mainWindow->centralWidget(), QPoint(3, 340), QPoint(-60, 0));
    QTRY_COMPARE(mainWindow->geometry().left(), before.left() - 60);
    QCOMPARE(mainWindow->geometry().right(), before.right());
    QCOMPARE(mainWindow->height(), before.height());
}

void TestMainWindowScreen::pressOnButtonDoesNotMove()
{
    auto *sound = mainWindow->findChild<QPushButton *>(QStringLiteral("button_sound"));
    QVERIFY(sound);
    const QRect before = mainWindow->geometry();
    drag(sound, QPoint(10, 10), QPoint(50, 30));
    QCOMPARE(mainWindow->geometry(), before);
}

static QWidget *topLevelNamed(const char *objectName)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(objectName))
            return widget;
    }
    return nullptr;
}

void TestMainWindowScreen::closeAndAboutOpenFromTitleBar()
{
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    // The dialogs are built the first time they are asked for.
    QTest::mouseClick(mainWindow->findChild<QPushButton *>(QStringLiteral("button_close")), Qt::LeftButton);
    QWidget *dialog = topLevelNamed("CloseVerifyWindow");
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(mainWindow->isVisible());
    auto *first = dialog->findChild<QRadioButton *>(QStringLiteral("radioButton"));
    QVERIFY(first && first->isChecked());
    QVERIFY(dialog->grab().save(folder + QStringLiteral("/closedialog.png")));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("button_cancel")), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(mainWindow->isVisible());

    QTest::mouseClick(mainWindow->findChild<QPushButton *>(QStringLiteral("button_info")), Qt::LeftButton);
    QWidget *about = topLevelNamed("VersionsWindow");
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->findChild<QLabel *>(QStringLiteral("label_version"))->text(),
             QStringLiteral("版本号：9.8.000000"));
    QVERIFY(about->grab().save(folder + QStringLiteral("/aboutwindow.png")));
    QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("version_close")), Qt::LeftButton);
    QVERIFY(!about->isVisible());
}

QTEST_MAIN(TestMainWindowScreen)
#include "tst_mainwindow_screen.moc"
