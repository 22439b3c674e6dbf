#include "NetworkPolling.h"
#include "DebugLog.h"
#include "Log.h"
#include "NewsListen.h"

#include <QApplication>
#include <QDebug>

int main(int argc, char *argv[])
{
    installCompanionLog(QStringLiteral("ulq_listen"));
    stopNetworkPolling();
    QApplication app(argc, argv);
    // Never shown: the widget only hosts the page that holds the push connection.
    NewsListen listen;
    // A listener lives only as long as the main program that started it.
    QObject::connect(&listen, &NewsListen::mainProgramGone, &app, [] {
        qCDebug(ulqDebug) << "the main program is gone; the listener ends";
        QCoreApplication::quit();
    });
    return app.exec();
}
