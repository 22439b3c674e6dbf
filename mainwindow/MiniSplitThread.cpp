#include "MiniSplitThread.h"

MiniSplitThread::MiniSplitThread(QObject *parent)
    : QThread(parent)
{
}

void MiniSplitThread::run()
{
}
