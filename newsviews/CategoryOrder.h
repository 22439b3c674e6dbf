#pragma once

#include <QStringList>

// The category order value: the nine category keys joined by "_" in the user's display order.
// It lives in the shared settings list (filled by the configuration load) and in the store under
// "funcorder_part1" / "filterBarSequence". The filter bar, the drop-down's rows and its overflow
// list all lay out from it; the bar and the rows rewrite it after a drop.
namespace CategoryOrder {

// The nine keys of an order value. A value that does not name each of the nine keys exactly
// once (an unknown key, a key twice, an empty part: the load only counts the parts) gives the
// default order, so that every place finds its widget; *valid tells which case it was.
QStringList keysOf(const QString &orderValue, bool *valid = nullptr);

// The keys of the value in the shared settings list. A bad value is logged once, not on every
// layout pass; it stays as stored until the next re-order writes a good one.
QStringList current();

// Makes keys the order value: the shared settings list, then the store.
void store(const QStringList &keys);

} // namespace CategoryOrder
