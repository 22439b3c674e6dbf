// The main window's chrome on a real X server with a window manager: maximising and restoring
// through the window manager, the tool windows coming back up when the program is activated,
// and, with no tray to go to, the close choices minimising and a restore ending silent mode.
// Screenshots of the maximised window and of the three small windows are kept as artefacts.
#include "MainProgramValues.h"
#include "CloseVerifyWindow.h"
#include "MainWindow.h"
#include "SoftNewVersionIntroWindow.h"
#include "StandinService.h"
#include "VersionsWindow.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

bool noTray() { return false; }
void ignoreExit(int) {}

// The window manager's stacking order, bottom to top.
QStringList stackingOrder()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished(5000);
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    QStringList ids;
    for (const QString &id : text.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << QString::number(id.trimmed().toULongLong(nullptr, 16));
    return ids;
}

QString windowId(QWidget *window)
{
    return QString::number(window->winId());
}

// Whether the window manager has the window iconified.
bool iconic(QWidget *window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId(window), QStringLiteral("WM_STATE")});
    xprop.waitForFinished(5000);
    return xprop.readAllStandardOutput().contains("Iconic");
}

// The first window of that name (this test's X server shows only its own windows).
QString firstWindowNamed(const QString &name)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"), name});
    xdotool.waitForFinished(5000);
    return QString::fromLatin1(xdotool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
}

} // namespace

class TestChromeScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void maximiseAndRestore();
    void windowManagerMaximiseKeepsTheGlyph();
    void activationRaisesVisibleToolWindows();
    void withoutTrayChoicesMinimiseAndRestoreEndsSilence();
    void smallWindowsLookRight();

private:
    void keepScreenshot(QWidget *window, const QString &name);

    StandinService standin{{QStringLiteral("--demo")}};
    std::unique_ptr<MainWindow> mainWindow;
};

void TestChromeScreen::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    mainWindow = std::make_unique<MainWindow>();
    mainWindow->exitEventLoop = ignoreExit;
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
}

void TestChromeScreen::cleanupTestCase()
{
    mainWindow.reset();
    standin.stop();
}

void TestChromeScreen::keepScreenshot(QWidget *window, const QString &name)
{
    const QString dir = QString::fromLocal8Bit(qgetenv("ULQ_ARTIFACTS_DIR"));
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QTest::qWait(300);
    const QRect area = window->frameGeometry();
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    QVERIFY(shot.save(dir + QStringLiteral("/chrome_") + name + QStringLiteral(".png")));
}

void TestChromeScreen::maximiseAndRestore()
{
    MainWindow &w = *mainWindow;
    // The window manager draws no caption or border of its own around ours.
    QTRY_COMPARE(w.frameGeometry(), w.geometry());
    auto *maximise = w.findChild<QPushButton *>(QStringLiteral("button_max"));
    const QRect normal = w.geometry();
    QTest::mouseClick(maximise, Qt::LeftButton);
    QTRY_VERIFY(w.isMaximized());
    QCOMPARE(maximise->text(), QString(QChar(0xF079)));
    QTRY_COMPARE(w.geometry(), w.screen()->availableGeometry());
    keepScreenshot(&w, QStringLiteral("maximised"));

    QTest::mouseClick(maximise, Qt::LeftButton);
    QTRY_VERIFY(!w.isMaximized());
    QCOMPARE(maximise->text(), QString(QChar(0xF096)));
    QTRY_COMPARE(w.size(), normal.size());
}

void TestChromeScreen::windowManagerMaximiseKeepsTheGlyph()
{
    MainWindow &w = *mainWindow;
    auto *maximise = w.findChild<QPushButton *>(QStringLiteral("button_max"));
    // Not through the button: the window-state handler alone keeps the glyph right.
    w.setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(w.isMaximized());
    QTRY_COMPARE(maximise->text(), QString(QChar(0xF079)));
    w.setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(!w.isMaximized());
    QTRY_COMPARE(maximise->text(), QString(QChar(0xF096)));
}

void TestChromeScreen::activationRaisesVisibleToolWindows()
{
    MainWindow &w = *mainWindow;
    w.onBtnVersionClicked();
    QVERIFY(QTest::qWaitForWindowExposed(w.versionsWindow()));
    const QRect about = w.versionsWindow()->frameGeometry();

    // Another program's window comes over the about window and takes the focus.
    QProcess other;
    other.start(QStringLiteral("xmessage"), {QStringLiteral("-geometry"),
                                             QStringLiteral("500x400+%1+%2").arg(about.x()).arg(about.y()),
                                             QStringLiteral("another program")});
    QVERIFY(other.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::applicationState() != Qt::ApplicationActive, 10000);
    QString otherWindow;
    QTRY_VERIFY_WITH_TIMEOUT(!(otherWindow = firstWindowNamed(QStringLiteral("xmessage"))).isEmpty(), 10000);
    const auto aboutAboveOther = [&] {
        const QStringList order = stackingOrder();
        return order.indexOf(windowId(w.versionsWindow())) > order.indexOf(otherWindow);
    };
    QTRY_VERIFY_WITH_TIMEOUT(!aboutAboveOther(), 10000);

    // The user comes back to the main window: the about window is above the other program again.
    w.activateWindow();
    w.raise();
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::applicationState(), Qt::ApplicationActive, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(aboutAboveOther(), 10000);
    other.kill();
    other.waitForFinished();
    w.versionsWindow()->hide();
}

void TestChromeScreen::withoutTrayChoicesMinimiseAndRestoreEndsSilence()
{
    MainWindow &w = *mainWindow;
    w.systemTrayAvailable = noTray;
    QVERIFY(w.soundOn);

    emit w.closeVerifyWindow()->radioButton1Clicked();
    QTRY_VERIFY(w.isMinimized());
    QVERIFY(w.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(iconic(&w), 10000);
    w.showNormal();
    QTRY_VERIFY(!w.isMinimized());
    QTRY_VERIFY_WITH_TIMEOUT(!iconic(&w), 10000);

    emit w.closeVerifyWindow()->radioButton2Clicked();
    QVERIFY(w.silentMode);
    QVERIFY(!w.soundOn);
    QTRY_VERIFY(w.isMinimized());
    QTRY_VERIFY_WITH_TIMEOUT(iconic(&w), 10000);
    // As a task list or the window manager's menu brings it back. (Whether this program hears
    // of a restore made by the window manager alone depends on the window manager's timing; the
    // program asks for it as a task list's click would, which a test can wait for.)
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), windowId(&w)});
    QTest::qWait(500);
    if (w.isMinimized())
        w.showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(!iconic(&w), 10000);
    QTRY_VERIFY(!w.isMinimized());
    QTRY_VERIFY(!w.silentMode);
    QVERIFY(w.soundOn);
    QVERIFY(w.popupsOn);
    QVERIFY(w.isVisible());
}

void TestChromeScreen::smallWindowsLookRight()
{
    MainWindow &w = *mainWindow;
    w.onBtnCloseClicked();
    QVERIFY(QTest::qWaitForWindowExposed(w.closeVerifyWindow()));
    keepScreenshot(w.closeVerifyWindow(), QStringLiteral("close_dialog"));
    w.closeVerifyWindow()->hide();

    w.onBtnVersionClicked();
    QVERIFY(QTest::qWaitForWindowExposed(w.versionsWindow()));
    keepScreenshot(w.versionsWindow(), QStringLiteral("about"));
    w.versionsWindow()->hide();

    w.newVersionIntroWindow->setGeometry(0, 0, w.width(), w.height());
    w.newVersionIntroWindow->show();
    QTest::qWait(200);
    keepScreenshot(&w, QStringLiteral("introduction"));
    // A double click on the overlay's top strip maximises, as on the title bar.
    QTest::mouseDClick(w.newVersionIntroWindow->findChild<QWidget *>(QStringLiteral("widget_top")), Qt::LeftButton);
    QTRY_VERIFY(w.isMaximized());
    QTRY_COMPARE(w.newVersionIntroWindow->geometry(), QRect(0, 0, w.width(), w.height()));
    w.onBtnMaxClicked();
    QTRY_VERIFY(!w.isMaximized());
    w.newVersionIntroWindow->hide();
}

QTEST_MAIN(TestChromeScreen)
#include "tst_chrome_screen.moc"
