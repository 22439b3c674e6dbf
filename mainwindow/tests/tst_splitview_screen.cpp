// The split view on a real X server with a window manager (openbox), against the stand-in
// service: entering it from the main window's button, docked at either side or floating, with
// another program's window that the fitting thread keeps out of the strip; minimise and
// restore, the way back to the main window, the ticker and the popup program around it, and the
// one call its live page may make. Screenshots of the docked and the floating view are kept.
#include "MainProgramValues.h"
#include "CloseVerifyWindow.h"
#include "Globals.h"
#include "MainWindow.h"
#include "MiniSplitThread.h"
#include "Miniwindow.h"
#include "PopupThread.h"
#include "SettingsSlots.h"
#include "SoftNewVersionIntroWindow.h"
#include "SplitViewGeometry.h"
#include "StandinService.h"
#include "ToolBarWindow.h"
#include "XTopLevelWindows.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QWebFrame>
#include <QWebView>
#include <QWindow>

#include <memory>

#include <X11/Xlib.h>

class TestSplitView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void dockedRightMovesAWindowOutOfTheStrip();
    void maximisedWindowEndsBesideTheStrip();
    void minimiseStopsFittingAndRestoreDocksAgain();
    void floatingViewDragsAndDocksWithTheArrow();
    void tickerAndPopupProgramComeBackWithTheMainWindow();
    void enteringTwiceReloadsNothing();
    void pagesAreHiddenWhileTheirWindowIs();
    void livePageMayOnlyAskForArticles();
    void windowManagersCloseOpensTheCloseDialog_data();
    void windowManagersCloseOpensTheCloseDialog();
    void tabTextsFitInEveryLanguage();

private:
    void enter(const QString &split);
    void leave();
    // Starts another program's window; returns its id (0 on failure).
    quint64 startForeignWindow(const QRect &geometry, bool maximised);
    QRect foreignGeometry(quint64 window);
    QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    QPushButton *miniButton(const char *name) const;
    void keepScreenshot(const QString &name);
    // A drag with the real pointer (xdotool), so the window manager sees it as a user's: a
    // window that follows it moves by `by`.
    void realDrag(const QPoint &globalFrom, const QPoint &by);

    StandinService standin{{QStringLiteral("--demo")}};
    std::unique_ptr<MainWindow> mainWindow;
    MainWindow *m = nullptr;
    QProcess foreign;
    XTopLevelWindows windows;
};

void TestSplitView::initTestCase()
{
    QVERIFY2(windows.isAvailable(), "no X display");
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    mainWindow = std::make_unique<MainWindow>();
    m = mainWindow.get();
    QVERIFY(QTest::qWaitForWindowExposed(m));
    auto *intro = m->findChild<SoftNewVersionIntroWindow *>();
    if (intro && intro->isVisible())
        QTest::mouseClick(intro->findChild<QPushButton *>(QStringLiteral("button_confirm")), Qt::LeftButton);
    // The split view's pages load once the live page has.
    QTRY_VERIFY_WITH_TIMEOUT(m->miniWindow()->livePage()->url().path() == QLatin1String("/minipage"), 20000);
}

void TestSplitView::cleanupTestCase()
{
    mainWindow.reset();
    standin.stop();
}

void TestSplitView::cleanup()
{
    if (foreign.state() != QProcess::NotRunning) {
        foreign.kill();
        foreign.waitForFinished();
    }
    if (m->miniMode)
        leave();
}

QPushButton *TestSplitView::miniButton(const char *name) const
{
    return m->miniWindow()->findChild<QPushButton *>(QLatin1String(name));
}

void TestSplitView::enter(const QString &split)
{
    funcOrderSettings[Configuration::SlotSplitMode] = split;
    if (!m->isVisible()) {
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));
    }
    QTest::mouseClick(m->findChild<QPushButton *>(QStringLiteral("button3_minimoshi")), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(m->miniWindow()));
}

void TestSplitView::leave()
{
    QTest::mouseClick(miniButton("mini_normal"), Qt::LeftButton);
    QTRY_VERIFY(m->isVisible());
    QVERIFY(!m->miniMode);
}

quint64 TestSplitView::startForeignWindow(const QRect &geometry, bool maximised)
{
    QStringList args{QString::number(geometry.x()), QString::number(geometry.y()),
                     QString::number(geometry.width()), QString::number(geometry.height())};
    if (maximised)
        args << QStringLiteral("maximised");
    foreign.start(QCoreApplication::applicationDirPath() + QStringLiteral("/splitview_foreign_window"), args);
    if (!foreign.waitForReadyRead(15000))
        return 0;
    const quint64 id = foreign.readLine().trimmed().toULongLong();
    // Managed (listed by the window manager) before the test goes on.
    if (!QTest::qWaitFor([&] { return windows.windows().contains(id); }, 10000))
        return 0;
    return id;
}

QRect TestSplitView::foreignGeometry(quint64 window)
{
    QRect outer;
    windows.outerGeometry(window, &outer);
    return outer;
}

void TestSplitView::keepScreenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    QTest::qWait(500); // let the pages paint
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QLatin1Char('/') + name));
}

void TestSplitView::realDrag(const QPoint &globalFrom, const QPoint &by)
{
    const auto xdotool = [](const QStringList &args) {
        QProcess::execute(QStringLiteral("xdotool"), args);
        QTest::qWait(100);
    };
    const auto at = [](const QPoint &p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
    xdotool(QStringList{QStringLiteral("mousemove")} + at(globalFrom));
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    // Past the drag distance first: a press on a caption becomes a move only then, and the
    // window manager moves the window with the pointer from there on.
    const QPoint dragStart = globalFrom + QPoint(QApplication::startDragDistance() + 2, 0);
    xdotool(QStringList{QStringLiteral("mousemove")} + at(dragStart));
    for (int i = 1; i <= 4; ++i)
        xdotool(QStringList{QStringLiteral("mousemove")} + at(dragStart + by * i / 4));
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTest::qWait(200);
}

void TestSplitView::dockedRightMovesAWindowOutOfTheStrip()
{
    const quint64 window = startForeignWindow(QRect(1250, 100, 300, 400), false);
    QVERIFY(window);
    const QRect before = foreignGeometry(window);
    QVERIFY(before.right() >= available().right() - 350);

    enter(QStringLiteral("2"));
    const int strip = 350; // the available height, 1000, is 900 or more
    QVERIFY(!m->isVisible());
    QTRY_COMPARE(m->miniWindow()->geometry(), QRect(available().right() + 1 - strip, available().top(), strip, available().height()));
    QVERIFY(m->miniSplitThread->isRunning());
    QCOMPARE(miniWindowWidth, strip);
    QTRY_COMPARE_WITH_TIMEOUT(foreignGeometry(window).right(), available().right() - strip, 5000);
    QCOMPARE(foreignGeometry(window).width(), before.width());
    QCOMPARE(foreignGeometry(window).top(), before.top());
    // The docked view does not drag.
    const QPoint pos = m->miniWindow()->pos();
    realDrag(m->miniWindow()->mapToGlobal(QPoint(150, 25)), QPoint(-80, 60));
    QCOMPARE(m->miniWindow()->pos(), pos);
    keepScreenshot(QStringLiteral("splitview_docked.png"));
}

void TestSplitView::maximisedWindowEndsBesideTheStrip()
{
    enter(QStringLiteral("2"));
    // A window maximised while the strip is docked: the loop fits it.
    const quint64 window = startForeignWindow(QRect(100, 100, 600, 400), true);
    QVERIFY(window);
    const int strip = m->miniWindow()->width();
    QTRY_COMPARE_WITH_TIMEOUT(foreignGeometry(window).left(), available().left(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(foreignGeometry(window).width(), available().width() - strip, 5000);
    // It stays there.
    QTest::qWait(600);
    QCOMPARE(foreignGeometry(window).width(), available().width() - strip);
}

void TestSplitView::minimiseStopsFittingAndRestoreDocksAgain()
{
    enter(QStringLiteral("1"));
    QCOMPARE(m->miniWindow()->pos(), available().topLeft());
    QVERIFY(m->miniSplitThread->isRunning());
    QVERIFY(!m->popupThread->isRunning());

    QTest::mouseClick(miniButton("mini_mini"), Qt::LeftButton);
    QTRY_VERIFY(m->miniWindow()->isMinimized());
    QVERIFY(!m->miniSplitThread->isRunning());
    QVERIFY(m->popupThread->isRunning()); // popups back while the view is minimised
    QVERIFY(m->miniMode);

    m->miniWindow()->showNormal(); // as from the task bar
    QTRY_VERIFY(m->miniSplitThread->isRunning());
    QTRY_COMPARE(m->miniWindow()->pos(), available().topLeft());
    QCOMPARE(m->miniWindow()->height(), available().height());
}

void TestSplitView::floatingViewDragsAndDocksWithTheArrow()
{
    enter(QStringLiteral("3"));
    Miniwindow *mini = m->miniWindow();
    QVERIFY(!m->miniSplitThread->isRunning());
    QCOMPARE(mini->dockSide, 0);
    // Its height as it was, within the floating range; the width follows it.
    QVERIFY(mini->height() >= 650);
    const int width = SplitViewGeometry::widthForHeight(mini->height()).width;
    QCOMPARE(mini->width(), width);
    QTRY_COMPARE(mini->pos(), available().topLeft() + QPoint(available().width() - width - 50, 50));
    QVERIFY(mini->findChild<QWidget *>(QStringLiteral("widget"))->isVisible());
    keepScreenshot(QStringLiteral("splitview_floating.png"));

    // Its empty title space drags it.
    const QPoint before = mini->pos();
    realDrag(mini->findChild<QLabel *>(QStringLiteral("label_4"))->mapToGlobal(QPoint(5, 30)), QPoint(-60, 40));
    QTRY_COMPARE(mini->pos(), before + QPoint(-60, 40));

    QTest::mouseClick(miniButton("mini_left"), Qt::LeftButton);
    QCOMPARE(mini->dockSide, 1);
    QTRY_COMPARE(mini->pos(), available().topLeft());
    QTRY_COMPARE(mini->height(), available().height());
    QVERIFY(m->miniSplitThread->isRunning());
}

void TestSplitView::tickerAndPopupProgramComeBackWithTheMainWindow()
{
    for (const bool tickerShown : {true, false}) {
        m->toolBarShown = tickerShown;
        m->toolBarWindow->setVisible(tickerShown);
        QVERIFY(m->popupThread->isRunning());
        enter(QStringLiteral("2"));
        QVERIFY(!m->toolBarWindow->isVisible());
        QVERIFY(!m->popupThread->isRunning());
        QVERIFY(m->miniMode);

        leave();
        QVERIFY(!m->miniWindow()->isVisible());
        QVERIFY(!m->miniSplitThread->isRunning());
        QCOMPARE(m->toolBarWindow->isVisible(), tickerShown);
        QCOMPARE(m->toolBarShown, tickerShown);
        QVERIFY(m->popupThread->isRunning());
    }
}

void TestSplitView::enteringTwiceReloadsNothing()
{
    enter(QStringLiteral("2"));
    QTRY_VERIFY_WITH_TIMEOUT(m->miniWindow()->findChild<QWebView *>(QStringLiteral("webView_hangqingzhongxin"))
                                 ->url().path() == QLatin1String("/app/miniquotation"), 15000);
    QTest::qWait(1000);
    leave();
    QVERIFY(standin.control("DELETE", QStringLiteral("/_standin/requests")));
    enter(QStringLiteral("2"));
    QTest::qWait(1500);
    for (const QJsonValue &request : standin.requests(QStringLiteral("web"))) {
        const QString path = request.toObject().value("path").toString();
        QVERIFY2(!path.startsWith(QLatin1String("/minipage")) && !path.startsWith(QLatin1String("/app/")), qPrintable(path));
    }
}

void TestSplitView::pagesAreHiddenWhileTheirWindowIs()
{
    // The split view's live page takes every item while the split view is not shown; told it is
    // hidden, the engine leaves out the animations nobody sees. The main window's live page is
    // hidden while the split view stands in for it.
    const auto state = [](QWebFrame *frame) {
        return frame->evaluateJavaScript(QStringLiteral("document.visibilityState")).toString();
    };
    QWebFrame *miniLive = m->miniWindow()->livePage();
    QWebFrame *mainLive = m->findChild<QWebView *>(QStringLiteral("webView_kuaixunzhibo"))->page()->mainFrame();
    QCOMPARE(state(miniLive), QStringLiteral("hidden"));
    QCOMPARE(state(mainLive), QStringLiteral("visible"));

    enter(QStringLiteral("2"));
    QCOMPARE(state(miniLive), QStringLiteral("visible"));
    QTRY_VERIFY(!m->isVisible());
    QCOMPARE(state(mainLive), QStringLiteral("hidden"));

    leave();
    QCOMPARE(state(miniLive), QStringLiteral("hidden"));
    QCOMPARE(state(mainLive), QStringLiteral("visible"));
}

void TestSplitView::livePageMayOnlyAskForArticles()
{
    QWebFrame *live = m->miniWindow()->livePage();
    QSignalSpy asked(m->miniWindow(), &Miniwindow::sendUrlId);
    live->evaluateJavaScript(QStringLiteral("miniconnectjs.achieveid('123', 'en')"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first(), (QList<QVariant>{QStringLiteral("123"), QStringLiteral("en")}));
    for (const char *other : {"closeUlq", "showUlq", "hideMiniWindow", "changeLeft", "setSound"})
        QCOMPARE(live->evaluateJavaScript(QStringLiteral("typeof miniconnectjs.%1").arg(QLatin1String(other))).toString(),
                 QStringLiteral("undefined"));
    QSignalSpy closing(m->miniWindow(), &Miniwindow::closeUlqWindow);
    live->evaluateJavaScript(QStringLiteral("try { miniconnectjs.closeUlq(); } catch (e) {}"));
    QCOMPARE(closing.size(), 0);
}

namespace {

// What a task bar or a pager sends to close a window: the window manager's close request, which
// it hands on to the window as WM_DELETE_WINDOW.
bool askWindowManagerToClose(WId window)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2; // from a pager or task bar
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XCloseDisplay(display); // flushes
    return true;
}

// Alt+F4 as a user presses it, to the window manager's key binding, on the window made active.
bool pressAltF4On(WId window)
{
    const QString id = QString::number(window);
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id}) == 0
           && QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")}) == 0;
}

} // namespace

void TestSplitView::windowManagersCloseOpensTheCloseDialog_data()
{
    QTest::addColumn<QString>("split");
    QTest::addColumn<QString>("how");
    QTest::newRow("docked, a task bar's close") << "2" << "close request";
    QTest::newRow("docked, Alt+F4") << "2" << "Alt+F4";
    QTest::newRow("floating, Alt+F4") << "3" << "Alt+F4";
}

void TestSplitView::windowManagersCloseOpensTheCloseDialog()
{
    QFETCH(QString, split);
    QFETCH(QString, how);
    enter(split);
    Miniwindow *mini = m->miniWindow();
    const WId window = mini->winId();
    QTRY_VERIFY(windows.windows().contains(window));
    CloseVerifyWindow *dialog = m->closeVerifyWindow();
    // Twice: a cancelled dialog leaves everything as it was.
    for (int round = 1; round <= 2; ++round) {
        QVERIFY(!dialog->isVisible());
        QVERIFY(how == QLatin1String("Alt+F4") ? pressAltF4On(window) : askWindowManagerToClose(window));
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 10000);
        QVERIFY(dialog->findChild<QRadioButton *>(QStringLiteral("radioButton"))->isChecked());
        QVERIFY(mini->isVisible());
        QVERIFY(m->miniMode);
        if (round == 1 && split == QLatin1String("2")) {
            const char *name = how == QLatin1String("Alt+F4") ? "altf4" : "request";
            keepScreenshot(QStringLiteral("splitview_close_dialog_%1.png").arg(QLatin1String(name)));
        }

        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("button_cancel")), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        // The split view stays, managed and shown; the main window stays away.
        QTest::qWait(300);
        QVERIFY(mini->isVisible());
        QVERIFY(!mini->isMinimized());
        QVERIFY(windows.windows().contains(window));
        QVERIFY(m->miniMode);
        QVERIFY(!m->isVisible());
    }
}

void TestSplitView::tabTextsFitInEveryLanguage()
{
    // The narrowest view: floating at 650 high.
    enter(QStringLiteral("3"));
    m->miniWindow()->resize(m->miniWindow()->width(), 650);
    m->miniWindow()->adjustWidthToHeight();
    QTRY_COMPARE(m->miniWindow()->width(), 300);
    const QStringList codes{"zh_cn", "en_us", "zh_hk", "ru_ru", "fr_fr", "es_es", "ja_ja", "ko_ko",
                            "it_it", "de_de", "pt_pt", "ms_ms", "id_id"};
    QStringList texts;
    for (const QString &code : codes) {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/Talvero_%1.qm").arg(code)));
        QApplication::installTranslator(&translator);
        m->miniWindow()->retranslate();
        for (const char *name : {"button_kuaixunzhibo", "button_caijingrili", "button_hangqingzhongxin"}) {
            QPushButton *tab = miniButton(name);
            texts << tab->text();
            // The text beside its 15 px icon, with a little room, within the tab.
            const int needed = tab->fontMetrics().horizontalAdvance(tab->text()) + 15 + 8;
            QVERIFY2(needed <= tab->width(), qPrintable(QStringLiteral("%1 %2: %3 > %4 (%5)").arg(code, tab->text()).arg(needed).arg(tab->width()).arg(tab->font().family())));
        }
        if (code == QLatin1String("en_us"))
            keepScreenshot(QStringLiteral("splitview_docked_en.png"));
        QApplication::removeTranslator(&translator);
    }
    m->miniWindow()->retranslate();
    QVERIFY(texts.contains(QStringLiteral("News Feed")));
    QVERIFY(texts.contains(QStringLiteral("Markets")));
}

QTEST_MAIN(TestSplitView)
#include "tst_splitview_screen.moc"
