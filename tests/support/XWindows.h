#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

// What a user sees and does on the X server, through xdotool and ImageMagick: the visible
// windows of a process, their places, clicks and screenshots.
namespace XWindows {

QStringList visibleWindowsOf(qint64 pid);
// The first of them, whichever it is; empty when the process shows none.
QString anyVisibleWindowOf(qint64 pid);
QRect geometry(const QString &window);
QString title(const QString &window);
void click(const QString &window, int x, int y);
void pressReturn(const QString &window);
void focus(const QString &window);
// Puts the window above the others (with no window manager, stacking is the programs' own).
void raise(const QString &window);
// Types text into whatever has the keyboard focus, as a user types it.
void typeText(const QString &text);
// Presses keys by their X names ("Down", "Return", "Home") into the focused window.
void pressKeys(const QStringList &keys);
// Turns the mouse wheel down `steps` notches over a point of the window.
void scrollDown(const QString &window, int x, int y, int steps);
// Presses the left button at a point of the window, moves by `offset` in a few steps and lets go.
void drag(const QString &window, int x, int y, const QPoint &offset);
QString focusedWindow();
bool screenshot(const QString &window, const QString &file);
// Presses ULQ's close button, then "quit" in its close dialog, as a user does; false when the
// main window or the dialog did not show.
bool quitThroughCloseDialog(qint64 pid);

} // namespace XWindows
