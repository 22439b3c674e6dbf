#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// What one finished load of the live page does. The side panel and the split view's live page
// are loaded after the run's first load; the statistics call (with the version write) waits for
// the run's first load that succeeded, so the stored version never claims a call no page got.
// MainWindow's onWebView_kuaixunzhiboNeedEvaluateJs carries the plan out.
namespace LivePageLoad {

struct Input
{
    bool ok = false;
    int currentPage = -1;
    bool firstLoad = true;        // no live load has finished yet in this run
    bool statisticsSent = false;  // this run has made the statistics call
    QString storedVersion;        // settings "version/value" as read at start; null when absent
    int userId = 0;
};

struct Plan
{
    bool showLiveView = false;    // swap the spinner for the live view (any view of the live feed)
    QString bannerScript;         // "guanggaoshow()", "guanggaohide()" or empty
    bool firstLoadWork = false;   // side panel and split-view live page; the identifier is logged
    bool statisticsCall = false;  // "statistical(...)" on the page, then the version is stored
    QString subscribeScript;      // "Givesubscribe(<userId>)" or empty
};

Plan plan(const Input &input);

// Whether the page id is one the live view shows: the news feed, a category, all categories or
// the economic signals. A load that finishes while one of them is chosen takes the spinner down,
// whichever was chosen while it loaded.
bool showsLiveView(int currentPage);

// "statistical('<identifier>','<version>')", both as string literals.
QString statisticsScript(const QString &machineIdentifier, const QString &version);

// The backlog that "get_news_data();" returned, as the ticker takes it: a result that is not
// text counts as empty text; white space runs become one blank; split at "--news--" with empty
// parts kept; each part trimmed at both ends. Last part first, so the newest ends on top.
QStringList tickerSeedParts(const QVariant &newsData);

} // namespace LivePageLoad
