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
// Key presses (xdotool key names) to whatever holds the keyboard, e.g. an open drop-down list.
void pressKeys(const QStringList &keys);
void focus(const QString &window);
// Puts the window above the others (with no window manager, stacking is the programs' own).
void raise(const QString &window);
QString focusedWindow();
bool screenshot(const QString &window, const QString &file);
// Presses ULQ's close button, then "quit" in its close dialog, as a user does; false when the
// main window or the dialog did not show.
bool quitThroughCloseDialog(qint64 pid);

} // namespace XWindows
