// The main window on a real X server, showing the live page of the stand-in service with its
// demo feed. The screenshot is kept as a test artefact for people to look at.
#include "Globals.h"
#include "MainWindow.h"
#include "SoftNewVersionIntroWindow.h"
#include "StandinService.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWebView>

class TestMainWindowScreen : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowShowsLivePage();
};

void TestMainWindowScreen::mainWindowShowsLivePage()
{
    StandinService standin({QStringLiteral("--demo")});
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    QApplication::setOrganizationName(QStringLiteral("ULQ"));
    QApplication::setApplicationName(QStringLiteral("ULQ"));
    QApplication::setQuitOnLastWindowClosed(false);
    newsServerBaseUrl = QStringLiteral("http://") + standin.webHost();
    languageIndex = QStringLiteral("0");
    selectLanguageValues(languageIndex);
    statisticsCookieName = selectLanguageValue(statisticsCookieNameList(), languageIndex);

    MainWindow mainWindow;
    auto *live = mainWindow.findChild<QWebView *>(QStringLiteral("webView_kuaixunzhibo"));
    QVERIFY(live);
    QSignalSpy loaded(live, SIGNAL(loadFinished(bool)));
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    QVERIFY(loaded.count() > 0 || loaded.wait(15000));
    QVERIFY(loaded.first().value(0).toBool());
    // Let the demo feed put a few items on the page before the picture is taken.
    standin.waitForPageCalls(1, QStringLiteral("/Expresslive"), QStringLiteral("guanggaoshow"));
    QTest::qWait(1500);
    // A first start shows the new-version introduction over the window; skip it as a user would.
    if (auto *intro = mainWindow.findChild<SoftNewVersionIntroWindow *>()) {
        mainWindow.grab().save(qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath())
                               + QStringLiteral("/mainwindow_intro.png"));
        if (intro->isVisible()) {
            QTest::mouseClick(intro->findChild<QPushButton *>(QStringLiteral("button_confirm")), Qt::LeftButton);
            QVERIFY(!intro->isVisible());
            QTest::qWait(300); // let the window repaint before the screen is taken
        }
    }

    QVERIFY(live->isVisible());
    QVERIFY(live->width() > mainWindow.width() / 2);
    QVERIFY(live->height() > mainWindow.height() / 2);
    QCOMPARE(mainWindow.size(), QSize(1000, 680));

    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    QVERIFY(!screen.isNull());
    QVERIFY(screen.save(folder + QStringLiteral("/mainwindow_screen.png")));
    QVERIFY(mainWindow.grab().save(folder + QStringLiteral("/mainwindow_window.png")));
    qInfo("screenshots in %s", qPrintable(folder));
}

QTEST_MAIN(TestMainWindowScreen)
#include "tst_mainwindow_screen.moc"
