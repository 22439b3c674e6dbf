/*
 * Delays a piece of work until a frame's document reports itself complete, by polling with a timer
 * that removes itself after running or dropping the work.
 */
#include "DocumentReady.h"

#include <memory>

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebFrame>

namespace DocumentReady {

bool isComplete(QWebFrame *frame)
{
    return frame->evaluateJavaScript(QStringLiteral("document.readyState")).toString()
        == QLatin1String("complete");
}

void whenComplete(QWebFrame *frame, QObject *context, std::function<void()> work, int limitMs)
{
    if (isComplete(frame)) {
        work();
        return;
    }
    // The engine offers no signal for the load event, so look again every few milliseconds.
    auto *poll = new QTimer(context);
    poll->setInterval(20);
    QPointer<QWebFrame> watched(frame);
    const QUrl url = frame->url();
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(poll, &QTimer::timeout, context, [=] {
        // The null test must come first, as the frame may have been deleted between two ticks.
        if (!watched || watched->url() != url) {
            poll->deleteLater();
            return;
        }
        if (!isComplete(watched) && !waited->hasExpired(limitMs))
            return;
        // deleteLater takes effect only in the event loop, so without the stop a nested loop
        // inside work could tick again and run it twice.
        poll->stop();
        poll->deleteLater();
        work();
    });
    poll->start();
}

} // namespace DocumentReady
