// The live feed's category views on a real X server against the stand-in's demo feed: the
// category row over the feed, and the all-categories drop-down opened under the filter bar by a
// click, in the program's default language. The screenshots are kept for people to look at.
#include "MainProgramValues.h"
#include "MainWindow.h"
#include "NewsFeedExpandWidget.h"
#include "NewsFeedWidget.h"
#include "NewsServerPages.h"
#include "SoftNewVersionIntroWindow.h"
#include "StandinService.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

#include <memory>

class TestCategoriesScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void categoryRowOverTheFeed();
    void allCategoriesUnderTheBar();

private:
    void save(const QString &name);

    StandinService standin{{QStringLiteral("--demo")}};
    QTranslator chinese;
    std::unique_ptr<MainWindow> mainWindow;
};

void TestCategoriesScreen::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    QVERIFY(chinese.load(QStringLiteral(":/Talvero_zh_cn.qm")));
    // Installed before the window is built, so texts translated during its construction already
    // come out in Chinese; the drop-down test compares a button's text.
    QApplication::installTranslator(&chinese);
    mainWindow = std::make_unique<MainWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
    auto *live = mainWindow->findChild<QWebView *>(QStringLiteral("webView_kuaixunzhibo"));
    // The right address alone is not enough, because the page can be loaded while its list is
    // still empty. The first list entry shows that the feed has arrived; 20 seconds is the limit.
    QTRY_VERIFY_WITH_TIMEOUT(live->url() == NewsServerPages::pageUrl(QStringLiteral("/Expresslive"))
                                 && !live->page()->mainFrame()->findFirstElement(QStringLiteral("#feed li")).isNull(),
                             20000);
    // A first start shows the new-version introduction over the window; a user closes it first.
    auto *intro = mainWindow->findChild<SoftNewVersionIntroWindow *>();
    if (intro && intro->isVisible())
        QTest::mouseClick(intro->findChild<QPushButton *>(QStringLiteral("button_confirm")), Qt::LeftButton);
}

void TestCategoriesScreen::cleanupTestCase()
{
    // The window goes first, while the service it talks to and the translator are still there.
    mainWindow.reset();
    standin.stop();
}

void TestCategoriesScreen::save(const QString &name)
{
    // Unlike a plain sleep, this keeps the event loop running, which painting needs.
    QTest::qWait(500); // let the page paint before the picture is taken
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    QVERIFY(mainWindow->grab().save(folder + QLatin1Char('/') + name));
    qInfo("screenshot %s in %s", qPrintable(name), qPrintable(folder));
}

void TestCategoriesScreen::categoryRowOverTheFeed()
{
    QVERIFY(QMetaObject::invokeMethod(mainWindow.get(), "webView_kuaixunzhiboShow"));
    QTest::mouseClick(mainWindow->findChild<QPushButton *>(QStringLiteral("button2_waihui")), Qt::LeftButton);
    auto *row = mainWindow->findChild<QWidget *>(QStringLiteral("widget1_2"));
    auto *live = mainWindow->findChild<QWebView *>(QStringLiteral("webView_kuaixunzhibo"));
    QVERIFY(row->isVisible());
    QVERIFY(live->isVisible());
    // QRect::bottom() is the last row inside the rectangle: a row at y 0 with height 40 has bottom
    // 39, so a feed starting at 40 passes (39 < 41). The feed's position is mapped into the row's
    // parent because the two need not share a parent.
    QVERIFY(row->geometry().bottom() < live->mapTo(row->parentWidget(), QPoint(0, 0)).y() + 1);
    QVERIFY(!mainWindow->findChild<NewsFeedExpandWidget *>()->isVisible());
    save(QStringLiteral("categories_row.png"));
}

void TestCategoriesScreen::allCategoriesUnderTheBar()
{
    auto *newsFeedButton = mainWindow->findChild<QPushButton *>(QStringLiteral("button2_newsFeed"));
    auto *bar = mainWindow->findChild<QWidget *>(QStringLiteral("widget_newsFeed"));
    QTest::mouseClick(newsFeedButton, Qt::LeftButton);
    // The first click may have closed a bar that was already open; a second one then brings it
    // back.
    if (!bar->isVisible())
        QTest::mouseClick(newsFeedButton, Qt::LeftButton);
    QVERIFY(bar->isVisible());

    auto *filterBar = mainWindow->findChild<NewsFeedWidget *>();
    QPushButton *allArrow = nullptr;
    for (QPushButton *button : filterBar->findChildren<QPushButton *>(QStringLiteral("newsFeed_all_more")))
        allArrow = button;
    QVERIFY(allArrow && allArrow->isVisible());
    QTest::mouseClick(allArrow, Qt::LeftButton);

    auto *dropDown = mainWindow->findChild<NewsFeedExpandWidget *>();
    auto *panel = dropDown->findChild<QWidget *>(QStringLiteral("widget_newsFeed_all_expand"));
    QVERIFY(dropDown->isVisible() && panel->isVisible());
    QCOMPARE(allArrow->text(), QStringLiteral("▲  全部"));
    auto *allBlock = filterBar->findChild<QWidget *>(QStringLiteral("widget_newsFeed_all"));
    const QPoint blockTopLeft = allBlock->mapTo(mainWindow.get(), QPoint(0, 0));
    // The panel hangs directly below its block: a block at y 100 with height 30 puts it at y 130.
    // It also starts one pixel further left than the block.
    QCOMPARE(dropDown->y(), blockTopLeft.y() + allBlock->height());
    QCOMPARE(dropDown->x(), blockTopLeft.x() - 1);
    QVERIFY(mainWindow->rect().contains(dropDown->geometry()));
    save(QStringLiteral("categories_dropdown.png"));

    // The same arrow closes what it opened.
    QTest::mouseClick(allArrow, Qt::LeftButton);
    QVERIFY(!dropDown->isVisible());
}

QTEST_MAIN(TestCategoriesScreen)
#include "tst_categories_screen.moc"
