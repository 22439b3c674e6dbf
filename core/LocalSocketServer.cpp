#include "LocalSocketServer.h"

#include <QLocalServer>

LocalSocketServer::LocalSocketServer(QObject *parent)
    : QObject(parent)
{
}

LocalSocketServer::~LocalSocketServer()
{
    delete server;
}

bool LocalSocketServer::startServer(QString name)
{
    Q_UNUSED(name)
    return true;
}

bool LocalSocketServer::isServerRunning(QString name)
{
    Q_UNUSED(name)
    return false;
}

void LocalSocketServer::newConnection()
{
}

void LocalSocketServer::readyRead()
{
}
