/*
 * Drops the page's console messages, leaving their parameters unused.
 */
#include "LoginWebPage.h"

void LoginWebPage::javaScriptConsoleMessage(const QString &message, int lineNumber, const QString &sourceId)
{
    Q_UNUSED(message)
    Q_UNUSED(lineNumber)
    Q_UNUSED(sourceId)
}
