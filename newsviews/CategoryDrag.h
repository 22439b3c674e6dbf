#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QVector>
#include <Qt>

class QDropEvent;
class QWidget;

// The drag-and-drop re-ordering that the filter bar (items side by side) and its drop-down
// (rows one below the other) share. Only a drag that the widget itself started re-orders; any
// other drag is taken as a copy at most, so that its source never deletes what it dragged.
namespace CategoryDrag {

// Mime format of the press position inside the dragged widget.
extern const char hotSpotFormat[];

// The press position as two decimal numbers joined by one blank ("7 12").
QByteArray hotSpotData(const QPoint &pressPosition);
// Reads it back: exactly two blank-separated parts, a part that is not a number reading as 0;
// anything else is (0, 0).
QPoint hotSpotFrom(const QByteArray &data);

// How many items, taken in order, fit: an item shows while the running sum of the minimum
// widths up to and including it is not more than available.
int fittingCount(const QVector<int> &minimumWidths, int available);

// One widget's place for the drop sort.
struct Place
{
    int sortKey;       // x in the bar, y in the drop-down, within the container
    bool neverLaidOut; // hidden since it was made: its position says nothing
};
// Indexes into places in their new order: ascending sort keys, ties in their previous order;
// places never laid out after all others, in their previous order.
QVector<int> dropOrder(const QVector<Place> &places);

// Drags `dragged` (a widget that owner watches, pressed at pressPosition) with owner's drag text
// and the press position as hot spot; returns when the drag has ended.
void run(QWidget *owner, QWidget *dragged, const QPoint &pressPosition, const QString &dragText);

// Answers a drag entering owner: refused without text; owner's own drag moves; any other is
// taken as a copy at most.
void answerEnter(QDropEvent *event, const QWidget *owner);

// Answers a drop: refused without text; the drop that re-ordered moves; any other changed
// nothing and is taken as a copy at most.
void answerDrop(QDropEvent *event, bool reordered);

// True for the one drop that re-orders: owner's drag text, owner's own drag, a widget dragged.
bool isOwnDrop(const QDropEvent *event, const QWidget *owner, const QString &dragText, const QWidget *dragged);

// Puts dragged where the drop places its hot spot (in owner's coordinates, less the container's
// position) and returns widgets sorted by their place along axis.
QList<QWidget *> reordered(const QList<QWidget *> &widgets, QWidget *dragged, const QWidget *container,
                           const QWidget *owner, const QDropEvent *event, Qt::Orientation axis);

} // namespace CategoryDrag
