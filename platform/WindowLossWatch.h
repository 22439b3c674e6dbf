#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Tells when the display takes a top-level window of this program away without the program
// asking: another program destroys it (a "close window" tool, XDestroyWindow) or unmaps it. Qt
// notices neither and goes on treating the window as shown, so it would never be shown again.
// The X server's errors about a window known destroyed are dropped: they follow only from
// requests Qt still makes for it until the window is made anew.
class WindowLossWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit WindowLossWatch(QWidget *window);
    ~WindowLossWatch() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

signals:
    // Reported from the event loop, never from inside Qt's handling of the display's events.
    void destroyedByDisplay();
    // The window was unmapped while the program had it shown. It may come back by itself (a window
    // manager that starts anew unmaps and maps every window): the receiver looks again later.
    void unmappedByDisplay();

private:
    QPointer<QWidget> m_window;
    QList<quint32> m_destroyed;
};
