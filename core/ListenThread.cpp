#include "ListenThread.h"

ListenThread::ListenThread(QObject *parent)
    : QThread(parent)
{
}

void ListenThread::run()
{
}
