#pragma once

#include <QPoint>
#include <QString>

class OwnSessionProcess;

// Where a user finds things in ULQ's windows, in Chinese (the language of a fresh start), each
// point relative to its window's top-left corner; the titles by which the windows are found. A
// point near a window's right edge is given from that edge (use fromRight with its width).
namespace UlqScreen {

// ULQ's windows told apart by their size, whatever the language of their titles: the main
// window is the large one, the ticker a wide strip, the popup the popup program's one window
// (of the ULQ the test started).
QString mainWindowOf(qint64 ulqPid);
QString tickerWindowOf(qint64 ulqPid);
QString popupWindowOf(const OwnSessionProcess &ulq, const QString &binDir);
// The popup window once it has slid in (its place unchanged between two looks), waited for by
// the clock; empty when it did not come to rest within timeoutMs.
QString settledPopupWindowOf(const OwnSessionProcess &ulq, const QString &binDir, int timeoutMs);

constexpr QPoint fromRight(int windowWidth, QPoint point) { return QPoint(windowWidth - point.x(), point.y()); }

namespace Main {
const QString title = QStringLiteral("岚析坊");
constexpr QPoint introductionSkip{500, 604};
constexpr QPoint languageBox{256, 24};
constexpr QPoint login{554, 24};
constexpr QPoint registration{649, 24};
constexpr QPoint logout{601, 24};
constexpr QPoint about{847, 22};
constexpr QPoint close{24, 20}; // from the right
constexpr QPoint liveSection{46, 65};
constexpr QPoint calendarSection{137, 65};
constexpr QPoint quotesSection{228, 65};
constexpr QPoint splitView{908, 136};
constexpr QPoint assistant{908, 167};
constexpr QPoint settings{867, 199};
constexpr QPoint experts{908, 230};
} // namespace Main

namespace Registration {
const QString title = QStringLiteral("注册");
constexpr QPoint phone{279, 122};
constexpr QPoint userName{249, 173};
constexpr QPoint password{249, 214};
constexpr QPoint confirmation{249, 257};
constexpr QPoint sendCode{325, 306};
constexpr QPoint code{200, 305};
constexpr QPoint submit{249, 355};
constexpr QPoint close{21, 18}; // from the right
} // namespace Registration

namespace Login {
const QString title = QStringLiteral("登录");
constexpr QPoint passwordPage{151, 352};
constexpr QPoint account{254, 119};
constexpr QPoint password{254, 168};
constexpr QPoint submit{249, 296};
constexpr QPoint close{21, 18}; // from the right
} // namespace Login

// The settings window; the expert platform is its subscription page.
namespace SettingsWindow {
const QString title = QStringLiteral("功能定制");
constexpr QPoint basicPage{65, 81};
constexpr QPoint timeZonePage{65, 117};
constexpr QPoint subscriptionPage{65, 153};
constexpr QPoint close{13, 18}; // from the right
// Subscription page.
constexpr QPoint secondRecommendedExpert{352, 288};
constexpr QPoint expertsScrollAt{400, 350};
constexpr QPoint firstRollingExpertAfterSixNotches{198, 301};
constexpr QPoint saveSubscriptions{461, 511};
// Basic page.
constexpr QPoint popupBottomLeft{322, 286};
constexpr QPoint popupMetals{432, 407};
constexpr QPoint saveBasic{501, 511};
// Time-zone page.
constexpr QPoint timeZoneBox{405, 148};
constexpr QPoint saveTimeZone{461, 321};
constexpr QPoint closeTimeZone{556, 321};
} // namespace SettingsWindow

namespace Article {
const QString titlePrefix = QStringLiteral("详情页");
constexpr QPoint report{58, 227};
constexpr QPoint firstReason{29, 55};
constexpr QPoint sendReport{247, 302};
constexpr QPoint close{22, 16}; // from the right
} // namespace Article

namespace Popup {
constexpr QPoint firstItem{50, 82};
} // namespace Popup

namespace Ticker {
const QString title = QStringLiteral("ToolBarWindow");
constexpr QPoint newestRow{200, 13};
} // namespace Ticker

namespace SplitView {
const QString title = QStringLiteral("分屏");
constexpr QPoint fullWindow{281, 20};
} // namespace SplitView

namespace Account {
const QString title = QStringLiteral("账号信息");
constexpr QPoint startAssistant{74, 250};
constexpr QPoint close{17, 17}; // from the right
} // namespace Account

namespace Assistant {
const QString title = QStringLiteral("疾点神手");
constexpr QPoint higherSight1{407, 140};
constexpr QPoint higherThreshold{257, 140};
constexpr QPoint saveParameters{637, 281};
constexpr QPoint startStop{637, 338};
constexpr QPoint close{16, 17}; // from the right
// A sight: dragged by its face; it clicks at its crosshair.
const QString sightTitle = QStringLiteral("MainWindow");
constexpr QPoint sightFace{40, 40};
constexpr QPoint sightCrosshair{315, 40};
} // namespace Assistant

namespace About {
constexpr QPoint close{17, 17}; // from the right
} // namespace About

namespace CloseDialog {
const QString title = QStringLiteral("关闭选项");
constexpr QPoint cancel{200, 188};
} // namespace CloseDialog

} // namespace UlqScreen
