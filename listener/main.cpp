#include "NetworkPolling.h"
#include "NewsListen.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    stopNetworkPolling();
    QApplication app(argc, argv);
    // Never shown: the widget only hosts the page that holds the push connection.
    NewsListen listen;
    return app.exec();
}
