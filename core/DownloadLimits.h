#pragma once

#include <QtGlobal>

// Bounds of the updater's downloads, and of the main program's wait for the updater, which must
// outlast every download the updater itself would still let run. Both programs read the same
// values, so a test that shortens them (environment variables, read once per call) shortens both.
struct DownloadLimits
{
    // No byte for this long ends any download.
    int stallMs = 30000;
    // The whole update description, and an installer's signature, must arrive within this.
    int descriptionDeadlineMs = 30000;
    qint64 descriptionMaxBytes = 1024 * 1024;
    // An installer must arrive at this average rate at least, measured over each window, so a
    // trickling server cannot keep the popup program ended for long.
    qint64 installerMinBytesPerSecond = 64 * 1024;
    int rateWindowMs = 30000;
    // Total time of an installer download whose size the description does not declare.
    int installerUndeclaredDeadlineMs = 10 * 60 * 1000;
    // No installer is bigger: a larger declared size is refused before anything is fetched, and
    // a download without a declared size is cut off here.
    int installerMaxBytes = 512 * 1024 * 1024;
    // The updater's own start, the ending of the other programs and the start of the installer,
    // on top of its downloads.
    int updaterOverheadMs = 60000;
};

// The defaults, or the values the environment sets (ULQ_DOWNLOAD_TIMEOUT_MS,
// ULQ_DESCRIPTION_DEADLINE_MS, ULQ_DOWNLOAD_MIN_RATE, ULQ_DOWNLOAD_RATE_WINDOW_MS,
// ULQ_UPDATER_OVERHEAD_MS, ULQ_INSTALLER_MAX_BYTES (lower only); positive integers only).
DownloadLimits downloadLimits();

// Whether an installer of the declared size (0: none declared) is refused before its download.
bool installerSizeRefused(const DownloadLimits &limits, qint64 declaredSize);

// The most bytes an installer download may bring: its declared size, or the ceiling without one.
qint64 installerByteLimit(const DownloadLimits &limits, qint64 declaredSize);

// Total time an installer of the declared size (0: none declared) may take at the lowest rate.
qint64 installerDeadlineMs(const DownloadLimits &limits, qint64 declaredSize);

// How long the main program waits for one run of the updater before ending it: longer than any
// download of that run may last, so only an updater that hangs is ended.
qint64 updaterWaitLimitMs(const DownloadLimits &limits, bool installRun, qint64 declaredSize);
