/*
 * Decides whether and when an ended companion is started again. A reported end is dropped if it
 * was announced in time or restarting has stopped; otherwise the companion's backoff gives a wait
 * and its single-shot timer is armed, which leads to the stored restart function. Reports about a
 * name that was not added change nothing.
 */
#include "CompanionKeeper.h"
#include "DebugLog.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>

RestartBackoff::RestartBackoff(const Timings &timings)
    : m_timings(timings)
{
}

int RestartBackoff::nextDelayMs(qint64 ranForMs)
{
    // Zero means no wait was given yet. With the default timings, quick ends give 1000, 2000, 4000
    // and so on to 32000, then 60000 ms.
    if (m_lastDelayMs == 0 || ranForMs >= m_timings.resetAfterMs)
        m_lastDelayMs = m_timings.firstDelayMs;
    else
        m_lastDelayMs = std::min(m_lastDelayMs * 2, m_timings.maxDelayMs);
    return m_lastDelayMs;
}

CompanionKeeper::CompanionKeeper(QObject *parent)
    : QObject(parent)
{
    m_elapsed.start();
}

void CompanionKeeper::setTimings(const RestartBackoff::Timings &timings)
{
    m_timings = timings;
    // A fresh backoff also forgets earlier waits; a timer already running keeps its delay.
    for (Companion &companion : m_companions)
        companion.backoff = RestartBackoff(timings);
}

void CompanionKeeper::setClock(const Clock &clock)
{
    m_clock = clock;
}

qint64 CompanionKeeper::now() const
{
    return m_clock ? m_clock() : m_elapsed.elapsed();
}

void CompanionKeeper::addCompanion(const QString &programName, const std::function<void()> &restart)
{
    Companion companion;
    companion.restart = restart;
    companion.backoff = RestartBackoff(m_timings);
    companion.timer = new QTimer(this);
    companion.timer->setSingleShot(true);
    // Captures the name, not the entry, because the hash may move its entries as it grows.
    connect(companion.timer, &QTimer::timeout, this, [this, programName] { restartNow(programName); });
    m_companions.insert(programName, companion);
}

void CompanionKeeper::started(const QString &programName)
{
    auto it = m_companions.find(programName);
    if (it == m_companions.end())
        return;
    it->timer->stop();
    // After a wanted end this is still false, so the earlier run's start time stays.
    if (it->crashed) {
        it->runSinceMs = now();
        it->crashed = false;
    }
}

void CompanionKeeper::endWanted(const QString &programName)
{
    auto it = m_companions.find(programName);
    if (it == m_companions.end())
        return;
    it->endWanted = true;
    it->wantedEndAtMs = now();
}

void CompanionKeeper::companionEnded(const QString &programName)
{
    auto it = m_companions.find(programName);
    if (it == m_companions.end() || m_stopped)
        return;
    if (it->endWanted) {
        // Cleared even when the window has passed, so a late end falls through and counts as a
        // crash.
        it->endWanted = false;
        if (now() - it->wantedEndAtMs <= m_timings.wantedEndWindowMs) {
            qCDebug(ulqDebug).noquote() << programName << "ended as wanted";
            return;
        }
    }
    // A second report during the wait must not double the delay again.
    if (it->timer->isActive())
        return;
    const int delay = it->backoff.nextDelayMs(now() - it->runSinceMs);
    it->crashed = true;
    qWarning().noquote() << programName << "ended; starting it again in" << delay << "ms";
    it->timer->start(delay);
    emit restartScheduled(programName, delay);
}

void CompanionKeeper::stopRestarting()
{
    m_stopped = true;
    for (Companion &companion : m_companions)
        companion.timer->stop();
}

bool CompanionKeeper::isRestartPending(const QString &programName) const
{
    const auto it = m_companions.constFind(programName);
    return it != m_companions.constEnd() && it->timer->isActive();
}

void CompanionKeeper::restartNow(const QString &programName)
{
    if (m_stopped)
        return;
    qCDebug(ulqDebug).noquote() << "starting" << programName << "again";
    // Comes first so that an end reported from within the restart call is measured from this
    // start.
    started(programName);
    m_companions[programName].restart();
}
