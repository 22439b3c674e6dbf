// The settings window driven as a user would: choices set on its pages, saved with its save
// button, and read back from the settings store, the shared settings list and the signals the
// main window receives. The machine's clock and zone are injected.
#include "CustomSetFuncOrderFormWindow.h"
#include "Globals.h"
#include "Settings.h"
#include "SettingsSlots.h"
#include "SubscribeWidget.h"
#include "VariousLanguageAreas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTranslator>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

// Drives a real settings window through its named controls and checks what a save leaves in
// QSettings, in the shared list funcOrderSettings and in the signals sent. Before each test, init
// clears the store, resets the shared list and builds a new window with an injected clock and
// sound player; cleanup destroys it. Tests show a page first and then save, because a save handles
// only the page that is shown. Spies are set up between filling the controls and clicking, so they
// count only what the click causes. Later tests cover page sizes, confirmation texts, translated
// texts and the area column, partly by reading the window's own members.
class TestSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void saveBasicPage_data();
    void saveBasicPage();
    void saveTimeZonePage_data();
    void saveTimeZonePage();
    void saveSubscriptionPage();
    void autoMatch_data();
    void autoMatch();
    void warningAndClock_data();
    void warningAndClock();
    void badStoredValues_data();
    void badStoredValues();
    void listWithoutSelection();
    void clockTicksOnlyWhileShown();
    void retranslateFormKeepsChoices();
    void wheelOverLists_data();
    void wheelOverLists();
    void pageSizes_data();
    void pageSizes();
    void soundPreview_data();
    void soundPreview();
    void confirmationStaysAfterLastSave();
    void confirmationFollowsTheSaveResult();
    void closeAndCancelSaveNothing_data();
    void closeAndCancelSaveNothing();
    void popupControlsFollowNoPopup();
    void areaColumn_data();
    void areaColumn();
    void titleBarDragsWindow();
    void textsFit_data();
    void textsFit();
    void screenshots_data();
    void screenshots();
    void expertScrollBarWhole_data();
    void expertScrollBarWhole();

private:
    void switchLanguage(const QString &language);
    // Searches the whole tree below the window by object name and type. A missing control ends the
    // program instead of returning null, so callers use the result unchecked. A control renamed in
    // the form has to be renamed here too.
    template <typename T>
    T *control(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void clickSave() { QTest::mouseClick(control<QPushButton>("button_confirm"), Qt::LeftButton); }
    // Opens the store anew for each read. A key that was not written also reads as an empty text,
    // so tests that need the difference ask isStored.
    static QString stored(const QString &key)
    {
        return QSettings(QStringLiteral("ULQ"), QStringLiteral("ULQ")).value(key).toString();
    }
    static bool isStored(const QString &key) { return QSettings(QStringLiteral("ULQ"), QStringLiteral("ULQ")).contains(key); }

    std::unique_ptr<CustomSetFuncOrderFormWindow> window;
    // The clock handed to the window reads this member at each call, so a test can change the
    // offsets after init and the window works with them from then on.
    TimeZones::MachineTime machine;
    // Resources the window asked to play, in order. They are recorded here instead of being heard.
    QStringList playedSounds;
    // Empty unless a test installs a translation. Qt does not take ownership of an installed
    // translator, so it is kept here until cleanup has removed it.
    std::unique_ptr<QTranslator> translator;
};

namespace {

// Seconds, the unit of the machine's offsets: 5 * hour + 45 * 60 is 20,700 for UTC+5:45.
constexpr int hour = 3600;

// Serves only to tick all nine boxes. The order is not that of the mask bits: checkBox_tong is
// sixth here but stands for the lowest bit.
const char *const categoryBoxes[] = {"checkBox_lanxifang", "checkBox_jingjixinhao", "checkBox_waihui",
                                     "checkBox_guijinshu", "checkBox_shiyou",       "checkBox_tong",
                                     "checkBox_hongguanjingji", "checkBox_zhaiquan", "checkBox_quanqiugushi"};

// The shared list as the configuration load leaves it on a first start.
QStringList firstStartList()
{
    // Entries are addressed by position through the Slot constants, for example [3] for the popup
    // mask, so their order and number matter.
    return {"2", "10", "0", "0xffffff", "", "lanxifang", "1", "0", "0", "2", "0xffffff"};
}

} // namespace

// Runs once before the first init, so every window the tests build takes this font; text widths
// measured later depend on it.
void TestSettingsWindow::initTestCase()
{
    // The desktop's default font on X (this platform plugin's is larger).
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
}

void TestSettingsWindow::init()
{
    // The store and the shared list are reset before the window is built, so that nothing from the
    // test before can reach it.
    QSettings(QStringLiteral("ULQ"), QStringLiteral("ULQ")).clear();
    funcOrderSettings = firstStartList();
    machine = TimeZones::MachineTime();
    // A fixed moment makes the clock texts predictable: 06:09:30 UTC at the default offset of
    // eight hours shows as 14:09:30.
    machine.utc = QDateTime(QDate(2024, 1, 15), QTime(6, 9, 30), Qt::UTC);
    machine.standardOffsetSeconds = 8 * hour;
    playedSounds.clear();
    window = std::make_unique<CustomSetFuncOrderFormWindow>();
    // The lambda returns the current value of the member and not a copy taken now, which lets
    // tests set the offsets later.
    window->setMachineClock([this] { return machine; });
    window->setSoundPlayer([this](const QString &resource) { playedSounds << resource; });
    CustomSetFuncOrderFormWindow::Timings timings;
    // A short tick keeps the tests quick: a wait of 100 ms spans about five ticks, enough to see
    // whether the clock is running.
    timings.clockTick = 20;
    window->setTimings(timings);
}

void TestSettingsWindow::cleanup()
{
    // The window goes first. Removing a translator sends a language change to the widgets that
    // still exist, and this one should not get it during the clean-up.
    window.reset();
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

void TestSettingsWindow::saveBasicPage_data()
{
    QTest::addColumn<QString>("maskBefore"); // slot [3] before the save
    QTest::addColumn<QStringList>("checked"); // radio buttons and category boxes the user checks
    QTest::addColumn<int>("timeRow");
    QTest::addColumn<int>("soundRow");
    // Expected: popup, second, sound, isOn, popupNewsFeed, toolBarWindowIsAuto, splitIsAuto,
    // filterBar, split ("" = not written).
    QTest::addColumn<QStringList>("expected");

    // Copied into a QStringList so that it can be appended to a row's list of buttons with +.
    const QStringList allBoxes(std::begin(categoryBoxes), std::end(categoryBoxes));
    const QStringList usual{"radioButton_rightPopup", "radioButton_autoToolbar", "radioButton_manualSplit",
                            "radioButton_filterBar_manual", "radioButton_rightSplit"};

    // The nine boxes own the low nine bits, 0x1ff. The other bits come from the stored mask, and
    // the result is written in hexadecimal without "0x".
    QTest::newRow("all nine boxes, mask 0xffffff") << "0xffffff" << usual + allBoxes << 1 << 0
                                                   << QStringList{"2", "10", "0", "1", "ffffff", "1", "0", "0", "2"};
    // 0xffffff with the nine bits cleared is fffe00: a save must not lose the bits that have no
    // box.
    QTest::newRow("no box keeps the other bits") << "0xffffff" << usual << 1 << 0
                                                 << QStringList{"2", "10", "0", "1", "fffe00", "1", "0", "0", "2"};
    // These two boxes add 0x180 to fffe00, which gives ffff80.
    QTest::newRow("bond and stock") << "0xffffff"
                                    << usual + QStringList{"checkBox_zhaiquan", "checkBox_quanqiugushi"} << 1 << 0
                                    << QStringList{"2", "10", "0", "1", "ffff80", "1", "0", "0", "2"};
    // A mask that cannot be read counts as 0, so only the ticked bits 1ff remain.
    QTest::newRow("mask zz: the nine bits only") << "zz" << usual + allBoxes << 1 << 0
                                                 << QStringList{"2", "10", "0", "1", "1ff", "1", "0", "0", "2"};
    // The rows of the time list stand for 5, 10, 20, 30 and 60 seconds, and the last row, 5, for
    // 0: the popup stays.
    QTest::newRow("stays: 0 seconds") << "0xffffff" << usual + allBoxes << 5 << 0
                                      << QStringList{"2", "0", "0", "1", "ffffff", "1", "0", "0", "2"};
    QTest::newRow("one minute: 60") << "0xffffff" << usual + allBoxes << 4 << 0
                                    << QStringList{"2", "60", "0", "1", "ffffff", "1", "0", "0", "2"};
    QTest::newRow("no sound: 3") << "0xffffff" << usual + allBoxes << 1 << 3
                                 << QStringList{"2", "10", "3", "1", "ffffff", "1", "0", "0", "2"};
    // Turning popups off sets popup and isOn to 0, but time (row 0: 5), sound and mask are stored
    // from their controls all the same. The single box checkBox_tong is bit 0, so fffe00 becomes
    // fffe01.
    QTest::newRow("no popup still stores time, sound and mask")
        << "0xffffff"
        << QStringList{"radioButton_noPopup", "radioButton_manualToolbar", "radioButton_autoSplit",
                       "radioButton_filterBar_auto", "radioButton_leftSplit", "checkBox_tong"}
        << 0 << 2 << QStringList{"0", "5", "2", "0", "fffe01", "0", "1", "1", "1"};
    // The mask also reads without "0x". No box is ticked, so 1ff loses its nine bits and 0 is
    // stored. Having no split is stored as 3.
    QTest::newRow("bottom left, no split") << "1ff" << QStringList{"radioButton_leftPopup", "radioButton_noSplit"}
                                           << 3 << 1 << QStringList{"1", "30", "1", "1", "0", "0", "0", "0", "3"};
    // With no split button checked the split has no value at all: the key is not written and the
    // slot keeps its old content, which is what the empty expectation stands for.
    QTest::newRow("no split button checked: no split") << "0xffffff" << QStringList{"radioButton_rightPopup"} << 2 << 1
                                                       << QStringList{"2", "20", "1", "1", "fffe00", "0", "0", "0", ""};
}

void TestSettingsWindow::saveBasicPage()
{
    QFETCH(QString, maskBefore);
    QFETCH(QStringList, checked);
    QFETCH(int, timeRow);
    QFETCH(int, soundRow);
    QFETCH(QStringList, expected);

    funcOrderSettings[Configuration::SlotPopupMask] = maskBefore;
    // A marker that no save writes, so an unchanged slot can be told from one written again with
    // the same value.
    funcOrderSettings[Configuration::SlotSplitMode] = QStringLiteral("untouched");
    // The page has to be shown before the click, since the save stores the page on view.
    window->onWidgetBaseNeedShow();
    // Radio buttons of a group exclude each other, so checking one is enough to clear the one set
    // before.
    for (const QString &name : checked)
        control<QAbstractButton>(qPrintable(name))->setChecked(true);
    control<QComboBox>("comboBox_time")->setCurrentIndex(timeRow);
    control<QComboBox>("comboBox_sound")->setCurrentIndex(soundRow);

    // Created after the controls are set, so signals sent while filling the page are not counted.
    QSignalSpy position(window.get(), &CustomSetFuncOrderFormWindow::sendPopupPositionChanged);
    QSignalSpy popupsOn(window.get(), &CustomSetFuncOrderFormWindow::sendPopupStateSettingChange);
    QSignalSpy toolbar(window.get(), &CustomSetFuncOrderFormWindow::sendAutoToolbarChanged);
    QSignalSpy timeZone(window.get(), &CustomSetFuncOrderFormWindow::sendTimeZoneChanged);
    QSignalSpy subscriptions(window.get(), &CustomSetFuncOrderFormWindow::sendSubscribeHasChanged);
    clickSave();

    // Same order as the expected column; the slots below follow it too. A new setting needs its
    // entry at the same position in all three.
    const QStringList keys{"funcorder_part1/popup",      "funcorder_part1/second",
                           "funcorder_part1/sound",      "funcorder_part1/isOn",
                           "funcorder_part2/popupNewsFeed", "funcorder_part1/toolBarWindowIsAuto",
                           "funcorder_part1/splitIsAuto", "funcorder_part1/filterBar",
                           "funcorder_part1/split"};
    for (int i = 0; i < keys.size(); ++i) {
        if (expected.at(i).isEmpty())
            QVERIFY2(!isStored(keys.at(i)), qPrintable(keys.at(i)));
        else
            QCOMPARE(stored(keys.at(i)), expected.at(i));
    }
    // Saving this page must leave the time-zone settings alone.
    QVERIFY(!isStored(QStringLiteral("general_language/timeZone_index")));

    using namespace Configuration;
    // Partner of keys by position. SlotUnused stands at the place of isOn, which is checked in the
    // store but not in the shared list.
    const Slot listSlots[] = {SlotPopupPosition, SlotPopupTimeout, SlotSound, SlotUnused, SlotPopupMask,
                          SlotTickerAtStart, SlotSplitAtStart, SlotFilterBar,  SlotSplitMode};
    for (int i = 0; i < keys.size(); ++i) {
        if (listSlots[i] == SlotUnused)
            continue;
        // An empty expectation means the slot still holds the marker set before the save.
        const QString slotValue = expected.at(i).isEmpty() ? QStringLiteral("untouched") : expected.at(i);
        QCOMPARE(funcOrderSettings.at(listSlots[i]), slotValue);
    }

    // Each signal must come exactly once per save. Popup position, popup state and toolbar are
    // compared with entries 0, 3 and 5 of the expected list.
    QCOMPARE(position.size(), 1);
    QCOMPARE(position.at(0).at(0).toString(), expected.at(0));
    QCOMPARE(popupsOn.size(), 1);
    QCOMPARE(popupsOn.at(0).at(0).toBool(), expected.at(3) == QLatin1String("1"));
    QCOMPARE(toolbar.size(), 1);
    QCOMPARE(toolbar.at(0).at(0).toBool(), expected.at(5) == QLatin1String("1"));
    QCOMPARE(timeZone.size(), 0);
    QCOMPARE(subscriptions.size(), 0);
    // A save confirms on the page and leaves the window open.
    QVERIFY(control<QLabel>("label_success")->isVisible());
    QCOMPARE(window->currentPage, 1);
    QVERIFY(window->isVisible());
}

void TestSettingsWindow::saveTimeZonePage_data()
{
    QTest::addColumn<int>("zoneRow");
    QTest::addColumn<int>("dstRow");
    QTest::addColumn<QStringList>("announced");

    // The announced value is the chosen offset, daylight hour included, less the eight hours of
    // the starting state. Kathmandu gives 5.75 - 8 = -2.25, London with daylight saving 0 + 1 - 8
    // = -7.
    QTest::newRow("Kathmandu") << 23 << 0 << QStringList{"-2.25"};
    QTest::newRow("London with daylight saving") << 14 << 1 << QStringList{"-7"};
    QTest::newRow("Beijing with daylight saving") << 27 << 1 << QStringList{"1"};
    // Row 27 without daylight saving is what was saved before, so the save writes it but sends no
    // signal.
    QTest::newRow("unchanged: stored, not announced") << 27 << 0 << QStringList();
}

void TestSettingsWindow::saveTimeZonePage()
{
    QFETCH(int, zoneRow);
    QFETCH(int, dstRow);
    QFETCH(QStringList, announced);

    // Sets the baseline the save compares with, so a row counts as changed only if it differs from
    // 27 and 0.
    window->setSavedTimeZone(27, 0);
    window->onWidgetTimeZoneNeedShow();
    control<QComboBox>("comboBox_timeZone")->setCurrentIndex(zoneRow);
    control<QComboBox>("comboBox_dst")->setCurrentIndex(dstRow);
    QSignalSpy timeZone(window.get(), &CustomSetFuncOrderFormWindow::sendTimeZoneChanged);
    QSignalSpy position(window.get(), &CustomSetFuncOrderFormWindow::sendPopupPositionChanged);
    clickSave();

    QStringList values;
    // Collects every signal and not just the first, so one sent twice fails the comparison as
    // well.
    for (const QList<QVariant> &signal : qAsConst(timeZone))
        values << signal.at(0).toString();
    QCOMPARE(values, announced);
    QCOMPARE(stored(QStringLiteral("general_language/timeZone_index")), QString::number(zoneRow));
    QCOMPARE(stored(QStringLiteral("general_language/dst_index")), QString::number(dstRow));
    // The window must also take over the stored choice as its new baseline; the second save below
    // relies on it.
    QCOMPARE(window->savedTimeZoneIndex, zoneRow);
    QCOMPARE(window->savedDstIndex, dstRow);
    // Nothing of the basic page may be announced or stored from here.
    QCOMPARE(position.size(), 0);
    QVERIFY(!isStored(QStringLiteral("funcorder_part1/popup")));

    // Saved once more without a change: stored again, announced no more.
    clickSave();
    // The spy still counts from before the first save, so an unchanged total means that the second
    // click sent nothing.
    QCOMPARE(timeZone.size(), announced.size());
}

void TestSettingsWindow::saveSubscriptionPage()
{
    window->onWidgetSubscribeNeedShow();
    QSignalSpy subscriptions(window.get(), &CustomSetFuncOrderFormWindow::sendSubscribeHasChanged);
    QSignalSpy position(window.get(), &CustomSetFuncOrderFormWindow::sendPopupPositionChanged);
    QSignalSpy timeZone(window.get(), &CustomSetFuncOrderFormWindow::sendTimeZoneChanged);
    // For this page a save only sends a signal; storing the subscriptions is left to whoever
    // receives it.
    clickSave();
    QCOMPARE(subscriptions.size(), 1);
    QCOMPARE(position.size(), 0);
    QCOMPARE(timeZone.size(), 0);
    // An empty store also shows that neither building the window nor showing the page wrote a
    // setting.
    QVERIFY(QSettings(QStringLiteral("ULQ"), QStringLiteral("ULQ")).allKeys().isEmpty());
    QCOMPARE(funcOrderSettings, firstStartList());
    QVERIFY(control<QLabel>("label_success")->isVisible());
    QVERIFY(!control<QWidget>("widget_subscribe")->isHidden());
    QCOMPARE(window->currentPage, 3);
}

void TestSettingsWindow::autoMatch_data()
{
    QTest::addColumn<int>("standardSeconds"); // the machine's, from UTC
    QTest::addColumn<int>("daylightSeconds");
    QTest::addColumn<int>("zoneRow");
    QTest::addColumn<int>("dstRow");
    QTest::addColumn<bool>("warning"); // after matching

    // Rows of the zone list are expected by position, from 0 for UTC-12 to 32 at the end, where 27
    // is UTC+8.
    QTest::newRow("UTC+8") << 8 * hour << 0 << 27 << 0 << false;
    QTest::newRow("UTC+5:45") << 5 * hour + 45 * 60 << 0 << 23 << 0 << false;
    QTest::newRow("UTC-12") << -12 * hour << 0 << 0 << 0 << false;
    // An offset beyond the last row takes that row, and this case is accepted without a warning.
    QTest::newRow("UTC+13, past the table") << 13 * hour << 0 << 32 << 0 << false;
    // 5:15 lies as far from 5:00 as from 5:30. The tie goes to the lower row, 21, not to 22.
    QTest::newRow("UTC+5:15, halfway: the lower row") << 5 * hour + 15 * 60 << 0 << 21 << 0 << false;
    QTest::newRow("UTC-5 with daylight saving") << -5 * hour << hour << 7 << 1 << false;
    // No daylight row fits these; the nearest existing one is chosen and the warning stays.
    QTest::newRow("daylight -1 h") << 1 * hour << -hour << 15 << 0 << true;
    // The list can add one daylight hour only, so a machine at 10 + 2 hours is matched with 10 + 1
    // and the warning has to stay.
    QTest::newRow("daylight +2 h") << 10 * hour << 2 * hour << 30 << 1 << true;
}

void TestSettingsWindow::autoMatch()
{
    QFETCH(int, standardSeconds);
    QFETCH(int, daylightSeconds);
    QFETCH(int, zoneRow);
    QFETCH(int, dstRow);
    QFETCH(bool, warning);

    machine.standardOffsetSeconds = standardSeconds;
    machine.daylightOffsetSeconds = daylightSeconds;
    window->onWidgetTimeZoneNeedShow();
    // Starts from a row that is not the expected one, so the match must really move the list; 4 is
    // the fallback in case a data row expects 3.
    control<QComboBox>("comboBox_timeZone")->setCurrentIndex(zoneRow == 3 ? 4 : 3);
    // The daylight list has the rows 0 and 1, so 1 - dstRow is the other one.
    control<QComboBox>("comboBox_dst")->setCurrentIndex(1 - dstRow);
    QSignalSpy timeZone(window.get(), &CustomSetFuncOrderFormWindow::sendTimeZoneChanged);
    QTest::mouseClick(control<QPushButton>("button_autoMatch"), Qt::LeftButton);

    QCOMPARE(control<QComboBox>("comboBox_timeZone")->currentIndex(), zoneRow);
    QCOMPARE(control<QComboBox>("comboBox_dst")->currentIndex(), dstRow);
    QCOMPARE(control<QLabel>("label_timeZoneWarning")->isVisible(), warning);
    // Nothing is saved until the user saves.
    QCOMPARE(timeZone.size(), 0);
    // Matching changes the controls only; the store stays empty until a save.
    QVERIFY(QSettings(QStringLiteral("ULQ"), QStringLiteral("ULQ")).allKeys().isEmpty());
}

void TestSettingsWindow::warningAndClock_data()
{
    QTest::addColumn<int>("standardSeconds");
    QTest::addColumn<int>("daylightSeconds");
    QTest::addColumn<int>("zoneRow");
    QTest::addColumn<int>("dstRow");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<QString>("clock"); // at 06:09:30 UTC

    // The time shown is UTC plus the chosen offset: 06:09:30 plus 8 hours. The warning depends on
    // whether the chosen total equals the machine's total.
    QTest::newRow("UTC+8, Beijing: the machine's time") << 8 * hour << 0 << 27 << 0 << false << "14:09:30";
    QTest::newRow("UTC+8, Tokyo: one hour later") << 8 * hour << 0 << 28 << 0 << true << "15:09:30";
    // Beijing with daylight saving shows the same time as Tokyo without, 15:09:30, and both are
    // one hour off the machine's.
    QTest::newRow("UTC+8, Beijing with daylight saving") << 8 * hour << 0 << 27 << 1 << true << "15:09:30";
    QTest::newRow("UTC+5:45, Kathmandu") << 5 * hour + 45 * 60 << 0 << 23 << 0 << false << "11:54:30";
    // Fifteen minutes are enough for the warning: Mumbai is at 5:30 and shows 11:39:30, the
    // machine would show 11:54:30.
    QTest::newRow("UTC+5:45, Mumbai: a neighbour") << 5 * hour + 45 * 60 << 0 << 22 << 0 << true << "11:39:30";
    // The machine's daylight hour counts towards its total, so London matches only with the
    // daylight row selected.
    QTest::newRow("London summer, London with daylight saving") << 0 << hour << 14 << 1 << false << "07:09:30";
    QTest::newRow("London summer, London without") << 0 << hour << 14 << 0 << true << "06:09:30";
    // Twelve hours back from 06:09:30 falls on the day before; the text shows the time without a
    // date.
    QTest::newRow("UTC-12: the day before") << -12 * hour << 0 << 0 << 0 << false << "18:09:30";
}

void TestSettingsWindow::warningAndClock()
{
    QFETCH(int, standardSeconds);
    QFETCH(int, daylightSeconds);
    QFETCH(int, zoneRow);
    QFETCH(int, dstRow);
    QFETCH(bool, warning);
    QFETCH(QString, clock);

    machine.standardOffsetSeconds = standardSeconds;
    machine.daylightOffsetSeconds = daylightSeconds;
    window->onWidgetTimeZoneNeedShow();
    // From other rows, so that each selection is a change and runs the rule.
    control<QComboBox>("comboBox_timeZone")->setCurrentIndex((zoneRow + 1) % 33);
    control<QComboBox>("comboBox_dst")->setCurrentIndex(1 - dstRow);
    control<QComboBox>("comboBox_timeZone")->setCurrentIndex(zoneRow);
    control<QComboBox>("comboBox_dst")->setCurrentIndex(dstRow);
    QCOMPARE(control<QLabel>("label_timeZoneWarning")->isVisible(), warning);
    // Retried, because the label may be updated only at the next clock tick. The warning above has
    // to be right at once.
    QTRY_COMPARE(control<QLabel>("label_synchronizedTime")->text(),
                 QStringLiteral("同步时间 : %1  (24h)").arg(clock));
}

void TestSettingsWindow::badStoredValues_data()
{
    QTest::addColumn<QString>("zoneIndex");
    QTest::addColumn<QString>("dstIndex");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("savedZone");
    QTest::addColumn<QString>("savedDst");
    QTest::addColumn<QString>("savedMask"); // all nine boxes ticked before the save

    // Rows outside the list fall back to 27, and a daylight row other than 0 or 1 falls back to 0.
    QTest::newRow("zone -1") << "-1" << "0" << "0xffffff" << "27" << "0" << "ffffff";
    QTest::newRow("zone 40, daylight 7") << "40" << "7" << "0xffffff" << "27" << "0" << "ffffff";
    // A text that is no number reads as 0, which is a valid row, so zone 0 is kept and does not
    // turn into 27.
    QTest::newRow("zone abc, daylight abc") << "abc" << "abc" << "0xffffff" << "0" << "0" << "ffffff";
    // The "g" makes the whole mask unreadable and it counts as 0, so nine ticked boxes give 1ff.
    // The valid zone and daylight rows beside it are kept.
    QTest::newRow("mask not hexadecimal") << "23" << "1" << "0xfg" << "23" << "1" << "1ff";
}

void TestSettingsWindow::badStoredValues()
{
    QFETCH(QString, zoneIndex);
    QFETCH(QString, dstIndex);
    QFETCH(QString, mask);
    QFETCH(QString, savedZone);
    QFETCH(QString, savedDst);
    QFETCH(QString, savedMask);

    // Opened as the main window opens it.
    funcOrderSettings[Configuration::SlotPopupMask] = mask;
    // The stored texts go through fromStored first, which is where bad values have to be replaced
    // before the controls are filled.
    window->showChoices(SettingsWindowChoices::fromStored(funcOrderSettings, zoneIndex, dstIndex));
    window->onWidgetBaseNeedShow();
    // All nine boxes are ticked, so the saved mask shows what became of the other bits.
    for (const char *name : categoryBoxes)
        control<QCheckBox>(name)->setChecked(true);
    clickSave();
    QCOMPARE(stored(QStringLiteral("funcorder_part2/popupNewsFeed")), savedMask);

    window->onWidgetTimeZoneNeedShow();
    // A running clock shows that the replaced values left both lists with a selection.
    QTRY_VERIFY(control<QLabel>("label_synchronizedTime")->text().endsWith(QLatin1String("  (24h)")));
    clickSave();
    QCOMPARE(stored(QStringLiteral("general_language/timeZone_index")), savedZone);
    QCOMPARE(stored(QStringLiteral("general_language/dst_index")), savedDst);
}

void TestSettingsWindow::listWithoutSelection()
{
    // A list left without a selection (as while its texts are replaced) is skipped by the
    // warning and the clock, and never stored or announced.
    window->setSavedTimeZone(23, 0);
    window->onWidgetTimeZoneNeedShow();
    auto *warning = control<QLabel>("label_timeZoneWarning");
    QVERIFY(warning->isVisible()); // Kathmandu on a UTC+8 machine
    auto *clock = control<QLabel>("label_synchronizedTime");
    QTRY_VERIFY(clock->text().startsWith(QStringLiteral("同步时间")));
    // Overwrites the label with a text the clock does not produce, so a tick that still wrote to
    // it would be noticed.
    clock->setText(QStringLiteral("unchanged"));

    QSignalSpy timeZone(window.get(), &CustomSetFuncOrderFormWindow::sendTimeZoneChanged);
    // Index -1 clears the selection. Changing the daylight list afterwards triggers the rule once
    // more while the zone is missing.
    control<QComboBox>("comboBox_timeZone")->setCurrentIndex(-1);
    control<QComboBox>("comboBox_dst")->setCurrentIndex(1);
    // The warning keeps its last state, since without a zone there is nothing to compare.
    QVERIFY(warning->isVisible());
    QTest::qWait(100);
    QCOMPARE(clock->text(), QStringLiteral("unchanged"));
    clickSave();
    QCOMPARE(timeZone.size(), 0);
    QVERIFY(!isStored(QStringLiteral("general_language/timeZone_index")));
    // The two lists are saved independently: the missing zone writes no key, while the daylight
    // row is stored as usual.
    QCOMPARE(stored(QStringLiteral("general_language/dst_index")), QStringLiteral("1"));
    // The baseline must not become -1, or the next save would compare against no zone.
    QCOMPARE(window->savedTimeZoneIndex, 23);
}

void TestSettingsWindow::clockTicksOnlyWhileShown()
{
    // The window lives as long as the program: hidden, its clock costs nothing; shown again, it
    // is right at once.
    window->onWidgetTimeZoneNeedShow();
    auto *clock = control<QLabel>("label_synchronizedTime");
    QTRY_VERIFY(clock->text().startsWith(QStringLiteral("同步时间")));
    window->hide();
    // A marker again: if the timer kept running in the hidden window, one of the ticks in the next
    // 100 ms would replace it.
    clock->setText(QStringLiteral("hidden"));
    QTest::qWait(100);
    QCOMPARE(clock->text(), QStringLiteral("hidden"));

    window->onWidgetTimeZoneNeedShow();
    // Not retried on purpose: showing the page must write the time itself and not leave the old
    // text until the next tick.
    QVERIFY(clock->text().startsWith(QStringLiteral("同步时间")));
}

void TestSettingsWindow::retranslateFormKeepsChoices()
{
    translator = std::make_unique<QTranslator>();
    QVERIFY(translator->load(QStringLiteral(":/Talvero_en_us.qm")));
    QCoreApplication::installTranslator(translator.get());

    auto *sound = control<QComboBox>("comboBox_sound");
    auto *time = control<QComboBox>("comboBox_time");
    auto *dst = control<QComboBox>("comboBox_dst");
    // Rows other than the first, so a list that falls back to row 0 when its texts are replaced is
    // caught. Time and sound use their last rows, "Until closed" and "None".
    sound->setCurrentIndex(3);
    time->setCurrentIndex(5);
    dst->setCurrentIndex(1);
    // The same three calls, in this order, as switchLanguage makes.
    window->retranslateForm();
    window->retranslateLanguageAreas();
    window->initWindow();

    // The rows must survive the exchange of texts, and the new texts must belong to the same rows.
    QCOMPARE(sound->currentIndex(), 3);
    QCOMPARE(time->currentIndex(), 5);
    QCOMPARE(dst->currentIndex(), 1);
    QCOMPARE(sound->currentText(), QStringLiteral("None"));
    QCOMPARE(time->currentText(), QStringLiteral("Until closed"));
    QCOMPARE(dst->currentText(), QStringLiteral("On"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(control<QPushButton>("button_confirm")->text(), QStringLiteral("Save"));
    // Texts the form keeps in Chinese in every language.
    QCOMPARE(control<QRadioButton>("radioButton_autoSplit")->text(), QStringLiteral("自动开启"));
    QCOMPARE(control<QLabel>("label_filterBar")->text(), QStringLiteral("订阅栏:"));
    QCOMPARE(control<QComboBox>("comboBox_timeZone")->itemText(23), QStringLiteral("(GMT +5:45) Kathmandu"));
    QCOMPARE(sound->itemText(0), QStringLiteral("News"));

    window->onWidgetBaseNeedShow();
    clickSave();
    // What is stored comes from the row and not from the text, so a translated form saves the same
    // values: 3 for no sound and 0 for a popup that stays.
    QCOMPARE(stored(QStringLiteral("funcorder_part1/sound")), QStringLiteral("3"));
    QCOMPARE(stored(QStringLiteral("funcorder_part1/second")), QStringLiteral("0"));
}

void TestSettingsWindow::wheelOverLists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("changes");

    // These lists must ignore the wheel, so that scrolling over a page does not change a setting
    // unnoticed.
    QTest::newRow("sound") << "comboBox_sound" << false;
    QTest::newRow("popup time") << "comboBox_time" << false;
    QTest::newRow("zone") << "comboBox_timeZone" << false;
    QTest::newRow("daylight") << "comboBox_dst" << false;
    QTest::newRow("plain list of the subscription page") << "comboBox_LanguageChoose" << true;
}

void TestSettingsWindow::wheelOverLists()
{
    QFETCH(QString, list);
    QFETCH(bool, changes);

    auto *combo = control<QComboBox>(qPrintable(list));
    combo->setCurrentIndex(1);
    const QPoint centre = combo->rect().center();
    // A negative delta selects the next row and a positive one the row before. A plain list with a
    // row after 1 goes 2, 1, 2 and so ends away from row 1.
    for (const int delta : {-120, 120, -120}) {
        QWheelEvent wheel(centre, combo->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent directly to the list, so the page need not be shown and the event has been handled
        // when the call returns.
        QApplication::sendEvent(combo, &wheel);
    }
    QCOMPARE(combo->currentIndex() != 1, changes);
}

void TestSettingsWindow::pageSizes_data()
{
    QTest::addColumn<int>("navigationWidth");
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("size");

    // The window is the navigation column plus the page: 540 wide for the basic page and 500 for
    // the other two, so 145 gives 685 and 645. Only the time-zone page is lower, 350 instead of
    // 540.
    QTest::newRow("145, basic") << 145 << 1 << QSize(685, 540);
    QTest::newRow("145, time zone") << 145 << 2 << QSize(645, 350);
    QTest::newRow("145, subscriptions") << 145 << 3 << QSize(645, 540);
    QTest::newRow("180, basic") << 180 << 1 << QSize(720, 540);
    QTest::newRow("180, time zone") << 180 << 2 << QSize(680, 350);
    QTest::newRow("180, subscriptions") << 180 << 3 << QSize(680, 540);
}

void TestSettingsWindow::pageSizes()
{
    QFETCH(int, navigationWidth);
    QFETCH(int, page);
    QFETCH(QSize, size);

    QCOMPARE(window->size(), QSize(685, 540)); // as built
    window->setNavigationWidth(navigationWidth);
    // From another page first, so each page is reached by a real change of size.
    if (page == 2)
        window->onWidgetBaseNeedShow();
    else
        window->onWidgetTimeZoneNeedShow();
    // The page is reached by a click on its navigation button, so the button's connection is
    // tested along with the size.
    if (page == 1)
        QTest::mouseClick(control<QAbstractButton>("button_navigator_base"), Qt::LeftButton);
    else if (page == 2)
        QTest::mouseClick(control<QAbstractButton>("button_navigator_timeZone"), Qt::LeftButton);
    else
        QTest::mouseClick(control<QAbstractButton>("button_navigator_subscribe"), Qt::LeftButton);
    QCOMPARE(window->size(), size);
    QCOMPARE(window->currentPage, page);
    const char *const pages[] = {"widget_baseSetting", "widget_timeZoneSetting", "widget_subscribe"};
    // Page numbers start at 1 and this array at 0, hence i + 1. Exactly one of the three pages may
    // be visible.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(control<QWidget>(pages[i])->isVisible(), i + 1 == page);
}

void TestSettingsWindow::soundPreview_data()
{
    QTest::addColumn<int>("soundRow");
    QTest::addColumn<QStringList>("played");

    QTest::newRow("News") << 0 << QStringList{":/sound/News.wav"};
    QTest::newRow("Band") << 1 << QStringList{":/sound/Band.wav"};
    QTest::newRow("Notify") << 2 << QStringList{":/sound/Notify.wav"};
    // Row 3 means no sound, so the player must not be called, not even with an empty resource.
    QTest::newRow("none plays nothing") << 3 << QStringList();
}

void TestSettingsWindow::soundPreview()
{
    QFETCH(int, soundRow);
    QFETCH(QStringList, played);
    window->onWidgetBaseNeedShow();
    control<QComboBox>("comboBox_sound")->setCurrentIndex(soundRow);
    QTest::mouseClick(control<QPushButton>("button_sound_play"), Qt::LeftButton);
    // Compares the whole list, so a sound played twice fails as well.
    QCOMPARE(playedSounds, played);
}

void TestSettingsWindow::confirmationStaysAfterLastSave()
{
    // A fresh Timings replaces those of init as a whole, so the clock tick is back at its default
    // here.
    CustomSetFuncOrderFormWindow::Timings timings;
    timings.successShown = 1000;
    window->setTimings(timings);
    window->onWidgetSubscribeNeedShow();
    auto *confirmation = control<QLabel>("label_success");
    QVERIFY(!confirmation->isVisible());
    clickSave();
    QVERIFY(confirmation->isVisible());
    QTest::qWait(600);
    clickSave();
    // The saves are 600 ms apart, so this is 1,200 ms after the first and 600 after the second. A
    // hide still pending from the first would have run at 1,000; the second save must have
    // cancelled or moved it to 1,600.
    QTest::qWait(600); // past the first save's time, within the second's
    QVERIFY(confirmation->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!confirmation->isVisible(), 3000);
}

void TestSettingsWindow::confirmationFollowsTheSaveResult()
{
    // The main window posts the save of a confirm: "saving" until the server's result, then that
    // result; the result of a save a later confirm superseded shows nothing.
    CustomSetFuncOrderFormWindow::Timings timings;
    timings.successShown = 300;
    window->setTimings(timings);
    window->onWidgetSubscribeNeedShow();
    auto *confirmation = control<QLabel>("label_success");
    QSignalSpy shown(window.get(), &CustomSetFuncOrderFormWindow::confirmationShown);
    QList<int> tickets;
    // Plays the main window's part: it answers the signal by reporting a save as sent and keeps
    // the ticket. The connection is direct, so when clickSave returns the ticket is in the list
    // and the text has changed.
    const auto posting = connect(window.get(), &CustomSetFuncOrderFormWindow::sendSubscribeHasChanged, this,
                                 [&] { tickets << window->subscriptionSaveSent(); });
    const QString saving = QStringLiteral("正在保存订阅…");
    const QString notSaved = QStringLiteral("订阅未保存，请稍后重试。");

    clickSave();
    QCOMPARE(confirmation->text(), saving);
    // Twice the time a result is shown: the "saving" text must not be hidden by that timer while
    // no result has come.
    QTest::qWait(600); // stays while the save is on its way
    QVERIFY(confirmation->isVisible());
    // The ticket tells the window which save the result belongs to. A failed one shows its own
    // text, which then disappears like a success.
    window->subscriptionSaveEnded(tickets.last(), false);
    QCOMPARE(confirmation->text(), notSaved);
    QTRY_VERIFY(!confirmation->isVisible());

    clickSave();
    clickSave();
    // Two clicks gave tickets 1 and 2. The success of ticket 1 must not appear, since the newer
    // save is still on its way.
    window->subscriptionSaveEnded(tickets.at(1), true); // superseded
    QCOMPARE(confirmation->text(), saving);
    window->subscriptionSaveEnded(tickets.at(2), true);
    QCOMPARE(confirmation->text(), QStringLiteral("保存成功！"));
    // Disconnected before the next part connects its own answer; otherwise one click would report
    // two saves.
    disconnect(posting);

    // No account to save to: not saved, at once; nor does the result of the save before it show.
    const auto posted = connect(window.get(), &CustomSetFuncOrderFormWindow::sendSubscribeHasChanged, this,
                                [&] { tickets << window->subscriptionSaveSent(); });
    clickSave();
    disconnect(posted);
    // From here on the signal is answered with a refusal, so the next click adds no ticket and
    // tickets.last() is still that of the save before it.
    const auto refusing = connect(window.get(), &CustomSetFuncOrderFormWindow::sendSubscribeHasChanged, this,
                                  [&] { window->showSubscriptionsNotSaved(); });
    clickSave();
    QCOMPARE(confirmation->text(), notSaved);
    // That earlier save ends well, but the refusal came later, so its text has to stay.
    window->subscriptionSaveEnded(tickets.last(), true);
    QCOMPARE(confirmation->text(), notSaved);
    disconnect(refusing);
    // Every text shown on the way, "saved" only for the save the server took.
    QStringList texts;
    for (const QList<QVariant> &signal : qAsConst(shown))
        texts << signal.first().toString();
    // In order: a failed save (two texts), two saves with one success (three), then a save and the
    // refusal after it (two). The extra parentheses keep the commas in the braces from splitting
    // the macro's arguments.
    QCOMPARE(texts, (QStringList{saving, notSaved, saving, saving, QStringLiteral("保存成功！"), saving, notSaved}));
}

void TestSettingsWindow::closeAndCancelSaveNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("close") << "funcOrder_close";
    QTest::newRow("cancel") << "button_cancel";
}

void TestSettingsWindow::closeAndCancelSaveNothing()
{
    QFETCH(QString, button);
    window->onWidgetBaseNeedShow();
    // Two controls are changed first, so there is something that a wrong save would store.
    control<QRadioButton>("radioButton_noPopup")->setChecked(true);
    control<QComboBox>("comboBox_time")->setCurrentIndex(4);
    QSignalSpy position(window.get(), &CustomSetFuncOrderFormWindow::sendPopupPositionChanged);
    QTest::mouseClick(control<QPushButton>(qPrintable(button)), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QCOMPARE(position.size(), 0);
    QVERIFY(QSettings(QStringLiteral("ULQ"), QStringLiteral("ULQ")).allKeys().isEmpty());
    // The shared list is compared as a whole, so a change written to it without a save shows in
    // whichever slot it is.
    QCOMPARE(funcOrderSettings, firstStartList());
    // The controls keep their values until the main window fills them again.
    QVERIFY(control<QRadioButton>("radioButton_noPopup")->isChecked());
}

void TestSettingsWindow::popupControlsFollowNoPopup()
{
    window->onWidgetBaseNeedShow();
    auto *time = control<QComboBox>("comboBox_time");
    auto *boxes = control<QWidget>("widget_popupCustomize");
    control<QRadioButton>("radioButton_noPopup")->setChecked(true);
    QVERIFY(!time->isEnabled());
    QVERIFY(!control<QCheckBox>("checkBox_waihui")->isEnabled());
    // With this attribute clicks pass through the area of the boxes, so it has to be removed again
    // when popups come back.
    QVERIFY(boxes->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The position buttons must stay usable, or the user could not leave the "no popup" choice.
    QVERIFY(control<QRadioButton>("radioButton_leftPopup")->isEnabled());
    control<QRadioButton>("radioButton_leftPopup")->setChecked(true);
    QVERIFY(time->isEnabled());
    QVERIFY(control<QCheckBox>("checkBox_waihui")->isEnabled());
    QVERIFY(!boxes->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestSettingsWindow::areaColumn_data()
{
    QTest::addColumn<QString>("language"); // stored; null: none stored
    QTest::addColumn<QString>("first");    // the area at the top, highlighted; empty: none
    QTest::addColumn<int>("areaKey");

    QTest::newRow("English") << "1" << "英语区专家" << 1;
    QTest::newRow("Chinese") << "0" << "华语区专家" << 0;
    // Number 2 has no area name of its own: the Chinese area goes to the top, while the current
    // key stays 2.
    QTest::newRow("traditional Chinese: the Chinese area") << "2" << "华语区专家" << 2;
    QTest::newRow("French") << "4" << "法语区专家" << 4;
    QTest::newRow("Indonesian") << "12" << "印尼语区专家" << 12;
    // An unknown number is kept as the current key, but no area is highlighted.
    QTest::newRow("no area of that number") << "13" << "" << 13;
    // A null text makes the test skip writing the setting; the key is then 0, yet without a
    // highlight, unlike a stored "0".
    QTest::newRow("nothing stored") << QString() << "" << 0;
}

void TestSettingsWindow::areaColumn()
{
    QFETCH(QString, language);
    QFETCH(QString, first);
    QFETCH(int, areaKey);

    if (!language.isNull())
        writeSettings(QString(), QStringLiteral("change_language"), {QStringLiteral("language")}, {language});
    // The language is stored first because initWindow is what reads it and arranges the column.
    window->initWindow();
    QCOMPARE(window->currentAreaKey, areaKey);

    auto *areas = window->findChild<VariousLanguageAreas *>();
    QVERIFY(areas);
    QCOMPARE(areas->areaRows.size(), 12);
    // Row 0 of the grid is reserved for the highlighted area and stays empty if there is none; the
    // others lie in rows 1 to 12.
    QLayoutItem *top = areas->areaLayout->itemAtPosition(0, 0);
    if (first.isEmpty()) {
        QVERIFY(!top);
    } else {
        QVERIFY(top);
        auto *label = top->widget()->findChild<QLabel *>();
        QCOMPARE(label->text(), first);
        QCOMPARE(label->styleSheet(), QStringLiteral("color: rgb(255, 153, 0);"));
    }
    // The others follow in their fixed order, black.
    QStringList following;
    // The highlighted area may leave a gap among these rows, so positions without an item are
    // skipped.
    for (int row = 1; row <= 12; ++row)
        if (QLayoutItem *item = areas->areaLayout->itemAtPosition(row, 0)) {
            QCOMPARE(item->widget()->findChild<QLabel *>()->styleSheet(), QStringLiteral("color: rgb(0, 0, 0)"));
            following << item->widget()->findChild<QLabel *>()->text();
        }
    QStringList expected = areas->areaNames;
    // With no highlighted area, first is empty and nothing is removed, so all twelve names are
    // expected.
    expected.removeOne(first);
    QCOMPARE(following, expected);

    // A click on a row asks for its area.
    QSignalSpy asked(areas, &VariousLanguageAreas::Various_Language_Areas);
    window->onWidgetSubscribeNeedShow();
    // A row widget carries its area number as its object name. The click goes to the label inside,
    // as a user's would, and must still reach the row.
    QWidget *german = areas->findChild<QWidget *>(QStringLiteral("9"));
    QTest::mouseClick(german->findChild<QLabel *>(), Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).at(0).toInt(), 9);
}

void TestSettingsWindow::titleBarDragsWindow()
{
    window->onWidgetBaseNeedShow();
    const auto hit = [&](const char *name) { return window->titleBarHitTest(control<QWidget>(name)); };
    // The bar and its title act as a window caption for dragging, while the close button on the
    // bar must not, so that it still gets its clicks.
    QCOMPARE(hit("widget_titleBar"), HitArea::Caption);
    QCOMPARE(hit("label_title"), HitArea::Caption);
    QCOMPARE(hit("funcOrder_close"), HitArea::None);
    QCOMPARE(hit("widget_baseSetting"), HitArea::None);
    // No widget under the mouse is a valid question and gives None.
    QCOMPARE(window->titleBarHitTest(nullptr), HitArea::None);
    // A maximized window is not dragged, so the same title now gives None.
    window->showMaximized();
    QCOMPARE(hit("label_title"), HitArea::None);
}

void TestSettingsWindow::switchLanguage(const QString &language)
{
    // As the language switch does it, with the navigation width of the language.
    static const QStringList narrowNavigation{"zh_cn", "en_us", "zh_hk", "fr_fr", "it_it", "ms_ms", "id_id"};
    translator = std::make_unique<QTranslator>();
    QVERIFY(translator->load(QStringLiteral(":/Talvero_%1.qm").arg(language)));
    // Installed before the texts are set again, because translations are looked up at the moment
    // of each call.
    QCoreApplication::installTranslator(translator.get());
    window->retranslateForm();
    window->retranslateLanguageAreas();
    window->initWindow();
    // The languages listed above use the narrow column of 145 pixels; the rest, such as Russian or
    // German, need 180.
    window->setNavigationWidth(narrowNavigation.contains(language) ? 145 : 180);
}

void TestSettingsWindow::textsFit_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"zh_cn", "en_us", "zh_hk", "ru_ru", "fr_fr", "es_es", "ja_ja", "ko_ko", "it_it",
                                 "de_de", "pt_pt", "ms_ms", "id_id"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestSettingsWindow::textsFit()
{
    // Every text of the basic and time-zone pages, the save bar and the navigation column shows
    // whole.
    QFETCH(QString, language);
    switchLanguage(language);
    // Gathers all clipped texts of a language, so one run names each of them and does not stop at
    // the first.
    QStringList clipped;
    // Measures each line of a text by itself, since a line break starts again at the left. The
    // font is passed in because some widgets draw their text in another than their own.
    const auto checkInFont = [&](QWidget *widget, const QFont &font, const QString &text, int room) {
        const QFontMetrics metrics(font);
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (metrics.horizontalAdvance(line) > room)
                clipped << QStringLiteral("%1 \"%2\" (%3 > %4)")
                               .arg(widget->objectName(), line)
                               .arg(metrics.horizontalAdvance(line))
                               .arg(room);
    };
    const auto check = [&](QWidget *widget, const QString &text, int room) {
        checkInFont(widget, widget->font(), text, room);
    };
    const auto checkPage = [&](QWidget *page) {
        for (QWidget *widget : page->findChildren<QWidget *>()) {
            // Widgets that are hidden or fully covered by the bounds of their parents have no text
            // to show whole.
            if (widget->visibleRegion().isEmpty())
                continue; // the zero-height holders
            if (auto *label = qobject_cast<QLabel *>(widget); label && label->wordWrap()) {
                // A wrapping label shows whole when its lines fit its height and no word is wider.
                const QRect room = label->contentsRect();
                // The height of 10,000 leaves the wrapping limited by the width alone. The
                // rectangle returned is then as high as the wrapped lines need, and wider than the
                // label only if a single word does not fit.
                const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000),
                                                                       Qt::TextWordWrap, label->text());
                if (needed.height() > room.height() || needed.width() > room.width())
                    clipped << QStringLiteral("%1 \"%2\" (%3x%4 > %5x%6)")
                                   .arg(label->objectName(), label->text())
                                   .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
            } else if (auto *label = qobject_cast<QLabel *>(widget))
                check(label, label->text(), label->contentsRect().width());
            else if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget))
                check(widget, static_cast<QAbstractButton *>(widget)->text(),
                      widget->width() - (widget->sizeHint().width() - QFontMetrics(widget->font()).horizontalAdvance(
                                                                          static_cast<QAbstractButton *>(widget)->text())));
            else if (auto *button = qobject_cast<QPushButton *>(widget))
                check(button, button->text(), button->width());
            else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
                if (combo->objectName() == QLatin1String("comboBox_timeZone"))
                    continue; // the zone names are not translated
                // Checks all entries and not just the selected one, with 24 pixels less than the
                // list's width as room.
                for (int i = 0; i < combo->count(); ++i)
                    check(combo, combo->itemText(i), combo->width() - 24);
            }
        }
    };
    window->onWidgetBaseNeedShow();
    checkPage(control<QWidget>("widget_baseSetting"));
    checkPage(control<QWidget>("widget_confirm"));
    // Each text the save confirmation shows.
    for (const char *text : {"保存成功！", "正在保存订阅…", "订阅未保存，请稍后重试。", "订阅未保存：您的订阅列表尚未读取。",
                             "订阅未保存：部分专家列表尚未读取。"}) {
        // The messages are put in directly, since some of them would otherwise need a failed save
        // to appear.
        window->showConfirmation(CustomSetFuncOrderFormWindow::tr(text), false);
        // Applies the new layout now; otherwise the label could still have the size of the text
        // before it.
        control<QWidget>("widget_confirm")->layout()->activate();
        checkPage(control<QWidget>("widget_confirm"));
    }
    // Pages are measured only while they are shown, because the check skips widgets with an empty
    // visible region.
    window->onWidgetTimeZoneNeedShow();
    checkPage(control<QWidget>("widget_timeZoneSetting"));

    auto *navigation = control<QWidget>("widget_navigation");
    // A command link shows its text in bold after its margin (7), its icon and a gap (10), and
    // keeps a margin (4) on its right.
    for (auto *button : navigation->findChildren<QCommandLinkButton *>()) {
        QFont title = button->font();
        title.setBold(true);
        // With the button at x 0, an icon 16 wide and a column of 145, the text starts at 33 and
        // has 145 - 33 - 4 = 108 pixels.
        const int textLeft = button->mapTo(navigation, QPoint()).x() + 7 + 10 + button->iconSize().width();
        checkInFont(button, title, button->text(), navigation->width() - textLeft - 4);
    }
    // The area labels are measured from their own left edge to the right edge of the column.
    for (QLabel *label : window->findChild<VariousLanguageAreas *>()->areaLabels)
        check(label, label->text(), navigation->width() - label->mapTo(navigation, QPoint()).x());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void TestSettingsWindow::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("zh_cn") << "zh_cn";
    QTest::newRow("en_us") << "en_us";
    QTest::newRow("ru_ru") << "ru_ru";
}

void TestSettingsWindow::screenshots()
{
    QFETCH(QString, language);
    switchLanguage(language);

    // The pictures go to the folder named by the environment variable, or to the temporary folder
    // if it is not set.
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    window->onWidgetBaseNeedShow();
    // Waits for the clock's text, so that the pictures do not show the label before its first
    // update.
    QTRY_VERIFY(control<QLabel>("label_synchronizedTime")->text().endsWith(QLatin1String("  (24h)")));
    // The test only requires that the picture could be saved; its content is not compared.
    QVERIFY(window->grab().save(QStringLiteral("%1/settings_basic_%2.png").arg(folder, language)));
    window->onWidgetTimeZoneNeedShow();
    QVERIFY(window->grab().save(QStringLiteral("%1/settings_timezone_%2.png").arg(folder, language)));
}

void TestSettingsWindow::expertScrollBarWhole_data()
{
    // The navigation column's width by language; the window is as wide as the column and the
    // page, its default and smallest width.
    QTest::addColumn<int>("navigationWidth");
    // Each name gives the window width that follows: the column plus 500 for the subscription
    // page.
    QTest::newRow("145: 645 px") << 145;
    QTest::newRow("180: 680 px") << 180;
    QTest::newRow("300, the widest column: 800 px") << 300;
}

void TestSettingsWindow::expertScrollBarWhole()
{
    QFETCH(int, navigationWidth);
    window->setNavigationWidth(navigationWidth);
    window->onWidgetSubscribeNeedShow();
    // The window changes its size over a short time, so the check waits before anything is
    // measured.
    QTRY_COMPARE(window->size(), QSize(navigationWidth + 500, 540)); // the resize animation
    // Four rows of experts in the area shown: more than the page holds.
    SubscribeWidget *grid = window->areaWidgets.value(window->currentAreaKey);
    // The grid is looked up by the current area key; the check also stops the test before a null
    // grid is used below.
    QVERIFY(grid && grid->isVisible());
    // Subdefault "0" puts all twelve into the scroll block, and three to a row makes four rows.
    // They are put straight into the grid, so no server reply is needed.
    for (int i = 0; i < 12; ++i) {
        SubscribeItem item;
        item.index = i;
        item.source = QStringLiteral("expert_%1").arg(i);
        item.title = QStringLiteral("专家 %1").arg(i);
        item.subdefault = QStringLiteral("0");
        grid->items << item;
    }
    // Builds the tiles from the items added above; until then the new records are not on the page.
    grid->initAllItems();
    QScrollBar *bar = control<QScrollArea>("widget_subscribe_scrollArea")->verticalScrollBar();
    QTRY_VERIFY(bar->isVisible());

    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    // Saved before the checks, so there is a picture even when one of them fails.
    QVERIFY(window->grab().save(QStringLiteral("%1/settings_subscription_%2.png").arg(folder).arg(navigationWidth)));
    // Whole: nothing of it is clipped, it lies inside the window's 1-pixel frame, and the save
    // bar covers none of it.
    QCOMPARE(bar->visibleRegion(), QRegion(bar->rect()));
    // Bar and save bar have different parents, so both are converted to window coordinates before
    // they are compared.
    const auto inWindow = [this](QWidget *widget) { return QRect(widget->mapTo(window.get(), QPoint()), widget->size()); };
    // The window's rectangle is reduced by 1 pixel on each side for the frame; for a width of 645
    // the bar must lie within x 1 to 643.
    QVERIFY2(window->rect().adjusted(1, 1, -1, -1).contains(inWindow(bar)),
             qPrintable(QStringLiteral("the bar at %1,%2 %3x%4")
                            .arg(inWindow(bar).x()).arg(inWindow(bar).y()).arg(bar->width()).arg(bar->height())));
    QVERIFY(!inWindow(bar).intersects(inWindow(control<QWidget>("widget_confirm"))));
    // A bar can be fully visible and still be squeezed by its layout, so its width has to be the
    // one it asks for.
    QCOMPARE(bar->width(), bar->sizeHint().width());
}

// Creates a full QApplication, which the widgets need, unlike the expert list test.
QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
