#include "BenchUlq.h"

#include "BenchSupport.h"
#include "PushedItem.h"
#include "ReturningUser.h"
#include "StandinService.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include <cstdio>

Delay ordinaryItemDelay(StandinService &standin, const QString &title, int id, int timeoutMs)
{
    const qint64 pushedAt = QDateTime::currentMSecsSinceEpoch();
    Delay delay;
    if (standin.pushItem(pushedItem(title, id, QStringLiteral("Talvero"))).isEmpty())
        return delay;
    const auto reached = [&](const char *page, const char *function, double *seconds) {
        const QJsonArray calls =
            standin.pageCalls(QString::fromLatin1(page), QString::fromLatin1(function), pushedAt - 1000);
        for (const QJsonValue &call : calls) {
            // Only the title tells this item's call from others, so it must not occur in another
            // item pushed shortly before.
            if (call.toObject().value("args").toArray().at(0).toString().contains(title)) {
                *seconds = (call.toObject().value("time").toDouble() - pushedAt) / 1000.0;
                return true;
            }
        }
        return *seconds >= 0;
    };
    waitFor(
        [&] {
            // Both pages are looked up before the && so that a missing live call does not keep the
            // popup's delay from being recorded before a timeout.
            const bool live = reached("/Expresslive", "OutputMsg", &delay.live);
            const bool popup = reached("/wicket", "iojieshou", &delay.popup);
            return live && popup;
        },
        timeoutMs, 250);
    return delay;
}

bool startUlqShowingItems(QProcess &ulq, const QString &binDir, StandinService &standin, const QString &warmUpTitle,
                          int warmUpId)
{
    useStoreOfAReturningUser();
    ulq.start(binDir + QStringLiteral("/ULQ"), {QStringLiteral("-host"), standin.webHost()});
    // These waits run one after another, each with its own 60 s.
    if (standin.waitForPageCalls(1, "/Expresslive", "pageLoaded", 60000).isEmpty()
        || !standin.waitForPushClients(1, 60000)
        || standin.waitForPageCalls(1, "/wicket", "pageLoaded", 60000).isEmpty()) {
        std::fprintf(stderr, "ULQ did not come up\n");
        return false;
    }
    const Delay first = ordinaryItemDelay(standin, warmUpTitle, warmUpId, 60000);
    if (first.live < 0 || first.popup < 0) {
        std::fprintf(stderr, "an ordinary item reached no page\n");
        return false;
    }
    return true;
}
