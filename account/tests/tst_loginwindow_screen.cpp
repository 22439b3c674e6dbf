// The login window on a real X server, styled as the main program styles it: the QR page with
// its code and the registration page, in Chinese and in English. The screenshots are kept as
// test artefacts for people to look at.
#include "AppStyleSheet.h"
#include "CodeArea.h"
#include "LoginFormWindow.h"
#include "StandinService.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStyleFactory>
#include <QTranslator>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <memory>

// QtTest runs the private slots in declaration order, with initTestCase first and cleanupTestCase
// last. registrationPage runs once for each row that registrationPage_data adds.
class TestLoginWindowScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void qrPageShowsItsCode();
    void registrationPage_data();
    void registrationPage();

private:
    static void save(QWidget *window, const QString &name);
    static bool waitForPage(LoginFormWindow *window);

    // One service instance serves all the tests, so it has to be running before the first window
    // is built and is stopped only after the last test.
    StandinService standin;
};

void TestLoginWindowScreen::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    loadAppStyleSheet(QStringLiteral(":/mainwindow_en.css"));
    // An empty style sheet would leave the windows unstyled, and the later title bar colour check
    // would then fail for a less obvious reason.
    QVERIFY(!qApp->styleSheet().isEmpty());
}

void TestLoginWindowScreen::cleanupTestCase()
{
    standin.stop();
}

void TestLoginWindowScreen::save(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    // A failed QVERIFY returns from this helper only. The test is marked as failed, but the
    // calling test function carries on.
    QVERIFY(window->grab().save(folder + QLatin1Char('/') + name));
}

// Polls until the page's script has defined QrcodeLgin, which shows that the script has run, and
// returns false after 15 seconds. The callers do this before showPage.
bool TestLoginWindowScreen::waitForPage(LoginFormWindow *window)
{
    QWebFrame *frame = window->findChild<QWebView *>(QStringLiteral("webView"))->page()->mainFrame();
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        if (frame->evaluateJavaScript(QStringLiteral("typeof QrcodeLgin === 'function'")).toBool())
            return true;
        // qWait keeps the event loop running, so the page can go on loading between polls.
        QTest::qWait(20);
    }
    return false;
}

void TestLoginWindowScreen::qrPageShowsItsCode()
{
    LoginFormWindow window;
    QVERIFY(waitForPage(&window));
    window.showPage(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *view = window.findChild<QWebView *>(QStringLiteral("webView"));
    // The image element can exist before its picture does, so the check also wants it loaded, with
    // a real width, and set to display as a block.
    QTRY_VERIFY_WITH_TIMEOUT(view->page()->mainFrame()->evaluateJavaScript(QStringLiteral(
        "(function () { var i = document.querySelector('#qrcode img');"
        " return !!i && i.complete && i.naturalWidth > 0 && i.style.display === 'block'; })()")).toBool(), 10000);
    QTest::qWait(200);
    save(&window, QStringLiteral("login_qrcode_page.png"));

    // The code: dark modules on white within the web view, about half and half.
    const QImage code = view->grab().toImage();
    int dark = 0;
    int light = 0;
    // The sampled area is at most 180 by 160 pixels, 28800 in all, clipped to the grabbed image. A
    // blank white view would count 28800 light and 0 dark, and fail the check below.
    for (int y = 15; y < 15 + 160 && y < code.height(); ++y) {
        for (int x = 0; x < 180 && x < code.width(); ++x)
            (qGray(code.pixel(x, y)) < 80 ? dark : light) += 1;
    }
    QVERIFY2(dark > 5000 && light > 5000, qPrintable(QStringLiteral("%1 dark, %2 light").arg(dark).arg(light)));
    // isHidden is true only for a widget that is itself hidden, whereas isVisible would also be
    // false because of a hidden parent.
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("Label8_prompt"))->isHidden());

    // The title bar carries the style sheet's blue.
    const QImage shot = window.grab().toImage();
    const QColor title = shot.pixelColor(100, 10);
    // The limit on red rules out white and light greys, whose blue is high too.
    QVERIFY2(title.blue() > 150 && title.red() < 100, qPrintable(title.name()));
}

void TestLoginWindowScreen::registrationPage_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("shot");
    QTest::addColumn<QString>("title");
    // An empty translation means that no translator is installed, so this row checks the
    // untranslated source text.
    QTest::newRow("Chinese") << "" << "login_registration" << QString::fromUtf8("注册");
    QTest::newRow("English") << ":/Talvero_en_us.qm" << "login_registration_en" << "Register";
}

void TestLoginWindowScreen::registrationPage()
{
    QFETCH(QString, translation);
    QFETCH(QString, shot);
    QFETCH(QString, title);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation));
        // The translator goes in before the window is constructed, so that texts set during
        // construction are already translated.
        QApplication::installTranslator(&translator);
    }
    LoginFormWindow window;
    QVERIFY(waitForPage(&window));
    window.showPage(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200);
    save(&window, shot + QStringLiteral("_phone.png"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("loginLabel"))->text(), title);
    QCOMPARE(window.windowTitle(), title);
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("button3_bine"))->isHidden());

    // The e-mail panel holds the picture code, in its holder with its whole frame on screen.
    window.findChild<QWidget *>(QStringLiteral("widget3_phone"))->hide();
    window.findChild<QWidget *>(QStringLiteral("widget3_email"))->show();
    QTest::qWait(200);
    save(&window, shot + QStringLiteral("_email.png"));
    auto *code = window.findChild<CodeArea *>();
    QVERIFY(code);
    QVERIFY(code->isVisible());
    const QImage image = window.grab().toImage();
    const QPoint origin = code->mapTo(&window, QPoint(0, 0));
    // The corners of a 60 by 30 area have offsets 0 and 59 across, 0 and 29 down. A clipped or
    // covered frame would show another colour at one of them.
    for (const QPoint &corner : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 29), QPoint(59, 29)})
        QCOMPARE(image.pixelColor(origin + corner), QColor(Qt::black));
    // This does nothing for the Chinese row. If a check above returns early, the translator's
    // destructor takes it out of the application instead.
    QApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestLoginWindowScreen)
#include "tst_loginwindow_screen.moc"
