#include "NetworkPolling.h"

#include <QByteArray>
#include <QtGlobal>

#include <limits>

void stopNetworkPolling()
{
    // The interval is read once, when the first network access manager is made. A negative value
    // would stop the timer too, but with a warning at each start attempt; the longest interval
    // gives one poll in 24 days and no warning. A value set from outside is kept.
    if (!qEnvironmentVariableIsSet("QT_BEARER_POLL_TIMEOUT"))
        qputenv("QT_BEARER_POLL_TIMEOUT", QByteArray::number(std::numeric_limits<int>::max()));
}
