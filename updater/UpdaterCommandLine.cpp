/*
 * Reads the updater's settings from its arguments in one pass and derives a signature's address
 * from a download's.
 */
#include "UpdaterCommandLine.h"

UpdaterArguments parseUpdaterArguments(const QStringList &arguments)
{
    UpdaterArguments result;
    const QString trueText = QStringLiteral("true");
    // For "url url x" the first key takes "url" as its value, then the second replaces it with x.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &key = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        if (key == QLatin1String("url")) {
            if (hasValue)
                result.url = QUrl(arguments.at(i + 1), QUrl::TolerantMode);
        } else if (key == QLatin1String("visibility")) {
            if (hasValue && arguments.at(i + 1) == trueText)
                result.showWindow = true;
        } else if (key == QLatin1String("taskkill")) {
            result.installMode = hasValue && arguments.at(i + 1) == trueText;
        }
    }
    return result;
}

QUrl signatureUrl(const QUrl &url)
{
    QUrl result(url);
    // Only the path grows, so a query stays behind it: /a.exe?v=1 becomes /a.exe.sig?v=1.
    result.setPath(url.path(QUrl::FullyEncoded) + QStringLiteral(".sig"), QUrl::TolerantMode);
    return result;
}
