#include "NewsItemText.h"

QString removeCrLfPairs(QString text)
{
    return text.remove(QLatin1String("\r\n"));
}
