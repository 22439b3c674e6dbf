#pragma once

#include "TickerItem.h"

#include <QString>
#include <QVector>
#include <functional>

// One row of the ticker's two tables, as the tables show it.
struct TickerRow
{
    enum class Tag { Placeholder, Category, Pin };
    enum class Tone { Default, Link, Important };   // text colour
    enum class Fill { None, White, Pin };           // text background

    Tag tag = Tag::Placeholder;
    QString newsType;   // picks the word and colour of a category tag
    QString arrival = QStringLiteral("0");
    QString star = QStringLiteral("--");
    QString newsId = QStringLiteral("--");
    QString text = QStringLiteral("--");
    Tone tone = Tone::Default;
    Fill fill = Fill::None;

    static TickerRow news(const TickerItem &item, int arrival);
    static TickerRow pin(const TickerItem &item, int arrival);

    bool operator==(const TickerRow &other) const;
    bool operator!=(const TickerRow &other) const { return !(*this == other); }
};

// The ticker's eight rows and its pins. Rows 0 to 4 are the pin zone (rows 0 to
// pinnedCount-1 shown, newest first; rows 3 and 4 only ever hold placeholders), rows 5
// to 7 the news rows, newest first. A pin lasts pinDuration from its arrival; three
// pin slots are used in turn, so a fourth pin within that time takes over the oldest
// pin's slot and pushes the oldest pin out. Time comes from the clock given, so tests
// can move it by hand.
class TickerModel
{
public:
    static constexpr int RowCount = 8;
    static constexpr int PinZoneRows = 5;
    static constexpr int FirstNewsRow = 5;
    static constexpr int PinSlots = 3;
    static constexpr int DefaultPinDurationMs = 60000;

    using Clock = std::function<qint64()>;   // milliseconds, never going back

    explicit TickerModel(Clock clock = Clock(), int pinDurationMs = DefaultPinDurationMs);

    void setPinDuration(int milliseconds) { pinDurationMs = milliseconds; }
    void setClock(Clock clock);

    void addNewsRow(const TickerRow &row);
    void addPin(const TickerRow &row);
    // The oldest shown pin leaves the pin zone: it becomes a news row when it is newer
    // than the oldest news row, else it disappears.
    void expirePin();
    // Runs expirePin() once for every pin slot whose time is up, earliest first;
    // returns how many ran.
    int expireDuePins();
    // Milliseconds until the next pin slot runs out, or -1 when none is waiting.
    qint64 msUntilNextExpiry() const;

    const TickerRow &row(int index) const { return rows.at(index); }
    bool isRowHidden(int index) const { return hidden.at(index); }
    int pinnedCount() const { return pinned; }
    int pinSlotCount() const { return slotsUsed; }

private:
    qint64 now() const;

    Clock clock;
    int pinDurationMs;
    QVector<TickerRow> rows;
    QVector<bool> hidden;
    int pinned = 0;
    int slotsUsed = 0;
    bool slotActive[PinSlots] = { false, false, false };
    qint64 slotDeadline[PinSlots] = { 0, 0, 0 };
};

// Fixed height of the window for the shown pins: the newest news row alone or under
// one pin, or two pins, when collapsed; three rows without pins, four with, expanded.
int tickerWindowHeight(int pinnedCount, int rowHeight, bool expanded);

