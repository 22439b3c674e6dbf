#pragma once

#include "MouseInput.h"
#include "WindowHitTest.h"

#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class QScreen;

// The order-placing assistant's rules, apart from its windows so tests call them directly.
namespace Clickwarden {

// The number in a release field or a threshold: of the text (as Latin-1, other characters
// dropping out) only the characters 0-9, "-" and "." count, at most 99 of them, read as a decimal
// number; nothing or a malformed rest reads 0. "1,234.5K" is 1234.5, "0.5%" 0.5, "1.2.3" 0.
double numberFromText(const QString &text);

// Whether the text holds a digit that numberFromText reads; "", "--" and "n/a" hold none.
bool hasDigit(const QString &text);

// One message of the event server, taken apart. Fields are read as text (core JsonFieldText).
struct ListenMessage
{
    enum class Kind { Ignored, Announcement, Release };
    Kind kind = Kind::Ignored;
    QString country;
    // An announcement names the next event.
    QString nowTime;      // the server's time, "yyyy-MM-dd hh:mm"; empty unless a JSON string
    QString releaseDate;  // "yyyy-MM-dd"
    QString releaseTime;  // "hh:mm"
    QString indexName;
    // A release carries the figures of an event.
    QString previous;
    QString forecast;
    QString actual;
    QString eventName;
};

// "type" 0 (or present but no whole number) is an announcement, 1 a release; anything else, text
// that is no JSON object, and a message whose "dbres" is no array are ignored. An empty "dbres"
// gives empty fields.
ListenMessage parseListenMessage(const QString &text);

// What the window shows of an announcement: the release time moved by the difference between the
// server's clock and `now`, as "MM-dd hh:mm ", then country, a blank and the event's name. The time
// is left out when the release time does not read; no difference is made when the server's does
// not.
QString announcementText(const ListenMessage &announcement, const QDateTime &now);

enum class Direction { None, Higher, Lower };

struct Trigger
{
    Direction direction = Direction::None;
    // The actual figure, or the one taken as expected, holds no digit: nothing may be clicked.
    bool unreadable = false;
    double expected = 0;
    double actual = 0;
};

// Whether a release is one to click for. Expected is the forecast, or the previous figure when the
// forecast is empty. Higher: actual above expected by at least the higher threshold; lower: below
// by at least the lower one. Thresholds are read like the figures (empty is 0). The deviation is
// compared with a relative tolerance of 1e-9, so that 1.4 against 1.0 meets a threshold of 0.4
// although the difference of the two doubles is a hair below it.
Trigger decideTrigger(const QString &previous, const QString &forecast, const QString &actual,
                      const QString &thresholdHigher, const QString &thresholdLower);

// How Qt places a screen's logical pixels on the display's own: scaled by the screen's factor
// (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, automatic high-density scaling) about the screen's
// top-left corner, which keeps its place.
struct ScreenScale
{
    QPoint topLeft;
    qreal factor = 1.0;
};
QPoint screenPixels(const QPoint &logical, const ScreenScale &scale);
// The logical pixel a display pixel lies in (rounded to the nearest).
QPoint logicalPixels(const QPoint &display, const ScreenScale &scale);
// The scale of the screen a window is on (none for no screen).
ScreenScale screenScale(const QScreen *screen);
// A screen's area in the display's pixels, from its logical geometry and factor; a part pixel
// that the logical size rounded up is not counted.
QRect displayArea(const QRect &logicalGeometry, qreal factor);

// Where a sight clicks, in the display's pixels, from where the display shows its top-left corner:
// plus (315, 40) with the crosshair at its right end, plus (50, 40) with the crosshair at its left
// end, both scaled with the sight's image.
QPoint sightTarget(const QPoint &shownAt, bool crosshairRight, qreal factor = 1.0);

// Whether a display pixel lies on one of the screens (their areas in the display's pixels). A
// click anywhere else would land on the edge of the nearest one.
bool onAnyScreen(const QPoint &point, const QList<QRect> &screenAreas);

// What is known right before a sight's click: the window a press under its crosshair reaches,
// and what the user aimed the sight at.
struct ClickTarget
{
    quintptr under = 0;          // the window the press reaches (0: the display's background)
    quint32 underClient = 0;     // the display connection (program) that made it
    bool underIsOwnProgram = false; // of this installation's own programs
    // The window under the crosshair when the user started or last dropped the sight; none when
    // the sight was not aimed.
    std::optional<quintptr> aimed;
    quint32 aimedClient = 0;
    bool aimedGone = false;      // destroyed since: its id may now be another program's window
    // For sight 2 once sight 1's click of the same order went: that click's program, and whether
    // the window under was mapped after that click (the confirmation the order asks for).
    std::optional<quint32> firstClickClient;
    bool underMappedSinceFirstClick = false;
};

// Whether a click may go into the window under a sight's crosshair: only the very window the user
// aimed at while it lives, or, for sight 2, a window the first click's program mapped after that
// click. Never a window of this installation's own programs, whatever was aimed at. Otherwise
// what stands in the way: another window of the aimed program, another program's window, or the
// aimed window gone (or never aimed).
enum class ClickCheck { Allowed, OwnProgram, OtherWindowOfAimedProgram, OtherProgram, AimedWindowGone, NotAimed };
ClickCheck checkClickTarget(const ClickTarget &target);

// Where the user dropped a sight, from its moves as the display made them (oldest first): where
// the last move put it, when that move was the user's. A move is the user's where a mouse button
// was held with the pointer on the sight (its own drag, or the window manager's move of it), or
// where it came right after such a move (the last steps of a drag may be seen after the button
// went up). Nothing when the last move was made by another program or the window manager alone.
std::optional<QPoint> userDrop(const QList<WindowMove> &moves);

// A screen point as an absolute position on the 0..65535 scale of the primary screen (width and
// height counted inclusive), with truncating division.
QPoint absoluteMousePosition(const QPoint &point, const QRect &primaryScreen);

// A sight's face: its image and where its label and arrow buttons sit, inside the sight.
struct SightFace
{
    QString image;
    QRect label;
    QRect buttonLeft;
    QRect buttonRight;
};
// `higher` sights wear the large (">") images, the lower ones the small ("<") ones.
SightFace sightFace(bool higher, bool crosshairRight);

// What a press on a sight does: inside the button strip (95 <= x <= 295, y >= 50) it is left to
// the buttons; anywhere else it drags the sight.
HitArea sightHitTest(const QPoint &posInSight);

// The width the save-and-start panel gets by language index: a maximum for the short labels of
// Chinese, a minimum elsewhere.
struct PanelWidth
{
    bool isMaximum = false;
    int width = 0;
};
PanelWidth buttonPanelWidth(const QString &languageIndex);

} // namespace Clickwarden
