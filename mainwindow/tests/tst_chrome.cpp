// The main window's chrome against the stand-in service (offscreen): what the close choices, the
// tray, the sound and ticker buttons do to the window's state; every way of quitting; the close
// dialog, the about window and the introduction on their own; the display set-up by language;
// the sizing of the web area after resizes.
#include "MainProgramValues.h"
#include "CloseVerifyWindow.h"
#include "Globals.h"
#include "ListenThread.h"
#include "MainWindow.h"
#include "Miniwindow.h"
#include "PopupThread.h"
#include "Settings.h"
#include "IntroPicture.h"
#include "SoftNewVersionIntroWindow.h"
#include "StandinService.h"
#include "ToolBarWindow.h"
#include "VersionsWindow.h"
#include "CustomSetFuncOrderFormWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

bool trayShown() { return true; }
bool noTray() { return false; }

// Filled in place of leaving the event loop, so a quit can be checked while the test program runs
// on. It gathers over the whole run; a test that reads it has to clear it first.
QList<int> exitCodes;
void recordExit(int code) { exitCodes << code; }

// Which of the two sound pictures a button shows, as the sound toggle scales them.
QString soundPictureOf(QAbstractButton *button)
{
    // Both pictures are brought to the same pixel format, so that the comparison is about pixels
    // and not about how they are stored.
    const QImage shown = button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
    for (const char *name : {"sound", "no_sound"}) {
        const QPixmap picture(QStringLiteral(":/img/%1.png").arg(QLatin1String(name)));
        // The scaling has to match the program's own in size, aspect and smoothing, or equal
        // pictures would differ in their pixels.
        const QImage expected = picture.scaled(button->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                    .toImage().convertToFormat(QImage::Format_ARGB32);
        // Two null images compare equal, so without the null check a button with no icon could
        // pass for a picture that failed to load.
        if (!shown.isNull() && shown == expected)
            return QLatin1String(name);
    }
    // A word instead of an empty result, so that a failed comparison reads clearly in the log.
    return QStringLiteral("other");
}

// On its round mark, where a user clicks (the button is wider than its text).
void clickOption(QRadioButton *option)
{
    // Eight pixels from the left edge and halfway down: on an option 30 high that is the point (8,
    // 15).
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(8, option->height() / 2));
}

} // namespace

// Runs the main window's state changes on one shared window, and the close dialog, introduction
// and about window on fresh instances. Tests of the shared window begin with resetState, which
// brings back a known state, so they do not depend on what the previous test left in the flags.
// The stored language is not part of that: tests that change it either set it back to 0 or, as in
// the display set-up table, rely on the row before. Quitting is made observable by replacing the
// window's exit function with one that records the code.
class TestChrome : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void closeChoicesAndTray_data();
    void closeChoicesAndTray();
    void resizesSizeTheWebAreaOnce();
    void webAreaHeightUnderTheCategoryBar();
    void displaySetUp_data();
    void displaySetUp();
    void economicSignalButtonStableOverTwoRuns();
    void soundOffKeptBySetUp();
    void maximisedWindowStaysMaximisedThroughSetUp();

    void closeDialogChoices_data();
    void closeDialogChoices();
    void introductionPaging_data();
    void introductionPaging();
    void introPictureLooksTheSame_data();
    void introPictureLooksTheSame();
    void introductionEndsOnce();
    void aboutShowsVersionOnce();
    void aboutLinkGoesToMainWindow();

    void quitPaths_data();
    void quitPaths();

private:
    // The window as a fresh start leaves it, with sounds as given.
    void resetState(bool soundOn);
    // Carries out one named step of a table row; an unknown name fails the test.
    void act(const QString &step);
    template<typename T> T *formChild(QObject *window, const char *name) const
    {
        // Looks through all descendants for both type and name, and gives null if either does not
        // fit, so the names have to match those in the forms. It takes any window, which lets the
        // same helper reach into the ticker, mini and settings windows.
        return window->findChild<T *>(QLatin1String(name));
    }

    StandinService standin;
    std::unique_ptr<MainWindow> mainWindow;
};

void TestChrome::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    mainWindow = std::make_unique<MainWindow>();
    // Has to be in place before anything quits; otherwise the first quit would leave the test's
    // own event loop.
    mainWindow->exitEventLoop = recordExit;
}

void TestChrome::cleanupTestCase()
{
    mainWindow.reset();
    standin.stop();
}

void TestChrome::resetState(bool soundOn)
{
    MainWindow &w = *mainWindow;
    w.systemTrayAvailable = trayShown;
    w.minimisedForTray = false;
    // Cleared before showNormal below, because restoring a window that is in silent mode ends that
    // mode and brings saved values back, as the last row of the close table expects.
    w.silentMode = false;
    w.popupsOn = w.savedPopupsOn = true;
    // Goes through the button's handler rather than setting the flag, so that the pictures on the
    // buttons change along with it. The saved value is copied only afterwards, from the state that
    // results.
    if (w.soundOn != soundOn)
        w.onBtnSoundClicked();
    w.savedSoundOn = w.soundOn;
    w.toolBarShown = w.savedToolBarShown = false;
    w.toolBarWindow->hide();
    w.closeVerifyWindow()->hide();
    // Takes the window out of the minimised or maximised state; show() then covers the case that
    // it was hidden.
    w.showNormal();
    w.show();
    // Silent mode and quitting both end this thread, so a test that follows one of them needs it
    // started again.
    if (!w.popupThread->isRunning())
        w.popupThread->start();
}

void TestChrome::act(const QString &step)
{
    MainWindow &w = *mainWindow;
    // The choices are emitted as the dialog's signals, without opening it; its own buttons are
    // covered by closeDialogChoices.
    if (step == QLatin1String("choice 1"))
        emit w.closeVerifyWindow()->radioButton1Clicked();
    else if (step == QLatin1String("choice 2"))
        emit w.closeVerifyWindow()->radioButton2Clicked();
    else if (step == QLatin1String("tray click"))
        emit w.trayIcon->activated(QSystemTrayIcon::Trigger);
    else if (step == QLatin1String("tray double click"))
        emit w.trayIcon->activated(QSystemTrayIcon::DoubleClick);
    else if (step == QLatin1String("tray context click"))
        emit w.trayIcon->activated(QSystemTrayIcon::Context);
    else if (step == QLatin1String("maximise"))
        w.actionMaximize->trigger();
    else if (step == QLatin1String("ticker"))
        QTest::mouseClick(formChild<QPushButton>(&w, "button3_toolBarWindow"), Qt::LeftButton);
    else if (step == QLatin1String("no tray"))
        w.systemTrayAvailable = noTray;
    else if (step == QLatin1String("restore"))
        w.showNormal();
    else if (step == QLatin1String("sound"))
        QTest::mouseClick(formChild<QPushButton>(&w, "button_sound"), Qt::LeftButton);
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

// Each row names the sound setting before, the steps in order, and the state expected after the
// last one. The rows pair sounds on with sounds off because leaving silent mode has to bring back
// the earlier setting, not simply switch sounds on.
void TestChrome::closeChoicesAndTray_data()
{
    QTest::addColumn<bool>("soundBefore");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<bool>("popupsOn");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("popupThreadRuns");
    QTest::addColumn<QString>("window"); // "shown", "hidden" or "minimised"
    QTest::addColumn<bool>("ticker");

    QTest::newRow("choice 1, sounds on") << true << QStringList{"choice 1"} << true << true << false << true << "hidden" << false;
    QTest::newRow("choice 1, sounds off stay off") << false << QStringList{"choice 1"} << false << true << false << true << "hidden" << false;
    // Choice 2 is the silent one: sounds and popups go off and the popup thread ends, whereas
    // choice 1 only hides the window.
    QTest::newRow("choice 2, sounds on") << true << QStringList{"choice 2"} << false << false << true << false << "hidden" << false;
    QTest::newRow("choice 2, sounds off") << false << QStringList{"choice 2"} << false << false << true << false << "hidden" << false;
    QTest::newRow("choice 2, tray click, sounds were on") << true << QStringList{"choice 2", "tray click"} << true << true << false << true << "shown" << false;
    // Popups return with the window, but sounds stay off because they were off before silent mode.
    QTest::newRow("choice 2, tray click, sounds were off") << false << QStringList{"choice 2", "tray click"} << false << true << false << true << "shown" << false;
    QTest::newRow("choice 2, tray double click") << true << QStringList{"choice 2", "tray double click"} << true << true << false << true << "shown" << false;
    // A context click belongs to the tray menu, so it must not bring the window back.
    QTest::newRow("choice 2, context click does nothing") << true << QStringList{"choice 2", "tray context click"} << false << false << true << false << "hidden" << false;
    QTest::newRow("choice 1, tray click") << false << QStringList{"choice 1", "tray click"} << false << true << false << true << "shown" << false;
    // Going silent a second time must not lose the first setting. If the already muted sound were
    // saved as the user's choice, the tray click at the end would give off instead of on.
    QTest::newRow("silent, maximise, choice 2 again, tray click") << true << QStringList{"choice 2", "maximise", "choice 2", "tray click"} << true << true << false << true << "shown" << false;
    QTest::newRow("silent twice, sounds were off") << false << QStringList{"choice 2", "maximise", "choice 2", "tray click"} << false << true << false << true << "shown" << false;
    QTest::newRow("sound button") << true << QStringList{"sound"} << false << true << false << true << "shown" << false;
    QTest::newRow("ticker on") << true << QStringList{"ticker"} << true << true << false << true << "shown" << true;
    QTest::newRow("ticker on and off") << true << QStringList{"ticker", "ticker"} << true << true << false << true << "shown" << false;
    QTest::newRow("ticker on comes back after choice 1 and tray") << true << QStringList{"ticker", "choice 1", "tray click"} << true << true << false << true << "shown" << true;
    // With no tray icon to click, a hidden window could not be reached again, so it is minimised
    // instead.
    QTest::newRow("no tray: choice 1 minimises") << true << QStringList{"no tray", "choice 1"} << true << true << false << true << "minimised" << false;
    QTest::newRow("no tray: choice 2 minimises") << true << QStringList{"no tray", "choice 2"} << false << false << true << false << "minimised" << false;
    // Here no tray click takes part: restoring the window is itself enough to end silent mode and
    // bring back sounds, popups and the thread.
    QTest::newRow("no tray: restore leaves silent mode") << true << QStringList{"no tray", "choice 2", "restore"} << true << true << false << true << "shown" << false;
}

void TestChrome::closeChoicesAndTray()
{
    QFETCH(bool, soundBefore);
    QFETCH(QStringList, steps);
    // Done for every row, since all rows share one window.
    resetState(soundBefore);
    for (const QString &step : steps)
        act(step);

    MainWindow &w = *mainWindow;
    QTEST(w.soundOn, "soundOn");
    QTEST(w.popupsOn, "popupsOn");
    QTEST(w.silentMode, "silent");
    QTEST(w.popupThread->isRunning(), "popupThreadRuns");
    QTEST(w.toolBarShown, "ticker");
    // The flag and the real window are compared with the same column, so they cannot drift apart
    // unnoticed.
    QTEST(w.toolBarWindow->isVisible(), "ticker");
    // The main window and the mini window each have a sound button, and both have to follow the
    // one flag.
    const QString picture = w.soundOn ? QStringLiteral("sound") : QStringLiteral("no_sound");
    QCOMPARE(soundPictureOf(formChild<QPushButton>(&w, "button_sound")), picture);
    QCOMPARE(soundPictureOf(formChild<QPushButton>(w.miniWindow(), "mini_sound")), picture);
    QFETCH(QString, window);
    // Hidden is asked first, because Qt counts a minimised window as visible: isVisible() alone
    // would not tell it from a normal one.
    const QString state = !w.isVisible() ? QStringLiteral("hidden")
                                         : w.isMinimized() ? QStringLiteral("minimised") : QStringLiteral("shown");
    QCOMPARE(state, window);
    QVERIFY(!w.closeVerifyWindow()->isVisible());
    QVERIFY(!w.miniMode);
}

void TestChrome::resizesSizeTheWebAreaOnce()
{
    resetState(true);
    QTimer *timer = mainWindow->resizeRefreshTimer;
    // The reset above may itself have resized the window. The spy is created only once that timer
    // has run out, so it counts nothing but the resizes made here.
    QTRY_VERIFY(!timer->isActive());
    QSignalSpy sized(timer, &QTimer::timeout);
    mainWindow->resize(1010, 690);
    // 30 ms in which nothing else runs, as when the user drags on.
    QTest::qSleep(30);
    // The sleep handles no events, so the timer cannot fire in between and its remaining time
    // shows whether it was restarted.
    mainWindow->resize(1020, 700);
    // Started again by the second resize, not left running from the first.
    QVERIFY(timer->remainingTime() > 40);
    QVERIFY(sized.wait(1000));
    // Leaves time for a second timeout to show up; the wait before it returns at the first.
    QTest::qWait(150);
    QCOMPARE(sized.count(), 1);
}

void TestChrome::webAreaHeightUnderTheCategoryBar()
{
    resetState(true);
    MainWindow &w = *mainWindow;
    auto *large = formChild<QWidget>(&w, "widget_large");
    auto *categoryBar = formChild<QWidget>(&w, "widget1_2");
    auto *filterBar = formChild<QWidget>(&w, "widget_newsFeed");
    // Kept so that both bars can be put back at the end, whichever way they were.
    const bool filterShown = filterBar->isVisible();
    const bool categoryShown = categoryBar->isVisible();
    // Only one bar is shown, so that only its height is taken from the web area.
    filterBar->hide();
    categoryBar->show();
    categoryBar->setFixedHeight(40);
    w.resize(w.width(), 700);
    large->setFixedHeight(600);
    QTest::qWait(100);
    // Makes sure the layout has left the fixed height alone, as the number below is worked out
    // from it.
    QCOMPARE(large->height(), 600);
    // Called directly, so the result does not depend on when the timer fires. From 600 the bar
    // takes 40, which leaves 560, and 6 more come off: 554.
    w.onResizeRefreshCounterTimeout();
    QCOMPARE(formChild<QWidget>(&w, "widget_webView")->height(), 554);

    // setFixedHeight sets both minimum and maximum, so both are opened again; otherwise the later
    // tests would work on a window with frozen parts.
    large->setMinimumHeight(0);
    large->setMaximumHeight(QWIDGETSIZE_MAX);
    categoryBar->setMinimumHeight(0);
    categoryBar->setMaximumHeight(QWIDGETSIZE_MAX);
    categoryBar->setVisible(categoryShown);
    filterBar->setVisible(filterShown);
}

// The stored language code and the row in the language box are separate numbers: code 3 sits in
// row 4 and code 4 in row 3, while the others agree. The rows also have to run in this order,
// since the last one expects what the English row left behind.
void TestChrome::displaySetUp_data()
{
    QTest::addColumn<QString>("language"); // null: none stored
    QTest::addColumn<int>("row");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("sideLabel");
    QTest::addColumn<int>("sideLabelWidth");
    QTest::addColumn<int>("endLabelWidth");
    QTest::addColumn<bool>("dailyButtons");
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<int>("tickerColumn");
    QTest::addColumn<int>("navigation");

    QTest::newRow("0 simplified") << "0" << 0 << QSize(1000, 680) << true << 180 << 180 << true << true << 80 << 145;
    QTest::newRow("2 traditional") << "2" << 2 << QSize(1000, 680) << true << 180 << 180 << true << true << 80 << 145;
    QTest::newRow("3 Russian, row 4") << "3" << 4 << QSize(1100, 680) << false << 180 << 260 << false << false << 200 << 180;
    QTest::newRow("4 French, row 3") << "4" << 3 << QSize(1100, 680) << false << 180 << 260 << false << false << 150 << 145;
    QTest::newRow("6 Japanese") << "6" << 6 << QSize(1100, 680) << true << 260 << 260 << false << false << 150 << 180;
    QTest::newRow("1 English") << "1" << 1 << QSize(1000, 680) << true << 180 << 180 << false << false << 150 << 145;
    // Nothing stored: the previous run's layout stays (English, from the row before).
    QTest::newRow("none stored") << QString() << 1 << QSize(1000, 680) << true << 180 << 180 << false << false << 150 << 145;
}

void TestChrome::displaySetUp()
{
    QFETCH(QString, language);
    resetState(true);
    MainWindow &w = *mainWindow;
    // Null rather than empty marks the row without a stored language. The key is removed so that
    // the set-up finds nothing, instead of finding an empty value.
    if (language.isNull())
        QSettings().remove(QStringLiteral("change_language"));
    else
        Settings::shared().setLanguage(language);
    w.setupPlatformUi();

    QTEST(formChild<QComboBox>(&w, "BoxChangeLanguage")->currentIndex(), "row");
    QTEST(w.size(), "size");
    auto *sideLabel = formChild<QWidget>(&w, "label_2");
    // isHidden() reports the widget's own state. isVisible() would also be false if a parent
    // happened to be hidden, and would then say nothing about the set-up.
    QTEST(!sideLabel->isHidden(), "sideLabel");
    QTEST(sideLabel->minimumWidth(), "sideLabelWidth");
    QTEST(formChild<QWidget>(&w, "widget_3")->minimumWidth(), "endLabelWidth");
    QTEST(!formChild<QWidget>(&w, "button2_meiritoutiao")->isHidden(), "dailyButtons");
    QTEST(!formChild<QWidget>(&w, "button2_hangyebaodao")->isHidden(), "dailyButtons");
    QFETCH(bool, pictures);
    for (const char *name : {"button3_gongnengdingzhi", "button3_minimoshi", "button3_toolBarWindow",
                             "button3_userInfo", "button3_Placing", "button3_subscribe"}) {
        auto *button = formChild<QPushButton>(&w, name);
        // With pictures the caption is part of the icon, so the text has to be empty. Without them
        // the icon shrinks to nothing; the text is then not compared here.
        QCOMPARE(button->iconSize(), pictures ? QSize(200, 24) : QSize(0, 0));
        if (pictures)
            QVERIFY2(button->text().isEmpty(), name);
    }
    QTEST(formChild<QTableWidget>(w.toolBarWindow, "tableWidget_2")->maximumWidth(), "tickerColumn");
    QTEST(formChild<QWidget>(w.settingsWindow(), "widget_navigation")->maximumWidth(), "navigation");
}

// The caption has two spaces on each side. A set-up that padded the text already on the button
// would give four on each side after the second run, which is why it is called twice.
void TestChrome::economicSignalButtonStableOverTwoRuns()
{
    resetState(true);
    Settings::shared().setLanguage(QStringLiteral("3"));
    mainWindow->setupPlatformUi();
    mainWindow->setupPlatformUi();
    QCOMPARE(formChild<QPushButton>(mainWindow.get(), "button2_jingjixinhao")->text(), QStringLiteral("  经济信号  "));
    // Language 0 is stored and applied again, so later tests do not start with the wide Russian
    // layout.
    Settings::shared().setLanguage(QStringLiteral("0"));
    mainWindow->setupPlatformUi();
}

// The set-up draws the button anew, and it has to take the picture from the current setting. Both
// settings are tried, so a fixed picture would fail one of them.
void TestChrome::soundOffKeptBySetUp()
{
    resetState(false);
    mainWindow->setupPlatformUi();
    QCOMPARE(soundPictureOf(formChild<QPushButton>(mainWindow.get(), "button_sound")), QStringLiteral("no_sound"));
    resetState(true);
    mainWindow->setupPlatformUi();
    QCOMPARE(soundPictureOf(formChild<QPushButton>(mainWindow.get(), "button_sound")), QStringLiteral("sound"));
}

void TestChrome::maximisedWindowStaysMaximisedThroughSetUp()
{
    resetState(true);
    MainWindow &w = *mainWindow;
    Settings::shared().setLanguage(QStringLiteral("0"));
    w.setupPlatformUi();
    // The normal size of language 0, checked first so that the 1100 at the end can only come from
    // the language change.
    QCOMPARE(w.size(), QSize(1000, 680));
    w.onBtnMaxClicked();
    QVERIFY(w.isMaximized());
    QCOMPARE(formChild<QPushButton>(&w, "button_max")->text(), QString(QChar(0xF079)));
    const QSize maximised = w.size();

    // Language 6 has a normal size of 1100 by 680. Applied at once, it would pull the maximised
    // window down to that size.
    Settings::shared().setLanguage(QStringLiteral("6"));
    w.setupPlatformUi();
    QVERIFY(w.isMaximized());
    QCOMPARE(w.size(), maximised);

    w.onBtnMaxClicked();
    QVERIFY(!w.isMaximized());
    QCOMPARE(formChild<QPushButton>(&w, "button_max")->text(), QString(QChar(0xF096)));
    // On leaving the maximised state the window takes the size of the language set meanwhile, 1100
    // wide, and not the 1000 it had before. The size may arrive a little later, hence the retrying
    // comparison.
    QTRY_COMPARE(w.size(), QSize(1100, 680));
    Settings::shared().setLanguage(QStringLiteral("0"));
    w.setupPlatformUi();
}

void TestChrome::closeDialogChoices_data()
{
    QTest::addColumn<QString>("option"); // checked before the button, empty: untouched
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("signals"); // counts of choices 1, 2, 3
    QTest::addColumn<bool>("staysOpen");

    // The first option is already chosen when the dialog opens, so confirming at once counts as
    // choice 1. Confirming only sends the signal; the dialog does not close itself.
    QTest::newRow("untouched confirm") << QString() << "button_confirm" << QList<int>{1, 0, 0} << true;
    QTest::newRow("second option") << "radioButton_2" << "button_confirm" << QList<int>{0, 1, 0} << true;
    QTest::newRow("third option") << "radioButton_3" << "button_confirm" << QList<int>{0, 0, 1} << true;
    // Cancel and the close glyph send nothing, even with an option selected, and do close the
    // dialog.
    QTest::newRow("cancel") << "radioButton_3" << "button_cancel" << QList<int>{0, 0, 0} << false;
    QTest::newRow("close glyph") << "radioButton_2" << "close_close" << QList<int>{0, 0, 0} << false;
}

void TestChrome::closeDialogChoices()
{
    QFETCH(QString, option);
    QFETCH(QString, button);
    // A dialog of its own, not connected to the main window, so choice 3 can be confirmed here
    // without quitting anything.
    CloseVerifyWindow dialog;
    dialog.show();
    QSignalSpy first(&dialog, &CloseVerifyWindow::radioButton1Clicked);
    QSignalSpy second(&dialog, &CloseVerifyWindow::radioButton2Clicked);
    QSignalSpy third(&dialog, &CloseVerifyWindow::radioButton3Clicked);
    if (!option.isEmpty())
        clickOption(dialog.findChild<QRadioButton *>(option));
    QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
    // The inner parentheses keep the macro from taking the commas between the braces as separators
    // of its own arguments.
    QTEST((QList<int>{first.count(), second.count(), third.count()}), "signals");
    QTEST(dialog.isVisible(), "staysOpen");

    // The next opening starts again from the first option.
    dialog.resetChoice();
    QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("radioButton"))->isChecked());
}

// There are three pages, counted from 1. The previous button is off on the first and the next
// button on the last, and only the last page changes the confirm button's text.
void TestChrome::introductionPaging_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QString>("confirm");

    QTest::newRow("start") << QStringList{} << 1 << false << true << QStringLiteral("跳过");
    QTest::newRow("next") << QStringList{"button_next"} << 2 << true << true << QStringLiteral("跳过");
    QTest::newRow("next, next") << QStringList{"button_next", "button_next"} << 3 << true << false << QStringLiteral("立即体验");
    // The third click meets a button that is already disabled, so the page stays at 3 instead of
    // going to 4. The row before the start does the same at page 1.
    QTest::newRow("past the end") << QStringList{"button_next", "button_next", "button_next"} << 3 << true << false << QStringLiteral("立即体验");
    QTest::newRow("back from the end") << QStringList{"button_next", "button_next", "button_previous"} << 2 << true << true << QStringLiteral("跳过");
    QTest::newRow("before the start") << QStringList{"button_previous"} << 1 << false << true << QStringLiteral("跳过");
}

void TestChrome::introductionPaging()
{
    QFETCH(QStringList, clicks);
    SoftNewVersionIntroWindow intro;
    intro.resize(800, 600);
    intro.show();
    for (const QString &name : clicks)
        QTest::mouseClick(intro.findChild<QPushButton *>(name), Qt::LeftButton);
    QTEST(intro.introPage, "page");
    QTEST(intro.findChild<QPushButton *>(QStringLiteral("button_previous"))->isEnabled(), "previous");
    QTEST(intro.findChild<QPushButton *>(QStringLiteral("button_next"))->isEnabled(), "next");
    QTEST(intro.findChild<QPushButton *>(QStringLiteral("button_confirm"))->text(), "confirm");
    // The pictures are installed beside the program; a test program has none: the label stays
    // empty and the paging works all the same.
    auto *picture = intro.findChild<QLabel *>(QStringLiteral("label_intro"));
    QVERIFY(picture->pixmap(Qt::ReturnByValue).isNull());
}

void TestChrome::introPictureLooksTheSame_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("label");

    QTest::newRow("wide picture") << QSize(1220, 620) << QSize(700, 300);
    QTest::newRow("tall picture") << QSize(400, 900) << QSize(500, 333);
    // Sides that do not halve evenly, such as 431, where centring and rounding are most likely to
    // move the picture by a pixel.
    QTest::newRow("odd sizes") << QSize(1001, 777) << QSize(431, 279);
}

// The picture drawn once at the screen's ratio shows the very pixels the ratio-2 picture gave,
// and the label copies it without scaling.
void TestChrome::introPictureLooksTheSame()
{
    QFETCH(QSize, source);
    QFETCH(QSize, label);

    // Neighbouring pixels differ in colour, so a shift or a second scaling shows up. At x 10, y 3
    // the colour is (70, 15, 9) with alpha 141. Alpha runs from 128 to 255, so the blending with
    // the background is compared as well.
    QImage pattern(source, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            pattern.setPixelColor(x, y, QColor((x * 7) % 256, (y * 5) % 256, (x ^ y) % 256, 128 + (x + y) % 128));
    const QPixmap picture = introPictureForLabel(QPixmap::fromImage(pattern), label);
    QCOMPARE(picture.devicePixelRatio(), 2.0);

    // Draws the picture through a real label of the given size, on a solid background, and returns
    // the pixels that come out.
    auto shown = [&label](const QPixmap &pixmap) {
        QLabel view;
        view.setAlignment(Qt::AlignCenter);
        view.setStyleSheet(QStringLiteral("background:rgb(20,30,40);"));
        view.resize(label);
        view.setPixmap(pixmap);
        return view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    // An unshown label is enough to learn the ratio at which labels are drawn here.
    QLabel probe;
    const qreal ratio = probe.devicePixelRatioF();
    const QPixmap forScreen = introPictureForScreen(picture, ratio);
    QCOMPARE(forScreen.devicePixelRatio(), ratio);
    // Both have to take up the same room on screen: 600 by 300 pixels at ratio 2 and 300 by 150 at
    // ratio 1 are each 300 by 150 in the label.
    QCOMPARE(forScreen.size() / ratio, picture.size() / 2.0);
    QCOMPARE(shown(forScreen), shown(picture));
    // A missing picture stays a null one, which leaves the label empty.
    QVERIFY(introPictureForScreen(QPixmap(), ratio).isNull());
}

void TestChrome::introductionEndsOnce()
{
    SoftNewVersionIntroWindow intro;
    intro.show();
    QSignalSpy ended(&intro, &SoftNewVersionIntroWindow::firstLogin);
    QTest::mouseClick(intro.findChild<QPushButton *>(QStringLiteral("button_next")), Qt::LeftButton);
    // Pressed on page 2, so this is the way out before the last page. It has to close the window
    // and report the end exactly once.
    QTest::mouseClick(intro.findChild<QPushButton *>(QStringLiteral("button_confirm")), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!intro.isVisible());
}

// The constructor has already filled the labels, so calling the set-up again shows whether it
// replaces the texts or adds to them.
void TestChrome::aboutShowsVersionOnce()
{
    VersionsWindow about;
    auto *version = about.findChild<QLabel *>(QStringLiteral("label_version"));
    auto *site = about.findChild<QLabel *>(QStringLiteral("label_lanxifang"));
    // The first comparison ties the label to the program's constant, the second pins the number
    // itself, so changing the version means changing this test too.
    QCOMPARE(version->text(), QStringLiteral("版本号：") + programVersion);
    QCOMPARE(version->text(), QStringLiteral("版本号：9.8.000000"));
    const QString link = site->text();
    about.setupPlatformUi();
    QCOMPARE(version->text(), QStringLiteral("版本号：9.8.000000"));
    QCOMPARE(site->text(), link);
    QCOMPARE(site->text().count(QStringLiteral("<a ")), 1);
    QVERIFY(site->text().startsWith(QStringLiteral("官方地址：")));
}

void TestChrome::aboutLinkGoesToMainWindow()
{
    VersionsWindow about;
    about.show();
    QSignalSpy clicked(&about, &VersionsWindow::urlClicked);
    auto *site = about.findChild<QLabel *>(QStringLiteral("label_lanxifang"));
    // Emitted directly, as a click on the link would do. The about window passes the address on as
    // a QUrl and stays open. The .invalid ending is reserved and never resolves.
    emit site->linkActivated(QStringLiteral("https://example.invalid/site"));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toUrl(), QUrl(QStringLiteral("https://example.invalid/site")));
    QVERIFY(about.isVisible());
}

void TestChrome::quitPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("tickerShown");
    QTest::newRow("close dialog choice 3") << "choice 3" << true;
    QTest::newRow("tray menu quit") << "tray quit" << false;
    QTest::newRow("programmatic close") << "close" << true;
}

// Each way out runs the one quit routine: the ticker state is stored, the popup thread ends,
// the tray icon goes, and the event loop is left once with 0 — even when asked twice.
void TestChrome::quitPaths()
{
    QFETCH(QString, path);
    QFETCH(bool, tickerShown);
    resetState(true);
    MainWindow &w = *mainWindow;
    // An earlier row has left this set, and a window that is already quitting ignores a further
    // request.
    w.quitting = false;
    // Shown first, so that its absence at the end is the work of the quit.
    w.trayIcon->show();
    exitCodes.clear();
    // The opposite of what is expected is stored first. With the ticker shown, "0" is written here
    // and "1" must be read at the end, which proves that the quit stored it.
    Settings::shared().setTickerShownAtQuit(tickerShown ? QStringLiteral("0") : QStringLiteral("1"));
    w.toolBarShown = tickerShown;
    QTRY_VERIFY(w.popupThread->isRunning());

    if (path == QLatin1String("choice 3")) {
        // Opens the close dialog as a user would; the clicks then go to the window's own dialog,
        // whose third choice is connected to the quit.
        w.onBtnCloseClicked();
        auto *dialog = w.closeVerifyWindow();
        clickOption(dialog->findChild<QRadioButton *>(QStringLiteral("radioButton_3")));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("button_confirm")), Qt::LeftButton);
    } else if (path == QLatin1String("tray quit")) {
        w.actionQuit->trigger();
    } else {
        // close() returns true only if the window accepted the close event.
        QVERIFY(w.close());
    }
    // The second request, on every path. If it ran the routine again, the list below would hold
    // two codes instead of one.
    w.actionQuit->trigger();

    QCOMPARE(exitCodes, QList<int>{0});
    QVERIFY(w.quitting);
    QVERIFY(!w.popupThread->isRunning());
    QVERIFY(!w.trayIcon->isVisible());
    QCOMPARE(Settings::shared().tickerShownAtQuit(), tickerShown ? QStringLiteral("1") : QStringLiteral("0"));
    // A signal of the update check after the quit starts nothing.
    w.onListenThreadNeedRun();
    QVERIFY(!w.listenThread->isRunning());
}

// The class has Q_OBJECT in a .cpp file, so the moc output has to be included below it; without
// that its slots and meta-object would be missing at link time.
QTEST_MAIN(TestChrome)
#include "tst_chrome.moc"
