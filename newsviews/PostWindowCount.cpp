/*
 * Wraps a single-shot timer that emits finished once after start(), unless stop() comes first.
 */
#include "PostWindowCount.h"

#include <QTimer>

#include <climits>

PostWindowCount::PostWindowCount(QObject *parent)
    : QObject(parent), timer(new QTimer(this))
{
    timer->setSingleShot(true);
    // Coarse timers may end up to 5 % early; the popup stays its full time.
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &PostWindowCount::finished);
}

void PostWindowCount::start()
{
    timer->start(durationMs());
}

void PostWindowCount::stop()
{
    timer->stop();
}

bool PostWindowCount::isRunning() const
{
    return timer->isActive();
}

void PostWindowCount::setSecondMs(int ms)
{
    // At least 1, because durationMs divides by it.
    secondMs = qMax(1, ms);
}

int PostWindowCount::durationMs() const
{
    // Capped before multiplying: at 1000 ms the limit is 2147483 seconds, so the product stays
    // within int.
    return qBound(0, seconds, INT_MAX / secondMs) * secondMs;
}
