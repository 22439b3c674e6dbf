/*
 * Builds page addresses by joining a base, a path and a language query, and names a loaded page by
 * building the same addresses again and comparing them. User names, e-mails and news ids pass
 * through encoded() first, while paths are joined as given. No built address is kept, so each call
 * works with the globals as they stand at that moment.
 */
#include "NewsServerPages.h"

#include "Globals.h"
#include "ServiceAddresses.h"
#include "SubscribeItem.h"

namespace NewsServerPages {

static QString encoded(const QString &value)
{
    // Escapes all but letters, digits and "-._~", so "a&b" becomes "a%26b"; the result is plain
    // ASCII, which Latin-1 holds in full.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QUrl pageUrl(const QString &path)
{
    return QUrl(newsServerBaseUrl + path + languageQuery);
}

std::function<QUrl()> currentPageUrl(const char *path)
{
    // Keeps the pointer, not the text, so path must outlive the function, as a string literal
    // does.
    return [path] { return pageUrl(QLatin1String(path)); };
}

QUrl favouritesUrl(const QString &email)
{
    return QUrl(newsServerBaseUrl + QStringLiteral("/Expresslive/collect?email=") + encoded(email) + languageQueryAmp);
}

QUrl professionalUrl(const QString &userName)
{
    return QUrl(newsServerBaseUrl + QStringLiteral("/aboutus/professional?username=") + encoded(userName)
                + languageQueryAmp);
}

QUrl contributionUrl()
{
    return QUrl(ServiceAddresses::contributionServer() + QStringLiteral("/submission/contribute") + languageQuery);
}

QString otherPageCookieName(const QUrl &viewUrl, const QString &userEmail)
{
    struct Section
    {
        const char *path;
        const char *name;
    };
    static const Section sections[] = {
        {"/hangqing", "webview_hangqingzhongxin"},
        {"/Industry", "webview_hangyebaodao"},
        {"/Article", "webview_meirifenxi"},
        {"/Index", "webview_meiritoutiao"},
    };
    for (const Section &section : sections) {
        if (viewUrl == pageUrl(QLatin1String(section.path)))
            return QLatin1String(section.name);
    }
    if (viewUrl == favouritesUrl(userEmail))
        return QStringLiteral("webview_favourite");
    return QString();
}

QUrl articleUrl(const QUrl &articleUrlBase, const QString &newsId, const QString &email, const QString &language)
{
    return QUrl(articleUrlBase.toString(QUrl::FullyEncoded) + encoded(newsId) + QStringLiteral("&email=")
                + encoded(email) + QStringLiteral("&lang=") + encoded(language) + languageQueryAmp);
}

QUrl expertPageUrl(const QString &pageUrl, const QString &userId)
{
    return ExpertList::expertPageUrl(pageUrl, userId);
}

} // namespace NewsServerPages
