#pragma once

#include <QString>

class StandinService;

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
