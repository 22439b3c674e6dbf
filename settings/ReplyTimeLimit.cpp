/*
 * Aborts a reply still running after a given time and marks it, so that its owner can tell this
 * abort from other errors.
 */
#include "ReplyTimeLimit.h"

#include <QNetworkReply>
#include <QTimer>
#include <QVariant>

namespace {
const char *const passedProperty = "ulqTimeLimitPassed";
}

namespace ReplyTimeLimit {

void start(QNetworkReply *reply, int ms)
{
    // The timer goes with the reply.
    auto *limit = new QTimer(reply);
    limit->setSingleShot(true);
    QObject::connect(limit, &QTimer::timeout, reply, [reply] {
        if (!reply->isRunning())
            return;
        // Set before abort(), which emits finished(), so that the handlers already see the mark.
        reply->setProperty(passedProperty, true);
        reply->abort();
    });
    limit->start(ms);
}

bool passed(const QNetworkReply *reply)
{
    return reply && reply->property(passedProperty).toBool();
}

} // namespace ReplyTimeLimit
