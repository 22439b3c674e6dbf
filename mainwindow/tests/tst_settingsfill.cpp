// The settings window opened from the main window's settings button, on a real X server: it
// shows the stored choices, keeps unsaved edits while it is open, and warns when the stored zone
// does not match the machine's clock. The test runs with TZ=Asia/Kathmandu (UTC+5:45) and a
// live category mask without economic signals.
#include "MainProgramValues.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "Globals.h"
#include "MainWindow.h"
#include "Settings.h"
#include "SettingsSlots.h"
#include "StandinService.h"
#include "TopLevelWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

// Drives the settings window through a real click on the main window's button and compares its
// controls with values planted beforehand. One main window and one settings window serve all
// tests, so each test writes what it needs into the global settings list or the settings store,
// opens the window, and reads the controls back. The hide after every test or data row makes the
// next click fill the window afresh rather than raise it. Expected results sit in the data
// functions, one stored value varied per row against a common set of defaults.
class TestSettingsFill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this after each data row as well as after each plain test, so every row starts
    // from a hidden window.
    void cleanup();
    void fillsStoredChoices_data();
    void fillsStoredChoices();
    void zoneWarning_data();
    void zoneWarning();
    void openWindowIsOnlyRaised();
    void screenshot();

private:
    void openFromSettingsButton();
    // Finds a control by object name inside the settings window. The class and the name must both
    // match, because findChild returns null otherwise and the callers use the result at once.
    template <typename T>
    T *control(const char *name) const
    {
        return settingsWindow->findChild<T *>(QLatin1String(name));
    }

    // Declared before the main window, so the service is destroyed after it even when
    // cleanupTestCase did not run.
    StandinService standin;
    std::unique_ptr<MainWindow> mainWindow;
    // Found among the top-level widgets in initTestCase and not owned here; the tests never delete
    // it.
    CustomSetFuncOrderFormWindow *settingsWindow = nullptr;
};

namespace {

// Slots of the shared settings list that the window shows, in the order of the table's column.
const Configuration::Slot shownSlots[] = {
    Configuration::SlotPopupPosition, Configuration::SlotPopupTimeout, Configuration::SlotSound,
    Configuration::SlotPopupMask,     Configuration::SlotTickerAtStart, Configuration::SlotSplitAtStart,
    Configuration::SlotFilterBar,     Configuration::SlotSplitMode};

// The order is not the order of the mask bits: economic signals are second here but have bit 4 in
// the mask. Rows therefore name the boxes they expect instead of computing them from an index.
const char *const popupBoxes[] = {"checkBox_lanxifang", "checkBox_jingjixinhao", "checkBox_waihui",
                                  "checkBox_guijinshu", "checkBox_shiyou",       "checkBox_tong",
                                  "checkBox_hongguanjingji", "checkBox_zhaiquan", "checkBox_quanqiugushi"};

} // namespace

void TestSettingsFill::initTestCase()
{
    // The service has to be running before its values are handed to the program and before the
    // main window starts loading its pages.
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    // Every category on the live feed except economic signals (bit 4); a current version keeps it.
    writeSettings(QString(), QStringLiteral("customMenu"), {QStringLiteral("value")}, {QStringLiteral("1ef")});
    writeSettings(QString(), QStringLiteral("version"), {QStringLiteral("value")}, {programVersion});
    mainWindow = std::make_unique<MainWindow>();
    // The settings window is built once the live page has loaded (it asks for the expert lists).
    QTRY_VERIFY_WITH_TIMEOUT((settingsWindow = topLevelWidgetOf<CustomSetFuncOrderFormWindow>()), 20000);
    // The window must start hidden, because only the opening of a hidden window fills it.
    QVERIFY(!settingsWindow->isVisible());
}

void TestSettingsFill::cleanupTestCase()
{
    // The main window goes first, so it never outlives the service its pages come from.
    mainWindow.reset();
    standin.stop();
}

void TestSettingsFill::cleanup()
{
    // A hidden window is filled again at the next opening.
    settingsWindow->hide();
}

void TestSettingsFill::openFromSettingsButton()
{
    // The click is delivered synchronously, which is why callers can check the window on the very
    // next line without waiting.
    QTest::mouseClick(mainWindow->findChild<QPushButton *>(QStringLiteral("button3_gongnengdingzhi")), Qt::LeftButton);
}

void TestSettingsFill::fillsStoredChoices_data()
{
    QTest::addColumn<QStringList>("stored"); // popup, time, sound, categories, ticker, split at start, bar, split side
    QTest::addColumn<QStringList>("radios"); // checked
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QStringList>("boxes"); // checked popup-category boxes
    QTest::addColumn<bool>("popupControls"); // time list and category boxes enabled

    const QStringList all(std::begin(popupBoxes), std::end(popupBoxes));
    // One checked radio button for each of the five choices. The check covers every radio button
    // in the window, so a new group there needs its checked button added here.
    const QStringList usual{"radioButton_rightPopup", "radioButton_autoToolbar", "radioButton_manualSplit",
                            "radioButton_filterBar_manual", "radioButton_rightSplit"};
    // Replaces part of an object name, so "rightPopup" to "noPopup" gives radioButton_noPopup. The
    // fragment must be long enough to hit one entry: "right" alone would change both the popup and
    // the split side.
    const auto with = [&](const QString &from, const QString &to) {
        QStringList radios = usual;
        radios.replaceInStrings(from, to);
        return radios;
    };
    // Gives the default values with one replaced. The index counts positions in shownSlots, not
    // values of Configuration::Slot.
    const auto stored = [](int slotIndex, const QString &value) {
        QStringList values{"2", "10", "0", "0xffffff", "1", "0", "0", "2"};
        values[slotIndex] = value;
        return values;
    };

    // The mask 0xffffff checks all nine boxes, economic signals included, although that box stays
    // disabled because the live mask lacks it.
    QTest::newRow("first-start values") << stored(0, "2") << usual << "10秒" << "News" << all << true;
    QTest::newRow("sound 3 is none") << stored(2, "3") << usual << "10秒" << "无" << all << true;
    QTest::newRow("sound x falls back to Band") << stored(2, "x") << usual << "10秒" << "Band" << all << true;
    QTest::newRow("time 7 falls back to 10 s") << stored(1, "7") << usual << "10秒" << "News" << all << true;
    QTest::newRow("time 0 stays") << stored(1, "0") << usual << "一直停留" << "News" << all << true;
    QTest::newRow("time 60") << stored(1, "60") << usual << "1分钟" << "News" << all << true;
    // Turning popups off only disables the time list and the boxes; they still show the stored
    // time and categories.
    QTest::newRow("popup 0: none, controls off") << stored(0, "0") << with("rightPopup", "noPopup") << "10秒" << "News"
                                                 << all << false;
    QTest::newRow("popup 1: bottom left") << stored(0, "1") << with("rightPopup", "leftPopup") << "10秒" << "News"
                                          << all << true;
    QTest::newRow("popup empty: bottom right") << stored(0, "") << usual << "10秒" << "News" << all << true;
    // 0x21 is binary 100001, so bits 0 and 5 are set and two boxes are checked.
    QTest::newRow("categories Talvero and Agriculture") << stored(3, "0x21") << usual << "10秒" << "News"
                                                        << QStringList{"checkBox_lanxifang", "checkBox_tong"} << true;
    // The value is read as hexadecimal even without 0x: 10 is then 16, which is bit 4, economic
    // signals. Read as decimal it would set bits 1 and 3 instead.
    QTest::newRow("categories ES without prefix") << stored(3, "10") << usual << "10秒" << "News"
                                                  << QStringList{"checkBox_jingjixinhao"} << true;
    QTest::newRow("categories not a number") << stored(3, "0xzz") << usual << "10秒" << "News" << QStringList() << true;
    QTest::newRow("ticker manual") << stored(4, "0") << with("autoToolbar", "manualToolbar") << "10秒" << "News" << all
                                   << true;
    QTest::newRow("split at start") << stored(5, "1") << with("manualSplit", "autoSplit") << "10秒" << "News" << all
                                    << true;
    QTest::newRow("split at start only for 1") << stored(5, "2") << usual << "10秒" << "News" << all << true;
    QTest::newRow("filter bar automatic") << stored(6, "1") << with("filterBar_manual", "filterBar_auto") << "10秒"
                                          << "News" << all << true;
    QTest::newRow("split 1: left") << stored(7, "1") << with("rightSplit", "leftSplit") << "10秒" << "News" << all << true;
    QTest::newRow("split 3: none") << stored(7, "3") << with("rightSplit", "noSplit") << "10秒" << "News" << all << true;
    QTest::newRow("split x: right") << stored(7, "x") << usual << "10秒" << "News" << all << true;
}

void TestSettingsFill::fillsStoredChoices()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, radios);
    QFETCH(QString, time);
    QFETCH(QString, sound);
    QFETCH(QStringList, boxes);
    QFETCH(bool, popupControls);

    // Start every control away from what the row expects, so each one must be set by the fill.
    for (QRadioButton *radio : settingsWindow->findChildren<QRadioButton *>()) {
        if (radios.contains(radio->objectName()))
            continue;
        // A checked button of an exclusive group can't be unchecked directly, so checking one of
        // its neighbours is what clears the expected button.
        radio->setChecked(true);
    }
    auto *timeList = control<QComboBox>("comboBox_time");
    auto *soundList = control<QComboBox>("comboBox_sound");
    // Picks row 0 unless that is the expected one, and then row 1, so the list can't pass by
    // already standing on the right entry.
    timeList->setCurrentIndex(timeList->findText(time) == 0 ? 1 : 0);
    soundList->setCurrentIndex(soundList->findText(sound) == 0 ? 1 : 0);
    for (const char *name : popupBoxes)
        control<QCheckBox>(name)->setChecked(!boxes.contains(QLatin1String(name)));
    // Rows that expect enabled controls start from state 0 and the others from 2, so the enabled
    // state too has to be changed by the fill.
    settingsWindow->onPopupStateChanged(popupControls ? 0 : 2);

    // The list has to be complete before the click, since the fill reads it at that moment. Each
    // row supplies one value for each entry of shownSlots.
    for (int i = 0; i < stored.size(); ++i)
        funcOrderSettings[shownSlots[i]] = stored.at(i);
    openFromSettingsButton();
    QVERIFY(settingsWindow->isVisible());

    for (QRadioButton *radio : settingsWindow->findChildren<QRadioButton *>())
        QVERIFY2(radio->isChecked() == radios.contains(radio->objectName()), qPrintable(radio->objectName()));
    QCOMPARE(timeList->currentText(), time);
    QCOMPARE(soundList->currentText(), sound);
    QCOMPARE(timeList->isEnabled(), popupControls);
    for (const char *name : popupBoxes) {
        auto *box = control<QCheckBox>(name);
        QVERIFY2(box->isChecked() == boxes.contains(QLatin1String(name)), name);
        // The live mask 1ef has bit 4 clear, so the economic signals box must stay disabled
        // whatever the popup choice, while its check mark still follows the stored mask.
        const bool onLiveFeed = QLatin1String(name) != QLatin1String("checkBox_jingjixinhao");
        QVERIFY2(box->isEnabled() == (popupControls && onLiveFeed), name);
    }
}

void TestSettingsFill::zoneWarning_data()
{
    QTest::addColumn<QString>("zoneIndex"); // as stored
    QTest::addColumn<QString>("dstIndex");
    QTest::addColumn<int>("zoneRow"); // shown
    QTest::addColumn<int>("dstRow");
    QTest::addColumn<bool>("warning");

    QTest::newRow("UTC+5:45, the machine's") << "23" << "0" << 23 << 0 << false;
    QTest::newRow("UTC+5:30, one row off") << "22" << "0" << 22 << 0 << true;
    QTest::newRow("daylight the machine has not") << "23" << "1" << 23 << 1 << true;
    QTest::newRow("UTC+8") << "27" << "0" << 27 << 0 << true;
    QTest::newRow("zone not a number: row 0") << "abc" << "0" << 0 << 0 << true;
    QTest::newRow("zone 40 shows row 27") << "40" << "0" << 27 << 0 << true;
    QTest::newRow("zone -3 shows row 27") << "-3" << "0" << 27 << 0 << true;
    // The warning follows the rows shown, not the stored text: 7 falls back to row 0, which
    // together with zone row 23 matches the machine, so no warning appears.
    QTest::newRow("daylight 7 shows row 0") << "23" << "7" << 23 << 0 << false;
}

void TestSettingsFill::zoneWarning()
{
    QFETCH(QString, zoneIndex);
    QFETCH(QString, dstIndex);
    QFETCH(int, zoneRow);
    QFETCH(int, dstRow);
    QFETCH(bool, warning);
    const QStringList keys{QStringLiteral("timeZone_index"), QStringLiteral("dst_index")};
    writeSettings(QString(), QStringLiteral("general_language"), keys, {zoneIndex, dstIndex});

    openFromSettingsButton();
    // The warning is on the time-zone page.
    QTest::mouseClick(control<QAbstractButton>("button_navigator_timeZone"), Qt::LeftButton);
    QCOMPARE(control<QComboBox>("comboBox_timeZone")->currentIndex(), zoneRow);
    QCOMPARE(control<QComboBox>("comboBox_dst")->currentIndex(), dstRow);
    // isVisible is true only if all parents are visible too, so without the switch to the
    // time-zone page the rows that expect a warning would fail.
    QCOMPARE(control<QLabel>("label_timeZoneWarning")->isVisible(), warning);
    // What an editor left in the store stays there until the user saves.
    QCOMPARE(readSettings(QString(), QStringLiteral("general_language"), keys), (QStringList{zoneIndex, dstIndex}));
}

void TestSettingsFill::openWindowIsOnlyRaised()
{
    // The list is global and keeps what earlier tests left in it, so both slots are set here.
    funcOrderSettings[Configuration::SlotPopupTimeout] = QStringLiteral("10");
    funcOrderSettings[Configuration::SlotPopupPosition] = QStringLiteral("2");
    openFromSettingsButton();
    QVERIFY(settingsWindow->isVisible());
    auto *timeList = control<QComboBox>("comboBox_time");
    QCOMPARE(timeList->currentText(), QStringLiteral("10秒"));

    // The user edits without saving; the list changes behind the open window.
    timeList->setCurrentIndex(4);
    control<QRadioButton>("radioButton_noPopup")->setChecked(true);
    // 5 differs from the first value, 10, and from the edit, one minute, so the text shown later
    // tells apart a kept edit, a refill and a stale value.
    funcOrderSettings[Configuration::SlotPopupTimeout] = QStringLiteral("5");
    openFromSettingsButton();
    QVERIFY(settingsWindow->isVisible());
    QCOMPARE(timeList->currentText(), QStringLiteral("1分钟"));
    QVERIFY(control<QRadioButton>("radioButton_noPopup")->isChecked());

    // Closed without saving and opened again: the stored choices come back.
    settingsWindow->hide();
    openFromSettingsButton();
    QCOMPARE(timeList->currentText(), QStringLiteral("5秒"));
    // The popup slot held 2 all along, so the return to bottom right shows that the unsaved choice
    // of no popup was dropped.
    QVERIFY(control<QRadioButton>("radioButton_rightPopup")->isChecked());
}

void TestSettingsFill::screenshot()
{
    // Mostly differs from the defaults. 0x1a7 is binary 110100111: bits 0, 1, 2, 5, 7 and 8 are
    // set, so the picture has both checked and unchecked categories.
    const QStringList stored{"1", "30", "2", "0x1a7", "1", "0", "1", "1"};
    for (int i = 0; i < stored.size(); ++i)
        funcOrderSettings[shownSlots[i]] = stored.at(i);
    // Row 27 is UTC+8, which does not match the test's clock.
    writeSettings(QString(), QStringLiteral("general_language"), {"timeZone_index", "dst_index"}, {"27", "0"});
    openFromSettingsButton();
    QVERIFY(QTest::qWaitForWindowExposed(settingsWindow));
    // Runs the event loop a little longer so that pending layout and painting finish before the
    // grab.
    QTest::qWait(200);
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    // Saving an image does not create missing folders, so the path is made first.
    QDir().mkpath(folder);
    QVERIFY(settingsWindow->grab().save(folder + QStringLiteral("/settings_window_filled.png")));
    qInfo("screenshot in %s", qPrintable(folder));
}

QTEST_MAIN(TestSettingsFill)
#include "tst_settingsfill.moc"
