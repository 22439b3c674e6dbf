/*
 * Turns the state at the end of a live-page load into a plan of values, and builds the script and
 * ticker texts that go with it. Nothing here touches a page or keeps state: the caller fills an
 * Input, gets a Plan back and carries it out. Apart from the program's own version, the results
 * depend on the arguments alone.
 */
#include "LivePageLoad.h"

#include "CategoryViews.h"
#include "Globals.h"
#include "NewsCategories.h"
#include "ScriptLiteral.h"

#include <algorithm>

namespace LivePageLoad {

bool showsLiveView(int currentPage)
{
    return currentPage == CategoryViews::economicSignalsPage
        || (currentPage >= NewsCategories::newsFeedPage && currentPage <= NewsCategories::allCategoriesPage);
}

Plan plan(const Input &input)
{
    Plan plan;
    plan.showLiveView = input.ok && showsLiveView(input.currentPage);
    if (input.currentPage == 100)
        plan.bannerScript = QStringLiteral("guanggaoshow()");
    else if (input.currentPage >= 101 && input.currentPage <= 109)
        plan.bannerScript = QStringLiteral("guanggaohide()");
    plan.firstLoadWork = input.firstLoad;
    // A failed load leaves this false, so a later load that succeeds can still ask for the call.
    plan.statisticsCall = input.ok && !input.statisticsSent
        && (input.storedVersion.isNull() || input.storedVersion != programVersion);
    if (input.userId > 0)
        plan.subscribeScript = QStringLiteral("Givesubscribe(%1)").arg(input.userId);
    return plan;
}

QString statisticsScript(const QString &machineIdentifier, const QString &version)
{
    return QStringLiteral("statistical(") + ScriptLiteral::quoted(machineIdentifier) + QLatin1Char(',')
        + ScriptLiteral::quoted(version) + QLatin1Char(')');
}

QStringList tickerSeedParts(const QVariant &newsData)
{
    const QString text = newsData.type() == QVariant::String ? newsData.toString() : QString();
    QStringList parts = text.simplified().split(QStringLiteral("--news--"));
    for (QString &part : parts)
        part = part.trimmed();
    // "a --news-- b" gives "b", "a"; empty text gives one empty part, not an empty list.
    std::reverse(parts.begin(), parts.end());
    return parts;
}

} // namespace LivePageLoad
