#include "PopupThread.h"

PopupThread::PopupThread(QObject *parent)
    : QThread(parent)
{
}

void PopupThread::run()
{
}
