/*
 * Keeps the ticker's fixed list of eight rows and moves them as news and pins arrive and pins run
 * out. The lists rows and hidden run in parallel, so a row removed or inserted in one must be
 * removed or inserted at the same index in the other. addPin starts a deadline in one of three
 * slots; expireDuePins checks the deadlines against the clock and has expirePin take the oldest
 * pin off. Nothing here runs by itself: the owner asks msUntilNextExpiry when to call back.
 */
#include "TickerModel.h"

#include <QElapsedTimer>
#include <memory>

TickerRow TickerRow::news(const TickerItem &item, int arrival)
{
    TickerRow row;
    row.tag = Tag::Category;
    row.newsType = item.newsType;
    row.arrival = QString::number(arrival);
    row.star = item.star;
    row.newsId = item.newsId;
    row.text = item.text;
    // Important wins over the link colour.
    if (item.importance == QLatin1String("1"))
        row.tone = Tone::Important;
    else if (item.newsId != QLatin1String("--"))
        row.tone = Tone::Link;
    row.fill = Fill::White;
    return row;
}

TickerRow TickerRow::pin(const TickerItem &item, int arrival)
{
    TickerRow row = news(item, arrival);
    row.tag = Tag::Pin;
    row.tone = Tone::Important;
    row.fill = Fill::Pin;
    return row;
}

// ToolBarWindow rebuilds a table row only when this finds a difference, so a field left out here
// would leave a stale cell.
bool TickerRow::operator==(const TickerRow &other) const
{
    return tag == other.tag && tone == other.tone && fill == other.fill && newsType == other.newsType
        && arrival == other.arrival && star == other.star && newsId == other.newsId
        && text == other.text;
}

TickerModel::TickerModel(Clock clock, int pinDurationMs)
    : pinDurationMs(pinDurationMs)
    , rows(RowCount)
    , hidden(RowCount, false)
{
    setClock(std::move(clock));
    for (int i = 0; i < PinZoneRows; ++i)
        hidden[i] = true;
}

void TickerModel::setClock(Clock newClock)
{
    if (newClock) {
        clock = std::move(newClock);
        return;
    }
    // The shared pointer keeps the timer alive inside the clock and lets std::function copy the
    // lambda.
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    clock = [started] { return started->elapsed(); };
}

qint64 TickerModel::now() const
{
    return clock();
}

void TickerModel::addNewsRow(const TickerRow &row)
{
    rows.removeAt(RowCount - 1);
    hidden.removeAt(RowCount - 1);
    rows.insert(FirstNewsRow, row);
    hidden.insert(FirstNewsRow, false);
}

void TickerModel::addPin(const TickerRow &row)
{
    // Row 2 is the oldest of three shown pins, or a hidden left-over: a fourth pin
    // pushes it out for good.
    rows.removeAt(2);
    hidden.removeAt(2);
    rows.insert(0, row);
    hidden.insert(0, false);
    ++pinned;
    ++slotsUsed;
    // Slots go 1, 2, 0, 1, so a fourth pin meets the first pin's slot. If that is still active,
    // expirePin brings pinned from 4 back to 3 and hides row 3, a placeholder whose arrival 0
    // keeps it out of the news rows.
    const int slot = slotsUsed % PinSlots;
    if (slotActive[slot]) {
        slotActive[slot] = false;
        expirePin();
    }
    slotActive[slot] = true;
    slotDeadline[slot] = now() + pinDurationMs;
}

static int arrivalNumber(const TickerRow &row)
{
    return row.arrival.toInt();   // non-numeric text reads as 0
}

void TickerModel::expirePin()
{
    if (pinned <= 0)
        return;
    --pinned;
    const int r = pinned;
    hidden[r] = true;

    // With news arrivals 9, 7, 4, a pin numbered 8 drops the 4 and lands in row 6, giving 9, 8, 7;
    // a pin numbered 4 or lower just stays hidden.
    const int n = arrivalNumber(rows.at(r));
    if (n <= arrivalNumber(rows.at(RowCount - 1)))
        return;
    rows.removeAt(RowCount - 1);
    hidden.removeAt(RowCount - 1);
    int target = RowCount - 1;
    if (n > arrivalNumber(rows.at(FirstNewsRow)))
        target = FirstNewsRow;
    else if (n > arrivalNumber(rows.at(FirstNewsRow + 1)))
        target = FirstNewsRow + 1;
    TickerRow moved = rows.at(r);
    moved.fill = TickerRow::Fill::White;
    rows.insert(target, moved);
    hidden.insert(target, false);
}

int TickerModel::expireDuePins()
{
    int ran = 0;
    const qint64 current = now();
    for (;;) {
        int due = -1;
        for (int slot = 0; slot < PinSlots; ++slot) {
            if (slotActive[slot] && slotDeadline[slot] <= current
                && (due < 0 || slotDeadline[slot] < slotDeadline[due]))
                due = slot;
        }
        if (due < 0)
            return ran;
        slotActive[due] = false;
        expirePin();
        ++ran;
    }
}

qint64 TickerModel::msUntilNextExpiry() const
{
    qint64 next = -1;
    const qint64 current = now();
    for (int slot = 0; slot < PinSlots; ++slot) {
        if (!slotActive[slot])
            continue;
        // An overdue pin counts as 0, since -1 means that none is waiting.
        const qint64 left = qMax<qint64>(0, slotDeadline[slot] - current);
        if (next < 0 || left < next)
            next = left;
    }
    return next;
}

int tickerWindowHeight(int pinnedCount, int rowHeight, bool expanded)
{
    // With rowHeight 25, collapsed without pins gives 27; expanded with three pins still counts
    // four rows and gives 102.
    const int rowsShown = expanded ? (pinnedCount > 1 ? 4 : pinnedCount + 3)
                                   : (pinnedCount > 1 ? 2 : pinnedCount + 1);
    return rowHeight * rowsShown + 2;
}
