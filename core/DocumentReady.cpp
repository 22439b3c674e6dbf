#include "DocumentReady.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebFrame>

#include <memory>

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
    const auto end = [poll] {
        poll->stop();
        poll->deleteLater();
    };
    // A new load replaces this document: its own finish brings its own wait.
    QObject::connect(frame, &QWebFrame::loadStarted, poll, end);
    QObject::connect(poll, &QTimer::timeout, context, [=] {
        if (!poll->isActive())
            return;
        if (!watched || watched->url() != url) {
            end();
            return;
        }
        if (!isComplete(watched) && !waited->hasExpired(limitMs))
            return;
        end();
        work();
    });
    poll->start();
}

} // namespace DocumentReady
