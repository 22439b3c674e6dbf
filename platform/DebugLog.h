#pragma once

#include <QLoggingCategory>

// The debug lines of the four programs (pushed items as received, connections, page loads). They
// help support, but a user who starts a program from a terminal should not be flooded with them:
// they are off unless switched on: QT_LOGGING_RULES="ulq.debug=true" (category "ulq", its debug
// lines). Warnings always show, so a failure a user or support needs (a request that failed or was
// refused, a page that did not load, an update refused, a file not written) is a qWarning, never
// a line of this category.
// In the lowest library, so that every other one can write to it.
inline const QLoggingCategory &ulqDebug()
{
    static const QLoggingCategory category("ulq", QtInfoMsg);
    return category;
}
