#pragma once

#include <QString>

class QProcess;
class StandinService;

// ULQ as the benchmarks of pushed items run it, against the stand-in.

// Seconds from pushing an ordinary item to its call on each page; -1 for a page it did not reach
// within timeoutMs.
struct Delay
{
    double live = -1;
    double popup = -1;
};

// Pushes an ordinary item of the house source titled title (id as given) and waits until it
// has reached the live page and the popup's page, or timeoutMs have passed.
Delay ordinaryItemDelay(StandinService &standin, const QString &title, int id, int timeoutMs);

// Starts ULQ from binDir for a returning user (no introduction over its window) and waits until
// its live page, its listener's push connection and its popup page are up and an ordinary item
// (warmUpTitle, warmUpId) has reached both pages: the first item shown builds what showing
// needs, and what is measured next should not pay for that. Set up ulq's channels before. False,
// with a line on standard error, when ULQ did not come up.
bool startUlqShowingItems(QProcess &ulq, const QString &binDir, StandinService &standin, const QString &warmUpTitle,
                          int warmUpId);
