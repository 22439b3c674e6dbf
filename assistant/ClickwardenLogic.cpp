/*
 * Turns event-server messages into click decisions and works out where, and whether, a click may
 * land. An announcement goes from parseListenMessage to announcementText for display, while the
 * figures of a release are weighed by decideTrigger, which reads them through hasDigit and
 * numberFromText. The geometry functions move points between Qt's logical pixels and the display's
 * own, and checkClickTarget and userDrop judge records the caller has collected. Nothing is kept
 * between calls.
 */
#include "ClickwardenLogic.h"

#include "JsonFieldText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace Clickwarden {

namespace {

// Even 99 digits stay within about 1e99, far inside a double's range, so a long field cannot
// overflow.
const int maximumNumberCharacters = 99;
const double relativeTolerance = 1e-9;

QByteArray numberCharacters(const QString &text)
{
    // Characters outside Latin-1 become "?" here and so drop out below.
    const QByteArray latin1 = text.toLatin1();
    QByteArray kept;
    for (const char c : latin1) {
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
            kept.append(c);
            if (kept.size() == maximumNumberCharacters)
                break;
        }
    }
    return kept;
}

// The slack grows with the figures because the rounding error of their difference does: near
// 1,000,000 it is 0.001, near 1 it is 1e-9.
bool reaches(double deviation, double threshold, double scale)
{
    return deviation >= threshold - relativeTolerance * scale;
}

} // namespace

double numberFromText(const QString &text)
{
    const QByteArray kept = numberCharacters(text);
    if (kept.isEmpty())
        return 0;
    bool ok = false;
    const double value = kept.toDouble(&ok);
    return ok ? value : 0;
}

bool hasDigit(const QString &text)
{
    const QByteArray kept = numberCharacters(text);
    return std::any_of(kept.cbegin(), kept.cend(), [](char c) { return c >= '0' && c <= '9'; });
}

ListenMessage parseListenMessage(const QString &text)
{
    // Each early return below hands this back untouched, so its kind is still Ignored.
    ListenMessage message;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return message;
    const QJsonObject object = document.object();
    const auto typeAt = object.constFind(QStringLiteral("type"));
    if (typeAt == object.constEnd())
        return message;
    // A type that is no whole number counts as 0.
    double type = 0;
    if (typeAt->isDouble()) {
        const double value = typeAt->toDouble();
        if (std::isfinite(value) && std::floor(value) == value)
            type = value;
    }
    // 2 or -1 ends here, while 0.5 or the string "1" has become 0 above and goes on as an
    // announcement.
    if (type != 0 && type != 1)
        return message;

    const QJsonValue rows = object.value(QStringLiteral("dbres"));
    if (!rows.isArray())
        return message;
    const QJsonArray rowArray = rows.toArray();
    // An empty array reads as one element whose fields are all empty.
    const QJsonValue row = rowArray.isEmpty() ? QJsonValue() : rowArray.first();
    const auto field = [&row](const char *key) {
        return JsonFieldText::memberText(row, QLatin1String(key));
    };
    message.country = field("country");
    if (type == 0) {
        message.kind = ListenMessage::Kind::Announcement;
        // The server's time stands beside "dbres" in the message itself, so it is not read through
        // field().
        const QJsonValue nowTime = object.value(QStringLiteral("nowtime"));
        message.nowTime = nowTime.isString() ? nowTime.toString() : QString();
        message.releaseDate = field("t_date");
        message.releaseTime = field("t_time");
        message.indexName = field("index_name");
    } else {
        message.kind = ListenMessage::Kind::Release;
        message.previous = field("front_value");
        message.forecast = field("forecast_value");
        message.actual = field("real_value");
        message.eventName = field("eventname");
    }
    return message;
}

QString announcementText(const ListenMessage &announcement, const QDateTime &now)
{
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm");
    const QDateTime serverNow = QDateTime::fromString(announcement.nowTime, format);
    const QDateTime release = QDateTime::fromString(
        announcement.releaseDate + QLatin1Char(' ') + announcement.releaseTime, format);
    // Positive when the local clock is ahead. With the server at 10:00 and now at 18:00:20 it is
    // 28820 seconds, so a release at 10:30 shows as 18:30, the seconds being dropped by the
    // format.
    const qint64 offset = serverNow.isValid() ? serverNow.secsTo(now) : 0;
    QString shown;
    if (release.isValid())
        shown = release.addSecs(offset).toString(QStringLiteral("MM-dd hh:mm "));
    return shown + announcement.country + QLatin1Char(' ') + announcement.indexName;
}

Trigger decideTrigger(const QString &previous, const QString &forecast, const QString &actual,
                      const QString &thresholdHigher, const QString &thresholdLower)
{
    Trigger trigger;
    // Only an empty forecast falls back to the previous figure; a forecast of "--" is kept and
    // makes the release unreadable.
    const QString expectedText = forecast.isEmpty() ? previous : forecast;
    // Must come before the conversion: numberFromText gives 0 for a text without digits, which
    // would then be compared like a real figure of 0.
    if (!hasDigit(actual) || !hasDigit(expectedText)) {
        trigger.unreadable = true;
        return trigger;
    }
    trigger.expected = numberFromText(expectedText);
    trigger.actual = numberFromText(actual);
    const double higher = numberFromText(thresholdHigher);
    const double lower = numberFromText(thresholdLower);
    const double c = trigger.actual;
    const double expected = trigger.expected;
    // Equal figures enter neither branch, so an empty threshold, read as 0, still needs some
    // deviation to trigger.
    if (c > expected) {
        const double scale = std::max({std::fabs(c), std::fabs(expected), std::fabs(higher)});
        if (reaches(c - expected, higher, scale))
            trigger.direction = Direction::Higher;
    } else if (expected > c) {
        // The deviation is positive here too, so the lower threshold is entered without a minus:
        // 2.1 against 2.5 deviates by 0.4 and meets 0.3.
        const double scale = std::max({std::fabs(c), std::fabs(expected), std::fabs(lower)});
        if (reaches(expected - c, lower, scale))
            trigger.direction = Direction::Lower;
    }
    return trigger;
}

QPoint screenPixels(const QPoint &logical, const ScreenScale &scale)
{
    // With the corner at (1920, 0) and factor 1.5, logical (2020, 100) becomes (2070, 150).
    return scale.topLeft + (logical - scale.topLeft) * scale.factor;
}

QPoint logicalPixels(const QPoint &display, const ScreenScale &scale)
{
    if (scale.factor <= 0)
        return display;
    // Rounding happens once, on the distance from the corner. At factor 1.5 and corner x 1920,
    // display x 2071 gives 2021, which screenPixels turns into 2072, so a round trip may be a
    // pixel off.
    const QPointF fromCorner = QPointF(display - scale.topLeft) / scale.factor;
    return scale.topLeft + fromCorner.toPoint();
}

ScreenScale screenScale(const QScreen *screen)
{
    // The default has corner (0, 0) and factor 1, which leaves points unchanged in both
    // conversions.
    if (!screen)
        return {};
    return {screen->geometry().topLeft(), screen->devicePixelRatio()};
}

QRect displayArea(const QRect &logicalGeometry, qreal factor)
{
    // A display 1366 wide at factor 1.5 has a logical width of 911; 911 * 1.5 is 1366.5, cut to
    // 1366. The 1e-9 keeps a product a hair below a whole number from losing a pixel.
    return QRect(logicalGeometry.topLeft(), QSize(int(std::floor(logicalGeometry.width() * factor + 1e-9)),
                                                  int(std::floor(logicalGeometry.height() * factor + 1e-9))));
}

QPoint sightTarget(const QPoint &shownAt, bool crosshairRight, qreal factor)
{
    const QPoint crosshair = crosshairRight ? QPoint(315, 40) : QPoint(50, 40);
    // The sight's image is drawn scaled from its corner on the display.
    return shownAt + crosshair * factor;
}

bool onAnyScreen(const QPoint &point, const QList<QRect> &screenAreas)
{
    for (const QRect &area : screenAreas) {
        if (area.contains(point))
            return true;
    }
    return false;
}

QPoint absoluteMousePosition(const QPoint &point, const QRect &primaryScreen)
{
    const qint64 width = primaryScreen.right() - primaryScreen.left() + 1;
    const qint64 height = primaryScreen.bottom() - primaryScreen.top() + 1;
    // A null rectangle has width and height 0; this avoids dividing by zero.
    if (width <= 0 || height <= 0)
        return QPoint();
    // The product is taken in 64 bits because it leaves the int range from 32769 pixels on. At
    // width 1920, x 960 gives 32767.
    return QPoint(int(qint64(point.x()) * 65535 / width), int(qint64(point.y()) * 65535 / height));
}

SightFace sightFace(bool higher, bool crosshairRight)
{
    const QString size = higher ? QStringLiteral("large") : QStringLiteral("small");
    // The "_left" images have the body at the left, so their crosshair is at the right end.
    if (crosshairRight)
        return {QStringLiteral(":/img/%1_left.png").arg(size), QRect(101, 10, 131, 41),
                QRect(101, 50, 41, 23), QRect(164, 50, 41, 23)};
    return {QStringLiteral(":/img/%1_right.png").arg(size), QRect(161, 10, 131, 41),
            QRect(161, 50, 41, 23), QRect(220, 50, 41, 23)};
}

HitArea sightHitTest(const QPoint &posInSight)
{
    // The arrow buttons of both faces lie between x 101 and 260 from y 50 down; one placed outside
    // the strip would drag the sight when pressed.
    const bool inButtonStrip = posInSight.x() >= 95 && posInSight.x() <= 295 && posInSight.y() >= 50;
    return inButtonStrip ? HitArea::None : HitArea::Caption;
}

ClickCheck checkClickTarget(const ClickTarget &target)
{
    // Tested first, so that neither permission below can let a click into an own window.
    if (target.underIsOwnProgram)
        return ClickCheck::OwnProgram;
    if (target.aimed && !target.aimedGone && target.under == *target.aimed)
        return ClickCheck::Allowed;
    // Does not look at the aim, so sight 2 may click the confirmation even if it was never aimed
    // or its aimed window is gone.
    if (target.firstClickClient && target.underClient == *target.firstClickClient && target.underMappedSinceFirstClick)
        return ClickCheck::Allowed;
    // From here on the click is refused and only the reason is sought; aimedClient means something
    // only once there is an aim.
    if (!target.aimed)
        return ClickCheck::NotAimed;
    if (target.aimedGone)
        return ClickCheck::AimedWindowGone;
    if (target.underClient == target.aimedClient)
        return ClickCheck::OtherWindowOfAimedProgram;
    return ClickCheck::OtherProgram;
}

std::optional<QPoint> userDrop(const QList<WindowMove> &moves)
{
    // The pointer leads the window by the steps the window manager has not carried out yet.
    const int lead = 32;
    const qint64 dragTailMs = 200;
    bool byUser = false;
    qint64 lastUserMoveAt = 0;
    for (const WindowMove &move : moves) {
        const bool held = move.buttonHeld && move.area.adjusted(-lead, -lead, lead, lead).contains(move.pointer);
        // Each accepted move restarts the 200 ms. After a held move at 1000, moves without the
        // button at 1150 and 1300 still count, but one at 1500 does not, nor do later ones until
        // the button is held again.
        byUser = held || (byUser && move.atMs - lastUserMoveAt < dragTailMs);
        if (byUser)
            lastUserMoveAt = move.atMs;
    }
    // byUser now speaks for the last move alone: a drag followed by another program's move gives
    // nothing.
    if (moves.isEmpty() || !byUser)
        return std::nullopt;
    return moves.last().origin;
}

PanelWidth buttonPanelWidth(const QString &languageIndex)
{
    // Compared as text, so an empty or unlisted index ends at the minimum of 200.
    if (languageIndex == QLatin1String("0") || languageIndex == QLatin1String("2"))
        return {true, 100};
    if (languageIndex == QLatin1String("9") || languageIndex == QLatin1String("11")
        || languageIndex == QLatin1String("12"))
        return {false, 315};
    return {false, 200};
}

} // namespace Clickwarden
