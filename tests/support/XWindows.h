#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

// What a user sees and does on the X server, through xdotool and ImageMagick: the visible
// windows of a process, their places, clicks and screenshots.
namespace XWindows {

QStringList visibleWindowsOf(qint64 pid);
QRect geometry(const QString &window);
QString title(const QString &window);
void click(const QString &window, int x, int y);
void pressReturn(const QString &window);
void focus(const QString &window);
QString focusedWindow();
bool screenshot(const QString &window, const QString &file);

} // namespace XWindows
