// The main window on a real X server, opened on the economic calendar by its section button, with
// the side panel that the first live load brought. The screenshot is kept for people to look at.
#include "MainProgramValues.h"
#include "MainWindow.h"
#include "NewsServerPages.h"
#include "SoftNewVersionIntroWindow.h"
#include "StandinService.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

#include <memory>

class TestSectionsScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void calendarBesideTheSidePanel();

private:
    StandinService standin{{QStringLiteral("--demo")}};
    std::unique_ptr<MainWindow> mainWindow;
};

void TestSectionsScreen::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    mainWindow = std::make_unique<MainWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
}

void TestSectionsScreen::cleanupTestCase()
{
    mainWindow.reset();
    standin.stop();
}

static bool showsPage(QWebView *view, const QUrl &url)
{
    return view->url() == url && !view->page()->mainFrame()->findFirstElement(QStringLiteral(".content")).isNull();
}

void TestSectionsScreen::calendarBesideTheSidePanel()
{
    auto *sidePanel = mainWindow->findChild<QWebView *>(QStringLiteral("webView_2"));
    auto *calendar = mainWindow->findChild<QWebView *>(QStringLiteral("webView_caijingrili"));
    QVERIFY(sidePanel && calendar);
    QTRY_VERIFY_WITH_TIMEOUT(showsPage(sidePanel, NewsServerPages::pageUrl(QStringLiteral("/Index/gg"))), 20000);

    // A first start shows the new-version introduction over the window; a user closes it first.
    auto *intro = mainWindow->findChild<SoftNewVersionIntroWindow *>();
    QVERIFY(intro);
    if (intro->isVisible()) {
        QTest::mouseClick(intro->findChild<QPushButton *>(QStringLiteral("button_confirm")), Qt::LeftButton);
        QVERIFY(!intro->isVisible());
    }

    QTest::mouseClick(mainWindow->findChild<QPushButton *>(QStringLiteral("button2_caijingrili")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(calendar->isVisible(), 20000);
    // The split view's first load may have started the calendar already: then it shows at once
    // and finishes loading in view.
    QTRY_VERIFY_WITH_TIMEOUT(showsPage(calendar, NewsServerPages::pageUrl(QStringLiteral("/Ecrilicalendar/smallindex"))),
                             20000);
    QVERIFY(!mainWindow->findChild<QWebView *>(QStringLiteral("webView_kuaixunzhibo"))->isVisible());
    QVERIFY(!mainWindow->findChild<QWebView *>(QStringLiteral("webView_loading"))->isVisible());
    QVERIFY(sidePanel->isVisible());
    QVERIFY(calendar->width() > mainWindow->width() / 2);
    QVERIFY(sidePanel->geometry().height() > 300);

    QTest::qWait(500); // let both pages paint before the picture is taken
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    QVERIFY(mainWindow->grab().save(folder + QStringLiteral("/sections_calendar.png")));
    qInfo("screenshot in %s", qPrintable(folder));
}

QTEST_MAIN(TestSectionsScreen)
#include "tst_sections_screen.moc"
