/*
 * Watches the X events Qt receives for the loss of one window and reports it through queued
 * signals. A destroyed window's id is remembered, so that later X errors naming it can be
 * swallowed; other messages pass on to Qt.
 */
#include "WindowLossWatch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

// Enough for the few windows one watch sees destroyed in a session.
const int destroyedKept = 8;

} // namespace

WindowLossWatch::WindowLossWatch(QWidget *window) : QObject(window), m_window(window)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowLossWatch::~WindowLossWatch()
{
    // The application object may already be gone when the window is destroyed late.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

bool WindowLossWatch::nativeEventFilter(const QByteArray &eventType, void *message, long *result)
{
    Q_UNUSED(result)
    if (eventType != "xcb_generic_event_t" || !m_window)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks events sent by another client; the rest is the type, and 0 means an
    // error.
    const uint8_t type = event->response_type & ~0x80;
    if (type == 0) {
        const auto *error = static_cast<const xcb_generic_error_t *>(message);
        return m_destroyed.contains(error->resource_id);
    }
    // internalWinId does not create a native window, as winId would; it gives 0 when there is
    // none.
    const quint32 id = quint32(m_window->internalWinId());
    if (!id)
        return false;
    if (type == XCB_DESTROY_NOTIFY) {
        const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
        if (destroyed->window != id)
            return false;
        m_destroyed.append(id);
        // A ninth id pushes out the oldest, whose errors then reach Qt again.
        while (m_destroyed.size() > destroyedKept)
            m_destroyed.removeFirst();
        QMetaObject::invokeMethod(this, &WindowLossWatch::destroyedByDisplay, Qt::QueuedConnection);
    } else if (type == XCB_UNMAP_NOTIFY) {
        const auto *unmapped = static_cast<const xcb_unmap_notify_event_t *>(message);
        // Qt's own hide has cleared the window's visibility before the display reports it.
        if (unmapped->window == id && m_window->isVisible())
            QMetaObject::invokeMethod(this, &WindowLossWatch::unmappedByDisplay, Qt::QueuedConnection);
    }
    return false;
}
