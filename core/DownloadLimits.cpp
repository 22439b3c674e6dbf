/*
 * Builds one set of limits from the defaults and the environment, then derives from it how many
 * bytes an installer may bring and how long it may take. The wait for the updater is built on the
 * installer's deadline, so changing the rate or the window moves that wait too.
 */
#include "DownloadLimits.h"

namespace {

void takeFromEnvironment(const char *name, int &value)
{
    bool ok = false;
    const int set = qEnvironmentVariableIntValue(name, &ok);
    // An unset variable, text that is not an integer, zero and negative numbers all leave the
    // value as it was.
    if (ok && set > 0)
        value = set;
}

} // namespace

DownloadLimits downloadLimits()
{
    DownloadLimits limits;
    takeFromEnvironment("ULQ_DOWNLOAD_TIMEOUT_MS", limits.stallMs);
    takeFromEnvironment("ULQ_DESCRIPTION_DEADLINE_MS", limits.descriptionDeadlineMs);
    takeFromEnvironment("ULQ_DOWNLOAD_RATE_WINDOW_MS", limits.rateWindowMs);
    takeFromEnvironment("ULQ_UPDATER_OVERHEAD_MS", limits.updaterOverheadMs);
    // Tests may lower the ceiling, never raise it.
    int ceiling = 0;
    takeFromEnvironment("ULQ_INSTALLER_MAX_BYTES", ceiling);
    if (ceiling > 0 && ceiling < limits.installerMaxBytes)
        limits.installerMaxBytes = ceiling;
    int rate = 0;
    takeFromEnvironment("ULQ_DOWNLOAD_MIN_RATE", rate);
    // installerDeadlineMs divides by this rate, so it must stay above zero.
    if (rate > 0)
        limits.installerMinBytesPerSecond = rate;
    return limits;
}

bool installerSizeRefused(const DownloadLimits &limits, qint64 declaredSize)
{
    // A size equal to the ceiling passes, and so does 0.
    return declaredSize > limits.installerMaxBytes;
}

qint64 installerByteLimit(const DownloadLimits &limits, qint64 declaredSize)
{
    return declaredSize > 0 ? qMin<qint64>(declaredSize, limits.installerMaxBytes) : limits.installerMaxBytes;
}

// With the defaults, 64 MiB declared gives 67108864 * 1000 / 65536 = 1024000 ms, plus the 30000 ms
// window: 1054000 ms.
qint64 installerDeadlineMs(const DownloadLimits &limits, qint64 declaredSize)
{
    if (declaredSize <= 0)
        return limits.installerUndeclaredDeadlineMs;
    // One window of grace: the rate is judged per window, so the last one may be partly idle.
    return limits.rateWindowMs + declaredSize * 1000 / limits.installerMinBytesPerSecond;
}

qint64 updaterWaitLimitMs(const DownloadLimits &limits, bool installRun, qint64 declaredSize)
{
    if (!installRun)
        return limits.descriptionDeadlineMs + limits.updaterOverheadMs;
    // The installer, then its signature.
    return installerDeadlineMs(limits, declaredSize) + limits.descriptionDeadlineMs + limits.updaterOverheadMs;
}
