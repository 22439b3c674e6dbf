/*
 * Carries a widget drag from the press to the new order of its siblings. run packs a text and the
 * press position into the mime data and blocks until the drag ends; meanwhile the owner's enter
 * and drop handlers answer through answerEnter, isOwnDrop, reordered and answerDrop. The functions
 * keep no state, so the owner has to remember which widget is being dragged.
 */
#include "CategoryDrag.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <numeric>

namespace CategoryDrag {

const char hotSpotFormat[] = "application/x-hotspot";

QByteArray hotSpotData(const QPoint &pressPosition)
{
    return QByteArray::number(pressPosition.x()) + ' ' + QByteArray::number(pressPosition.y());
}

QPoint hotSpotFrom(const QByteArray &data)
{
    const QList<QByteArray> parts = data.split(' ');
    if (parts.size() != 2)
        return QPoint();
    return QPoint(parts.at(0).toInt(), parts.at(1).toInt());
}

int fittingCount(const QVector<int> &minimumWidths, int available)
{
    int sum = 0;
    for (int i = 0; i < minimumWidths.size(); ++i) {
        sum += minimumWidths.at(i);
        // A sum equal to available still fits. Widths 50, 60, 70 with 120 available give sums 50,
        // 110, 180, so the result is 2.
        if (sum > available)
            return i;
    }
    return minimumWidths.size();
}

QVector<int> dropOrder(const QVector<Place> &places)
{
    QVector<int> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&places](int a, int b) {
        const Place &pa = places.at(a);
        const Place &pb = places.at(b);
        if (pa.neverLaidOut != pb.neverLaidOut)
            return pb.neverLaidOut;
        // Two places never laid out compare as equal, which leaves their order to the stable sort.
        // Keys 40, 0 (never laid out) and 10 give the order 2, 0, 1.
        return !pa.neverLaidOut && pa.sortKey < pb.sortKey;
    });
    return order;
}

void run(QWidget *owner, QWidget *dragged, const QPoint &pressPosition, const QString &dragText)
{
    auto *mimeData = new QMimeData;
    mimeData->setText(dragText);
    mimeData->setData(QLatin1String(hotSpotFormat), hotSpotData(pressPosition));
    auto *drag = new QDrag(owner);
    // The drag takes ownership of the mime data, and Qt disposes of the drag object itself once it
    // is over.
    drag->setMimeData(mimeData);
    drag->setPixmap(dragged->grab());
    drag->setHotSpot(pressPosition);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

namespace {

// Another application's drag (or one that changes nothing here): its source must not delete
// what it dragged, so a move is never answered.
void acceptAsCopy(QDropEvent *event)
{
    if (event->possibleActions() & Qt::CopyAction) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace

void answerEnter(QDropEvent *event, const QWidget *owner)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
    } else if (event->source() == owner) {
        // run offers copy as the default action, so a move has to be set explicitly before
        // accepting.
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        acceptAsCopy(event);
    }
}

void answerDrop(QDropEvent *event, bool reordered)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
    } else if (reordered) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        acceptAsCopy(event);
    }
}

bool isOwnDrop(const QDropEvent *event, const QWidget *owner, const QString &dragText, const QWidget *dragged)
{
    return dragged && event->source() == owner && event->mimeData()->hasText()
        && event->mimeData()->text() == dragText;
}

QList<QWidget *> reordered(const QList<QWidget *> &widgets, QWidget *dragged, const QWidget *container,
                           const QWidget *owner, const QDropEvent *event, Qt::Orientation axis)
{
    const QPoint hotSpot = hotSpotFrom(event->mimeData()->data(QLatin1String(hotSpotFormat)));
    // This has to come before the positions are read below. A drop at (150, 40) with the container
    // at (10, 30) and hot spot (7, 5) moves the widget to (133, 5). The owner must be an ancestor
    // of the container for mapTo to work.
    dragged->move(event->pos() - container->mapTo(owner, QPoint()) - hotSpot);

    QVector<Place> places;
    for (const QWidget *widget : widgets) {
        const QPoint at = widget->pos();
        // Position (0, 0) alone is not enough: the first visible item may well sit there, and a
        // hidden one that was once laid out keeps its old position.
        places.append({axis == Qt::Horizontal ? at.x() : at.y(), widget->isHidden() && at.isNull()});
    }
    QList<QWidget *> result;
    for (int index : dropOrder(places))
        result.append(widgets.at(index));
    return result;
}

} // namespace CategoryDrag
