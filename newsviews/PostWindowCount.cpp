#include "PostWindowCount.h"

PostWindowCount::PostWindowCount(QObject *parent)
    : QThread(parent)
{
}

void PostWindowCount::run()
{
}
