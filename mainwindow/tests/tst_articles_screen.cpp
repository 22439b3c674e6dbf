// The article window, its report form and the notice popup on a real X server against the
// stand-in, as a user gets them from the popup program, a page's report button and a page's
// notice call. The screenshots are kept for people to look at.
#include "MainProgramValues.h"
#include "ContentWidget.h"
#include "MainWindow.h"
#include "NewsServerPages.h"
#include "PostWindow.h"
#include "StandinService.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>
#include <QWindow>

#include <memory>

// Drives one shared MainWindow through its article window, report form and notice popup, saving
// screen grabs on the way. Qt Test runs the private slots in the order they are declared, and that
// order matters: articleWindow opens the window that the title bar, report and language tests
// reuse. reportForm needs the article page to be loaded and hides the window when done, and the
// language test shows it again. Pages are reached through their own scripts, and their answers
// arrive later, so results are polled for.
class TestArticlesScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void articleWindow();
    void titleBarMovesTheArticleWindow_data();
    void titleBarMovesTheArticleWindow();
    void reportForm();
    void noticePopup();
    void reportTextsFitInEveryLanguage();

private:
    // What the X server shows of a window, frame and all.
    bool saveScreen(QWidget *window, const QString &name);
    // from is in widget's own coordinates, by is the whole distance the pointer travels on the
    // screen; widget must lie inside window.
    void drag(QWidget *window, QWidget *widget, const QPoint &from, const QPoint &by);
    QWebFrame *liveFrame() const
    {
        // The found view is used at once, so call this only while the main window exists, between
        // initTestCase and cleanupTestCase.
        return mainWindow->findChild<QWebView *>(QStringLiteral("webView_kuaixunzhibo"))->page()->mainFrame();
    }

    StandinService standin;
    std::unique_ptr<MainWindow> mainWindow;
};

bool TestArticlesScreen::saveScreen(QWidget *window, const QString &name)
{
    QTest::qWait(500); // let the page paint before the picture is taken
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    const QRect frame = window->frameGeometry();
    // Window id 0 stands for the whole screen, and the frame's rectangle cuts the picture out of
    // it, so whatever covers the window at that moment is in the picture too.
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    qInfo("screenshot %s in %s", qPrintable(name), qPrintable(folder));
    return shot.save(folder + QLatin1Char('/') + name);
}

void TestArticlesScreen::drag(QWidget *topLevel, QWidget *widget, const QPoint &from, const QPoint &by)
{
    // Through the window, so that the moves carry the held button like real ones. The window
    // moves under the pointer while it is dragged, so each step is placed relative to it.
    QWindow *window = topLevel->windowHandle();
    const QPoint start = widget->mapTo(topLevel, from);
    // Fixed before the first press: the window moves during the drag, so later targets can be
    // worked out only from a point on the screen.
    const QPoint startGlobal = topLevel->mapToGlobal(start);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    const int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        QTest::qWait(20);
        // Multiplying before dividing keeps the steps even: for by = (60, 40) the four targets lie
        // (15, 10), (30, 20), (45, 30) and (60, 40) from the start.
        QTest::mouseMove(window, topLevel->mapFromGlobal(startGlobal + by * i / steps));
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, topLevel->mapFromGlobal(startGlobal + by));
    QTest::qWait(100);
}

void TestArticlesScreen::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    mainWindow = std::make_unique<MainWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
    // noticePopup calls this object from a script. typeof gives "undefined" for a name that does
    // not exist yet instead of raising an error, so it can be polled while the page loads.
    QTRY_VERIFY_WITH_TIMEOUT(liveFrame()->evaluateJavaScript(QStringLiteral("typeof Qtconnectjs")).toString()
                                 == QLatin1String("object"),
                             20000);
    // articleWindow opens this item by its id and expects its title in the window's title, so it
    // has to be there before that test runs.
    standin.pushItem(QJsonObject{{"id", 5101},
                                 {"ulq_news_type", "Forex"},
                                 {"resource_webkey", "Talvero"},
                                 {"title", QStringLiteral("美联储维持利率不变，美元指数短线走高")}});
}

void TestArticlesScreen::cleanupTestCase()
{
    // The window goes while the service still runs. Cleanup also runs after a failed initTestCase,
    // when the pointer may be empty and reset does nothing.
    mainWindow.reset();
    standin.stop();
}

void TestArticlesScreen::articleWindow()
{
    mainWindow->popupCallContentWidget(QStringLiteral("5101"), QStringLiteral("zh-cn"));
    ContentWidget *window = mainWindow->contentWidget();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY_WITH_TIMEOUT(!window->pageView()->page()->mainFrame()->findFirstElement(QStringLiteral(".new_content h2")).isNull(),
                             20000);
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("详情页 - 美联储维持利率不变，美元指数短线走高"), 10000);
    QCOMPARE(window->size(), QSize(800, 600));
    QVERIFY(window->pageView()->width() > 700);
    QVERIFY(saveScreen(window, QStringLiteral("article_window.png")));
}

void TestArticlesScreen::titleBarMovesTheArticleWindow_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("moves");

    QTest::newRow("title bar") << "widget" << true;
    QTest::newRow("logo") << "contentLabel" << true;
    QTest::newRow("close button") << "content_close" << false;
    QTest::newRow("page") << "webView" << false;
}

void TestArticlesScreen::titleBarMovesTheArticleWindow()
{
    QFETCH(QString, pressed);
    QFETCH(bool, moves);
    ContentWidget *window = mainWindow->contentWidget();
    QVERIFY(window->isVisible());
    // Gives each row room to move. The position is read back after a pause instead of taken as
    // (200, 100), since the window manager has the last word on it.
    window->move(200, 100);
    QTest::qWait(100);
    const QPoint before = window->pos();
    QWidget *widget = window->findChild<QWidget *>(pressed);
    QVERIFY(widget);
    // The title bar's free stretch lies between its logo and close button.
    const QPoint from = pressed == QLatin1String("widget") ? QPoint(widget->width() / 2, 15) : QPoint(5, 5);
    drag(window, widget, from, QPoint(60, 40));
    // A move goes through the window system and is polled for. Staying put has no event to wait
    // for, so it is checked once, after the pause that ends drag.
    if (moves)
        QTRY_COMPARE(window->pos(), before + QPoint(60, 40));
    else
        QCOMPARE(window->pos(), before);
    QVERIFY(window->isVisible()); // a press on the close button that is dragged off it closes nothing
    QCOMPARE(window->size(), QSize(800, 600));
}

void TestArticlesScreen::reportForm()
{
    ContentWidget *window = mainWindow->contentWidget();
    // Set by hand in place of a login, and left set for the tests that follow.
    mainWindow->loggedIn = true;
    window->pageView()->page()->mainFrame()->evaluateJavaScript(QStringLiteral("document.getElementById('button-report').click()"));
    auto *form = window->findChild<QWidget *>(QStringLiteral("widget_2"));
    QTRY_VERIFY(form->isVisible());
    QVERIFY(!window->pageView()->isVisible());
    window->findChild<QCheckBox *>(QStringLiteral("checkBox_1"))->click();
    window->findChild<QCheckBox *>(QStringLiteral("checkBox_8"))->click();
    window->findChild<QPushButton *>(QStringLiteral("button2_submit"))->click();
    auto *done = window->findChild<QLabel *>(QStringLiteral("label"));
    QTRY_VERIFY_WITH_TIMEOUT(done->isVisible(), 15000);
    // Every reason is readable in full beside its box.
    for (int box = 1; box <= 8; ++box) {
        // A check box cuts off text that is too long without any error, so the width its text asks
        // for is compared with the width it was given.
        auto *reason = window->findChild<QCheckBox *>(QStringLiteral("checkBox_%1").arg(box));
        QVERIFY(!reason->text().isEmpty());
        QVERIFY2(reason->sizeHint().width() <= reason->width(), qPrintable(reason->text()));
    }
    QVERIFY(saveScreen(window, QStringLiteral("report_form.png")));
    // Left open, the article window could cover the popup in noticePopup's screen grab.
    window->hide();
}

void TestArticlesScreen::noticePopup()
{
    liveFrame()->evaluateJavaScript(QStringLiteral("Qtconnectjs.showPostWindow(30)"));
    PostWindow *popup = mainWindow->postWindow();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QTRY_VERIFY_WITH_TIMEOUT(!popup->pageView()->page()->mainFrame()->findFirstElement(QStringLiteral(".content")).isNull(),
                             20000);
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    // The available area leaves out desktop panels, and both rectangles count their last pixel
    // row: on a free area 1080 high from y = 0, bottom is 1079 for the area and for a frame 300
    // high placed at y = 780.
    QCOMPARE(popup->frameGeometry().bottomLeft(), free.bottomLeft());
    QVERIFY(saveScreen(popup, QStringLiteral("notice_popup.png")));
}

// Every catalogue's reasons, button and message fit their places in the form; the English form
// is kept as a screenshot.
void TestArticlesScreen::reportTextsFitInEveryLanguage()
{
    ContentWidget *window = mainWindow->contentWidget();
    window->show();
    window->showComplaintForm();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *done = window->findChild<QLabel *>(QStringLiteral("label"));
    auto *submit = window->findChild<QPushButton *>(QStringLiteral("button2_submit"));
    const QStringList codes{"zh_cn", "en_us", "zh_hk", "ru_ru", "fr_fr", "es_es", "ja_ja",
                            "ko_ko", "it_it", "de_de", "pt_pt", "ms_ms", "id_id"};
    for (const QString &code : codes) {
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/Talvero_") + code + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&catalogue);
        // Widgets keep the text they were given, so installing a catalogue shows nothing until the
        // texts are set again.
        window->retranslateUi();
        for (int box = 1; box <= 8; ++box) {
            auto *reason = window->findChild<QCheckBox *>(QStringLiteral("checkBox_%1").arg(box));
            QVERIFY2(reason->sizeHint().width() <= reason->width(), qPrintable(code + QLatin1Char(' ') + reason->text()));
        }
        QVERIFY2(done->sizeHint().width() <= done->width(), qPrintable(code + QLatin1Char(' ') + done->text()));
        // Keeps room for the button's border: a button 100 wide takes text up to 91 wide.
        QVERIFY2(submit->fontMetrics().horizontalAdvance(submit->text()) < submit->width() - 8, qPrintable(code));
        if (code == QLatin1String("en_us")) {
            // Shows that the catalogue took effect; the width checks alone would also pass on
            // untranslated texts.
            QCOMPARE(window->windowTitle(), QStringLiteral("Report"));
            done->show();
            QVERIFY(saveScreen(window, QStringLiteral("report_form_en.png")));
        }
        // Without this, a text lacking in the next catalogue would be taken from this one and
        // measured under the wrong language.
        QCoreApplication::removeTranslator(&catalogue);
    }
    window->retranslateUi();
    window->hide();
}

QTEST_MAIN(TestArticlesScreen)
#include "tst_articles_screen.moc"
