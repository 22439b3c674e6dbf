// The assistant's rules, each a table of the cases that matter.
#include "ClickwardenLogic.h"
#include "RecordingMouseInput.h"

#include <QtTest>

using namespace Clickwarden;

// Makes the type storable in a QVariant; the userDrops table needs that for its QList<WindowMove>
// column.
Q_DECLARE_METATYPE(WindowMove)

Q_DECLARE_METATYPE(HitArea)
Q_DECLARE_METATYPE(Clickwarden::ListenMessage::Kind)
Q_DECLARE_METATYPE(Clickwarden::Direction)

class TestClickwardenLogic : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each name ending in _data with the slot of the same name without it: the first
    // fills the table, the second runs once per row. A renamed slot needs its partner renamed too.
    void numberFromText_data();
    void numberFromText();
    void messages_data();
    void messages();
    void announcementTime_data();
    void announcementTime();
    void trigger_data();
    void trigger();
    void sightHitTest_data();
    void sightHitTest();
    void sightTargets_data();
    void sightTargets();
    void screenPixelsBothWays_data();
    void screenPixelsBothWays();
    void crosshairOnAScreen_data();
    void crosshairOnAScreen();
    void absolutePositions();
    void clickTargets_data();
    void clickTargets();
    void userDrops_data();
    void userDrops();
};

// The rows fix a reading in two steps: characters other than ASCII digits, point and minus drop
// out, then what is left must be one well-formed number or the result is 0. "1,234.5K" becomes
// "1234.5", while "12-3" keeps its minus and fails.
void TestClickwardenLogic::numberFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("percent sign") << QStringLiteral("1.2%") << 1.2;
    QTest::newRow("thousands separator and unit") << QStringLiteral("1,234.5K") << 1234.5;
    QTest::newRow("two points: malformed") << QStringLiteral("1.2.3") << 0.0;
    // Text without a number gives the same 0 as a real zero, so a caller that must tell them apart
    // needs more than this result; the trigger table below covers that.
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("no digits") << QStringLiteral("--") << 0.0;
    QTest::newRow("negative") << QStringLiteral("-0.3%") << -0.3;
    QTest::newRow("minus inside: malformed") << QStringLiteral("12-3") << 0.0;
    // Taken as an exponent, the text would mean 100000; with the letter dropped it is "15".
    QTest::newRow("exponent letter drops, digits stay") << QStringLiteral("1e5") << 15.0;
    QTest::newRow("blanks") << QStringLiteral(" 7 ") << 7.0;
    // 100 digits: only the first 99 count, so the value is 1e98, not 1e99.
    QTest::newRow("99-character cap") << QStringLiteral("1") + QString(99, QLatin1Char('0')) << 1e98;
    // U+2212 is the typographic minus. Only the ASCII one carries a sign, so the result is
    // positive.
    QTest::newRow("non-Latin-1 minus drops out") << QString(QChar(0x2212)) + QStringLiteral("0.3") << 0.3;
    QTest::newRow("full-width digits drop out") << QStringLiteral("５") + QStringLiteral("2") << 2.0;
    QTest::newRow("Latin-1 letter drops out") << QStringLiteral("é5") << 5.0;
}

void TestClickwardenLogic::numberFromText()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    // QCOMPARE allows doubles a tiny relative difference, so 1234.5 need not match to the last
    // bit, but an expected 0.0 matches nothing except zero.
    QCOMPARE(Clickwarden::numberFromText(text), number);
}

void TestClickwardenLogic::messages_data()
{
    using Kind = ListenMessage::Kind;
    QTest::addColumn<QString>("json");
    QTest::addColumn<Kind>("kind");
    // Announcement: nowtime|t_date|t_time|country|index_name; release:
    // front_value|forecast_value|real_value|country|eventname.
    QTest::addColumn<QString>("fields");

    // One element carries the fields of both kinds, so the same row can be sent under any type and
    // the result shows which fields the type selected. The empty forecast must survive as an empty
    // place between two bars.
    const QString row = QStringLiteral(R"("dbres":[{"t_date":"2024-03-08","t_time":"21:30","country":"US","index_name":"NFP",)"
                                       R"("front_value":"1.2%","forecast_value":"","real_value":"1.5%","eventname":"NFP"}])");
    // A missing type is ignored, unlike a type that is present but not a whole number, which
    // counts as 0 in the rows below.
    QTest::newRow("type missing") << QStringLiteral("{%1}").arg(row) << Kind::Ignored << QString();
    QTest::newRow("type 0") << QStringLiteral(R"({"type":0,"nowtime":"2024-03-08 21:00",%1})").arg(row)
                            << Kind::Announcement << QStringLiteral("2024-03-08 21:00|2024-03-08|21:30|US|NFP");
    QTest::newRow("type 1") << QStringLiteral(R"({"type":1,%1})").arg(row) << Kind::Release
                            << QStringLiteral("1.2%||1.5%|US|NFP");
    // Neither rounded nor cut to 1: a fraction makes this an announcement. The message has no
    // nowtime, hence the empty first field.
    QTest::newRow("type 1.5 counts as 0") << QStringLiteral(R"({"type":1.5,%1})").arg(row)
                                          << Kind::Announcement << QStringLiteral("|2024-03-08|21:30|US|NFP");
    QTest::newRow("type \"1\" counts as 0") << QStringLiteral(R"({"type":"1",%1})").arg(row)
                                            << Kind::Announcement << QStringLiteral("|2024-03-08|21:30|US|NFP");
    QTest::newRow("type 2") << QStringLiteral(R"({"type":2,%1})").arg(row) << Kind::Ignored << QString();
    QTest::newRow("not JSON") << QStringLiteral("{type:1") << Kind::Ignored << QString();
    QTest::newRow("array") << QStringLiteral("[{\"type\":1}]") << Kind::Ignored << QString();
    QTest::newRow("dbres missing") << QStringLiteral(R"({"type":0,"nowtime":"2024-03-08 21:00"})")
                                   << Kind::Ignored << QString();
    QTest::newRow("dbres an object") << QStringLiteral(R"({"type":1,"dbres":{"real_value":"1"}})")
                                     << Kind::Ignored << QString();
    // An empty array still makes a release: five empty fields leave four bars. Only a dbres that
    // is missing or no array gets the message ignored.
    QTest::newRow("empty dbres: empty fields") << QStringLiteral(R"({"type":1,"dbres":[]})")
                                               << Kind::Release << QStringLiteral("||||");
    // The text "1.5" in place of an object is not taken for a figure; the fields stay empty as
    // with an empty array.
    QTest::newRow("element no object") << QStringLiteral(R"({"type":1,"dbres":["1.5"]})")
                                       << Kind::Release << QStringLiteral("||||");
    // Numbers must come out as plain decimals, 1000000 and not 1e+06, because an exponent would
    // lose its letter in numberFromText. null turns into the word, which holds no digits and so no
    // figure.
    QTest::newRow("numbers, true and null as text")
        << QStringLiteral(R"({"type":1,"dbres":[{"front_value":1000000,"forecast_value":0.1,"real_value":null,"country":true,"eventname":""}]})")
        << Kind::Release << QStringLiteral("1000000|0.1|null|true|");
    // The conversion to text covers the fields inside dbres only; a nowtime sent as a number is
    // left empty.
    QTest::newRow("nowtime not a string") << QStringLiteral(R"({"type":0,"nowtime":202403082100,%1})").arg(row)
                                          << Kind::Announcement << QStringLiteral("|2024-03-08|21:30|US|NFP");
}

void TestClickwardenLogic::messages()
{
    using Kind = ListenMessage::Kind;
    QFETCH(QString, json);
    QFETCH(Kind, kind);
    QFETCH(QString, fields);
    const ListenMessage message = parseListenMessage(json);
    QCOMPARE(message.kind, kind);
    // For an ignored message only the kind is compared, so the empty `fields` of those rows say
    // nothing about what the message holds.
    if (kind == Kind::Announcement) {
        QCOMPARE(QStringList({message.nowTime, message.releaseDate, message.releaseTime, message.country,
                              message.indexName}).join(QLatin1Char('|')), fields);
    } else if (kind == Kind::Release) {
        QCOMPARE(QStringList({message.previous, message.forecast, message.actual, message.country,
                              message.eventName}).join(QLatin1Char('|')), fields);
    }
}

void TestClickwardenLogic::announcementTime_data()
{
    QTest::addColumn<QString>("nowTime");
    QTest::addColumn<QString>("releaseDate");
    QTest::addColumn<QString>("releaseTime");
    QTest::addColumn<QString>("shown");
    // Our clock reads 2024-03-08 21:05:30.
    QTest::newRow("clocks agree") << "2024-03-08 21:05" << "2024-03-08" << "21:30" << "03-08 21:30 US NFP";
    // Our clock is an hour ahead of the server's, so the release time moves by the same hour,
    // 21:30 to 22:30. The 30 seconds on our clock must not show up in the result.
    QTest::newRow("server an hour behind") << "2024-03-08 20:05" << "2024-03-08" << "21:30" << "03-08 22:30 US NFP";
    // The shift carries into the date: 23:30 plus an hour is 00:30 on the 9th.
    QTest::newRow("past midnight") << "2024-03-08 20:05" << "2024-03-08" << "23:30" << "03-09 00:30 US NFP";
    // With no server time there is nothing to compare our clock with, so the release time is shown
    // as sent.
    QTest::newRow("server time unreadable") << "soon" << "2024-03-08" << "21:30" << "03-08 21:30 US NFP";
    // Without its date the release time cannot be placed, so the text starts with the country and
    // no half-filled time appears.
    QTest::newRow("release time unreadable") << "2024-03-08 21:05" << "" << "21:30" << "US NFP";
}

void TestClickwardenLogic::announcementTime()
{
    QFETCH(QString, nowTime);
    QFETCH(QString, releaseDate);
    QFETCH(QString, releaseTime);
    QFETCH(QString, shown);
    ListenMessage announcement;
    announcement.kind = ListenMessage::Kind::Announcement;
    announcement.nowTime = nowTime;
    announcement.releaseDate = releaseDate;
    announcement.releaseTime = releaseTime;
    announcement.country = QStringLiteral("US");
    announcement.indexName = QStringLiteral("NFP");
    // The clock is handed in as a fixed value, which keeps the expected texts independent of when
    // the test runs.
    const QDateTime now(QDate(2024, 3, 8), QTime(21, 5, 30));
    QCOMPARE(announcementText(announcement, now), shown);
}

// The actual figure is compared with the forecast, or with the previous figure when the forecast
// is empty. A rise is measured against thresholdHigher and a fall against thresholdLower; an empty
// threshold counts as 0.
void TestClickwardenLogic::trigger_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("forecast");
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("thresholdHigher");
    QTest::addColumn<QString>("thresholdLower");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<bool>("unreadable");
    QTest::newRow("previous taken when no forecast") << "1.2%" << "" << "1.5%" << "" << "" << Direction::Higher << false;
    // A difference of 0 would meet a threshold of 0, yet equal figures give no direction. They
    // were read, so `unreadable` stays false.
    QTest::newRow("equal figures") << "" << "0.2" << "0.2" << "" << "" << Direction::None << false;
    QTest::newRow("rise below threshold") << "" << "1.0" << "1.4" << "0.5" << "" << Direction::None << false;
    // In doubles 1.4 - 1.0 is slightly less than 0.4, so a bare >= would miss. The comparison
    // needs a tolerance, and the 0.39 row below keeps that tolerance from growing too wide.
    QTest::newRow("rise of exactly 0.4 meets 0.4") << "" << "1.0" << "1.4" << "0.4" << "" << Direction::Higher << false;
    QTest::newRow("fall of exactly 0.4 meets 0.4") << "" << "1.4" << "1.0" << "" << "0.4" << Direction::Lower << false;
    QTest::newRow("rise of 0.39 misses 0.4") << "" << "1.0" << "1.39" << "0.4" << "" << Direction::None << false;
    // Doubles near a million lie about 1e-10 apart, so the difference is far less exact here than
    // with small figures, and the threshold must still be met.
    QTest::newRow("0.4 on a million") << "" << "1,000,000" << "1,000,000.4" << "0.4" << "" << Direction::Higher << false;
    // The percent sign drops out and 0.5 is an absolute distance. As half a percent of 1.0 it
    // would be 0.005, which the rise of 0.4 would meet.
    QTest::newRow("threshold 0.5% is 0.5: misses") << "" << "1.0" << "1.4" << "0.5%" << "" << Direction::None << false;
    QTest::newRow("threshold 0.5% is 0.5: meets") << "" << "1.0" << "1.5" << "0.5%" << "" << Direction::Higher << false;
    QTest::newRow("threshold without number is 0") << "" << "1.0" << "1.01" << "any" << "" << Direction::Higher << false;
    // The rise of 0.2 misses 0.5. The lower threshold of 0 is not consulted for it, although a
    // difference of 0.2 would meet that.
    QTest::newRow("higher miss is no fall") << "" << "1.0" << "1.2" << "0.5" << "0" << Direction::None << false;
    // From -0.5 to -0.2 the figure gets smaller in size but rises by 0.3; the sign has to take
    // part in the comparison.
    QTest::newRow("negative figures") << "" << "-0.5" << "-0.2" << "" << "" << Direction::Higher << false;
    // Read as a number, an empty actual would be 0, a fall from 1.0, and would lead to a click. It
    // must be reported as unreadable instead.
    QTest::newRow("empty actual") << "1.0" << "1.0" << "" << "" << "" << Direction::None << true;
    QTest::newRow("actual --") << "1.0" << "" << "--" << "" << "" << Direction::None << true;
    // Only an empty forecast gives way to the previous figure. "--" is not empty, so the previous
    // 1.0 does not step in although it could be read.
    QTest::newRow("forecast -- is taken and unreadable") << "1.0" << "--" << "1.5" << "" << "" << Direction::None << true;
    QTest::newRow("no forecast, no previous") << "" << "" << "1.5" << "" << "" << Direction::None << true;
}

void TestClickwardenLogic::trigger()
{
    QFETCH(QString, previous);
    QFETCH(QString, forecast);
    QFETCH(QString, actual);
    QFETCH(QString, thresholdHigher);
    QFETCH(QString, thresholdLower);
    QFETCH(Direction, direction);
    QFETCH(bool, unreadable);
    const Trigger result = decideTrigger(previous, forecast, actual, thresholdHigher, thresholdLower);
    QCOMPARE(result.direction, direction);
    QCOMPARE(result.unreadable, unreadable);
}

// The strip with the buttons covers x 95 to 295 and y 50 to 83, edges included, and answers None;
// the points tested around it answer Caption. The rows sit on both sides of its edges, so that an
// off-by-one in a bound fails one of them.
void TestClickwardenLogic::sightHitTest_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<HitArea>("area");
    QTest::newRow("between the arrow buttons") << QPoint(150, 60) << HitArea::None;
    QTest::newRow("on button_right") << QPoint(200, 60) << HitArea::None;
    QTest::newRow("over the label") << QPoint(200, 40) << HitArea::Caption;
    // This point and the next are the offsets that sightTarget adds to the sight's corner, so both
    // crosshair ends lie in the Caption area.
    QTest::newRow("crosshair at the right end") << QPoint(315, 40) << HitArea::Caption;
    QTest::newRow("crosshair at the left end") << QPoint(50, 40) << HitArea::Caption;
    QTest::newRow("strip top-left corner") << QPoint(95, 50) << HitArea::None;
    QTest::newRow("left of the strip") << QPoint(94, 60) << HitArea::Caption;
    QTest::newRow("strip right edge") << QPoint(295, 83) << HitArea::None;
    QTest::newRow("right of the strip") << QPoint(296, 60) << HitArea::Caption;
    QTest::newRow("above the strip") << QPoint(150, 49) << HitArea::Caption;
}

void TestClickwardenLogic::sightHitTest()
{
    QFETCH(QPoint, pos);
    QFETCH(HitArea, area);
    QCOMPARE(Clickwarden::sightHitTest(pos), area);
}

// The corner is already in display pixels and is not scaled; only the crosshair's offset, (315,
// 40) on the right or (50, 40) on the left, is multiplied by the factor and rounded.
void TestClickwardenLogic::sightTargets_data()
{
    QTest::addColumn<QPoint>("shownAt");
    QTest::addColumn<bool>("crosshairRight");
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<QPoint>("target");
    QTest::newRow("unscaled, crosshair right") << QPoint(100, 200) << true << 1.0 << QPoint(415, 240);
    QTest::newRow("unscaled, crosshair left") << QPoint(100, 200) << false << 1.0 << QPoint(150, 240);
    // 521 + 630 = 1151 and 501 + 80 = 581. At factor 2 an odd corner has no whole logical
    // position, so a detour through logical pixels could lose a pixel.
    QTest::newRow("factor 2, odd corner") << QPoint(521, 501) << true << 2.0 << QPoint(1151, 581);
    // 315 * 1.5 = 472.5 becomes 473, and 391 + 473 = 864. Rounding halves to even would give 472
    // and miss by one.
    QTest::newRow("factor 1.5, halves round away") << QPoint(391, 376) << true << 1.5 << QPoint(864, 436);
    QTest::newRow("factor 1.25, crosshair left") << QPoint(100, 100) << false << 1.25 << QPoint(163, 150);
    QTest::newRow("factor 3") << QPoint(1, 2) << true << 3.0 << QPoint(946, 122);
    // A corner with a negative coordinate needs no special case: -700 + 60 = -640.
    QTest::newRow("screen above") << QPoint(10, -700) << true << 1.5 << QPoint(483, -640);
}

void TestClickwardenLogic::sightTargets()
{
    QFETCH(QPoint, shownAt);
    QFETCH(bool, crosshairRight);
    QFETCH(qreal, factor);
    QFETCH(QPoint, target);
    QCOMPARE(sightTarget(shownAt, crosshairRight, factor), target);
}

void TestClickwardenLogic::screenPixelsBothWays_data()
{
    QTest::addColumn<QPoint>("logical");
    QTest::addColumn<QPoint>("screenTopLeft");
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<QPoint>("display");
    QTest::newRow("unscaled") << QPoint(100, 200) << QPoint() << 1.0 << QPoint(100, 200);
    QTest::newRow("factor 2") << QPoint(260, 250) << QPoint() << 2.0 << QPoint(520, 500);
    QTest::newRow("factor 3") << QPoint(261, 1) << QPoint() << 3.0 << QPoint(783, 3);
    QTest::newRow("factor 1.5") << QPoint(260, 250) << QPoint() << 1.5 << QPoint(390, 375);
    // Qt keeps a screen's top-left corner where the display has it and scales from there.
    QTest::newRow("second screen, factor 2") << QPoint(1700, 100) << QPoint(1600, 0) << 2.0 << QPoint(1800, 200);
    // Distances are scaled from the screen's own corner: -1000 + 500 * 1.5 = -250. Scaling the
    // coordinate itself would give -750.
    QTest::newRow("screen above, factor 1.5") << QPoint(10, -500) << QPoint(0, -1000) << 1.5 << QPoint(15, -250);
}

void TestClickwardenLogic::screenPixelsBothWays()
{
    QFETCH(QPoint, logical);
    QFETCH(QPoint, screenTopLeft);
    QFETCH(qreal, factor);
    QFETCH(QPoint, display);
    QCOMPARE(screenPixels(logical, {screenTopLeft, factor}), display);
    // The same row serves the way back. That works because every display value in the table is
    // whole; a logical 261 at factor 1.5 would end on a half and need rounding first.
    QCOMPARE(logicalPixels(display, {screenTopLeft, factor}), logical);
}

void TestClickwardenLogic::crosshairOnAScreen_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("onScreen");
    // Two screens side by side at factor 1.5, the second one lower, so that a gap lies above it;
    // the logical width of 1067 is 1600 display pixels, not 1600.5.
    QTest::newRow("inside the first") << QPoint(100, 100) << true;
    QTest::newRow("last column of the first") << QPoint(1599, 500) << true;
    QTest::newRow("first column of the second") << QPoint(1600, 500) << true;
    // The second screen starts at y 200, so this point is within its columns but above its first
    // row. A single rectangle around both screens would wrongly accept it.
    QTest::newRow("in the gap above the second") << QPoint(1700, 100) << false;
    // The second screen is 854 * 1.5 = 1281 pixels wide from x 1600, so its last column is 2880.
    QTest::newRow("past the right edge") << QPoint(2881, 500) << false;
    QTest::newRow("left of everything") << QPoint(-1, 100) << false;
    QTest::newRow("below everything") << QPoint(100, 1000) << false;
}

void TestClickwardenLogic::crosshairOnAScreen()
{
    QFETCH(QPoint, point);
    QFETCH(bool, onScreen);
    // Sizes are cut down to whole pixels: 1067 * 1.5 = 1600.5 gives 1600 and 667 * 1.5 = 1000.5
    // gives 1000. Rounded up, the first screen would overlap the second in column 1600.
    const QList<QRect> areas = {displayArea(QRect(0, 0, 1067, 667), 1.5), displayArea(QRect(1600, 200, 854, 480), 1.5)};
    QCOMPARE(areas.at(0), QRect(0, 0, 1600, 1000));
    QCOMPARE(onAnyScreen(point, areas), onScreen);
}

void TestClickwardenLogic::absolutePositions()
{
    const QRect screen(0, 0, 1920, 1080);
    QCOMPARE(absoluteMousePosition(QPoint(0, 0), screen), QPoint(0, 0));
    // 960 * 65535 / 1920 = 32767.5, and the fraction is cut off, not rounded.
    QCOMPARE(absoluteMousePosition(QPoint(960, 540), screen), QPoint(32767, 32767));
    // The divisor is the full width, not the width less one, so the last pixel stays short of
    // 65535: 1919 * 65535 / 1920 is about 65500.9.
    QCOMPARE(absoluteMousePosition(QPoint(1919, 1079), screen), QPoint(65500, 65474));
}

// The rows also fix which rule comes first. This program's own windows are refused before anything
// else, then a window newly mapped by the first click's program is let in, and only after that do
// a missing aim, an ended window and the comparison with the aimed window count.
void TestClickwardenLogic::clickTargets_data()
{
    // Windows by id; a window's program is its id's upper bits (0x400000: the trading program,
    // 0x600000: another one, 0x800000: the desktop's).
    QTest::addColumn<quint32>("under");
    QTest::addColumn<bool>("ownProgram");
    // Signed and wider than a window id, because 0 is taken: it stands for the display's
    // background, which is a real aim.
    QTest::addColumn<qint64>("aimed");      // -1: never aimed
    QTest::addColumn<bool>("aimedGone");
    QTest::addColumn<qint64>("firstClick"); // -1: no click of the order yet, or this is sight 1
    QTest::addColumn<bool>("mappedSince");  // the window under was mapped after the first click
    QTest::addColumn<int>("check");
    const int allowed = int(ClickCheck::Allowed);
    const int own = int(ClickCheck::OwnProgram);
    const int other = int(ClickCheck::OtherProgram);
    const int sibling = int(ClickCheck::OtherWindowOfAimedProgram);
    const int gone = int(ClickCheck::AimedWindowGone);
    const int notAimed = int(ClickCheck::NotAimed);
    QTest::newRow("the aimed window") << 0x400001u << false << qint64(0x400001) << false << qint64(-1) << false
                                      << allowed;
    // The upper bits agree, 0x400000 in both, but the window differs. Belonging to the aimed
    // program is not enough to be clicked.
    QTest::newRow("another order window of the aimed program")
        << 0x400002u << false << qint64(0x400001) << false << qint64(-1) << false << sibling;
    QTest::newRow("another program on top") << 0x600001u << false << qint64(0x400001) << false << qint64(-1) << false
                                            << other;
    // The ids are equal here and the press is still refused; the mark for an ended window
    // outweighs a matching id.
    QTest::newRow("a new program given the ended window's id")
        << 0x400001u << false << qint64(0x400001) << true << qint64(-1) << false << gone;
    QTest::newRow("the aimed window ended, the desktop under it")
        << 0x800001u << false << qint64(0x400001) << true << qint64(-1) << false << gone;
    QTest::newRow("the first click's confirmation over the desktop")
        << 0x400005u << false << qint64(0x800001) << false << qint64(0x400000) << true << allowed;
    // The aim is gone, yet the click is allowed, since the new window is judged by the first
    // click's program and not by the aim.
    QTest::newRow("the first click's confirmation where the aimed window ended")
        << 0x400005u << false << qint64(0x400001) << true << qint64(0x400000) << true << allowed;
    // Same program as the first click, but mapped before it, so the exception does not apply and
    // the window is compared with the aim at the desktop.
    QTest::newRow("a window the first click's program had before")
        << 0x400002u << false << qint64(0x800001) << false << qint64(0x400000) << false << other;
    QTest::newRow("a third program's window mapped after the first click")
        << 0x600001u << false << qint64(0x800001) << false << qint64(0x400000) << true << other;
    QTest::newRow("never aimed") << 0x400001u << false << qint64(-1) << false << qint64(-1) << false << notAimed;
    QTest::newRow("never aimed, the first click's confirmation")
        << 0x400005u << false << qint64(-1) << false << qint64(0x400000) << true << allowed;
    // Even an exact match with the aimed window does not open this program's own windows to a
    // click.
    QTest::newRow("this program's window, aimed at") << 0x200001u << true << qint64(0x200001) << false << qint64(-1)
                                                     << false << own;
    QTest::newRow("this program's window mapped after the first click")
        << 0x400005u << true << qint64(0x800001) << false << qint64(0x400000) << true << own;
    QTest::newRow("the display's background, aimed at") << 0u << false << qint64(0) << false << qint64(-1) << false
                                                        << allowed;
    // The background belongs to client 0 and the aim to 0x400000, so it is refused as another
    // program's and not as a window of the aimed one.
    QTest::newRow("the display's background where a window was aimed at")
        << 0u << false << qint64(0x400001) << false << qint64(-1) << false << other;
}

void TestClickwardenLogic::clickTargets()
{
    QFETCH(quint32, under);
    QFETCH(bool, ownProgram);
    QFETCH(qint64, aimed);
    QFETCH(bool, aimedGone);
    QFETCH(qint64, firstClick);
    QFETCH(bool, mappedSince);
    QFETCH(int, check);
    ClickTarget target;
    target.under = under;
    target.underClient = under & RecordingMouseInput::programBits;
    target.underIsOwnProgram = ownProgram;
    // A row with -1 leaves both fields as they were built, which is how the check sees a sight
    // never aimed; a 0 passes this test and sets the background as the aim.
    if (aimed >= 0) {
        target.aimed = quintptr(aimed);
        target.aimedClient = quint32(aimed) & RecordingMouseInput::programBits;
    }
    target.aimedGone = aimedGone;
    // The table gives the program itself here, not a window id, so nothing is masked off.
    if (firstClick >= 0)
        target.firstClickClient = quint32(firstClick);
    target.underMappedSinceFirstClick = mappedSince;
    QCOMPARE(int(checkClickTarget(target)), check);
}

// The last move decides. It counts as the user's when a button was held with the pointer on or
// near the sight, or when it follows such a move closely; the result is the place of that last
// move.
void TestClickwardenLogic::userDrops_data()
{
    // Moves of a sight 364 x 84: where the display put it, whether a button was held and where the
    // pointer was, and when (ms).
    QTest::addColumn<QList<WindowMove>>("moves");
    QTest::addColumn<QPoint>("drop"); // (-1, -1): none
    const auto move = [](const QPoint &origin, bool held, const QPoint &pointer, qint64 at) {
        return WindowMove{origin, QRect(origin, QSize(364, 84)), held, pointer, at};
    };
    const QPoint none(-1, -1);
    QTest::newRow("no move") << QList<WindowMove>{} << none;
    QTest::newRow("dragged by its label") << QList<WindowMove>{move({100, 100}, true, {300, 130}, 0),
                                                               move({140, 120}, true, {340, 150}, 20)}
                                          << QPoint(140, 120);
    // The sight reaches to x 463 and y 183, so the pointer at (480, 200) is just outside and still
    // counts. A fast drag runs ahead of the window, which is why the bounds cannot be strict.
    QTest::newRow("the pointer a step ahead of the sight")
        << QList<WindowMove>{move({100, 100}, true, {480, 200}, 0)} << QPoint(100, 100);
    // The button is already up at 40 ms, but the move belongs to the drag just before it, so the
    // drop is the later place.
    QTest::newRow("the drag's last step seen after the release")
        << QList<WindowMove>{move({100, 100}, true, {300, 130}, 0), move({110, 100}, false, {310, 130}, 40)}
        << QPoint(110, 100);
    QTest::newRow("moved by another program") << QList<WindowMove>{move({500, 300}, false, {300, 130}, 0)} << none;
    // A held button alone is no proof of a drag: the pointer at (20, 900) is far from a sight at
    // (500, 300).
    QTest::newRow("moved by another program while a button is held elsewhere")
        << QList<WindowMove>{move({500, 300}, true, {20, 900}, 0)} << none;
    // After 5000 ms the unheld move no longer belongs to the drag. The earlier place is not
    // reported either, since the sight does not stand there any more.
    QTest::newRow("another program moves it a while after the user's drop")
        << QList<WindowMove>{move({100, 100}, true, {300, 130}, 0), move({500, 300}, false, {300, 130}, 5000)} << none;
    QTest::newRow("the user drags it again after another program moved it")
        << QList<WindowMove>{move({500, 300}, false, {300, 130}, 0), move({120, 100}, true, {320, 130}, 5000)}
        << QPoint(120, 100);
}

void TestClickwardenLogic::userDrops()
{
    QFETCH(QList<WindowMove>, moves);
    QFETCH(QPoint, drop);
    // An empty result is mapped to the table's marker, so no row can expect a real drop at (-1,
    // -1).
    QCOMPARE(userDrop(moves).value_or(QPoint(-1, -1)), drop);
}

// Runs without an application object, which suffices while the functions get screens, clocks and
// moves as arguments. A test that needs an event loop or a widget does not fit in here.
QTEST_APPLESS_MAIN(TestClickwardenLogic)
#include "tst_clickwardenlogic.moc"
