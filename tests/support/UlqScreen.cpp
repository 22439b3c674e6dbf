/*
 * Finds ULQ's windows on the X display by going through a process's visible windows and comparing
 * sizes. Searches return the first match, or an empty string when none fits right now; the settled
 * search alone waits, repeating the popup search.
 */
#include "UlqScreen.h"
#include "OwnSessionProcess.h"
#include "Waits.h"
#include "XWindows.h"

#include <QRect>

namespace UlqScreen {

QString mainWindowOf(qint64 ulqPid)
{
    for (const QString &window : XWindows::visibleWindowsOf(ulqPid)) {
        const QRect r = XWindows::geometry(window);
        if (r.width() >= 1000 && r.height() >= 600)
            return window;
    }
    return {};
}

QString tickerWindowOf(qint64 ulqPid)
{
    for (const QString &window : XWindows::visibleWindowsOf(ulqPid)) {
        const QRect r = XWindows::geometry(window);
        // A 900x300 window passes; 300x350 fails, being taller than wide.
        if (r.width() < 1000 && r.height() < 400 && r.width() > r.height())
            return window;
    }
    return {};
}

QString popupWindowOf(const OwnSessionProcess &ulq, const QString &binDir)
{
    for (qint64 pid : ulq.programs(QStringLiteral("ulq_popup"), binDir)) {
        const QStringList windows = XWindows::visibleWindowsOf(pid);
        if (!windows.isEmpty())
            return windows.constFirst();
    }
    return {};
}

QString settledPopupWindowOf(const OwnSessionProcess &ulq, const QString &binDir, int timeoutMs)
{
    QString window;
    QRect lastPlace;
    const bool settled = waitUntil([&] {
        const QString now = popupWindowOf(ulq, binDir);
        const QRect place = now.isEmpty() ? QRect() : XWindows::geometry(now);
        // The first look can't succeed, as `window` is still empty then: the same window must be
        // seen in one place twice, and higher than 1 pixel.
        const bool atRest = !now.isEmpty() && now == window && place == lastPlace && place.height() > 1;
        window = now;
        lastPlace = place;
        return atRest;
    }, timeoutMs, 250);
    return settled ? window : QString();
}

} // namespace UlqScreen
