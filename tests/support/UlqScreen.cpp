#include "UlqScreen.h"
#include "RunningCompanions.h"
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
        if (r.width() < 1000 && r.height() < 400 && r.width() > r.height())
            return window;
    }
    return {};
}

QString popupWindow(const QString &binDir)
{
    for (qint64 pid : runningCompanions(QStringLiteral("ulq_popup"), binDir)) {
        const QStringList windows = XWindows::visibleWindowsOf(pid);
        if (!windows.isEmpty())
            return windows.constFirst();
    }
    return {};
}

} // namespace UlqScreen
