/*
 * Asks the X server whether its default screen has a compositing manager, over a short connection
 * of its own.
 */
#include "Compositing.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

bool desktopComposites()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    // A compositing manager owns the selection "_NET_WM_CM_S<screen>" (EWMH).
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    // False creates the atom if no client has named it yet.
    const Atom atom = XInternAtom(display, name.constData(), False);
    const bool owned = XGetSelectionOwner(display, atom) != None;
    XCloseDisplay(display);
    return owned;
}
