#include "LogAppend.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lock was last found taken and not had in time: the lines after it try once, without
// waiting, until one has it again.
std::atomic<bool> lockHeldElsewhere{false};

bool tryLock(int descriptor)
{
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// flock itself would wait without a limit, so the wait is short sleeps between tries.
bool takeLockWithinLimit(int descriptor)
{
    if (tryLock(descriptor)) {
        lockHeldElsewhere = false;
        return true;
    }
    if (errno != EWOULDBLOCK || lockHeldElsewhere)
        return false;
    constexpr long stepNs = 500 * 1000;
    for (long waitedNs = 0; waitedNs < logLockWaitMs * 1000L * 1000L; waitedNs += stepNs) {
        const timespec step{0, stepNs};
        ::nanosleep(&step, nullptr);
        if (tryLock(descriptor))
            return true;
    }
    lockHeldElsewhere = true;
    return false;
}

} // namespace

int openLogForAppending(const QString &path, LogOpening opening)
{
    if (path.isEmpty())
        return -1;
    const QByteArray encoded = QFile::encodeName(path);
    // A special file is not even opened where that can be told beforehand; the check after the
    // opening is the one that holds.
    struct stat st;
    if (::stat(encoded.constData(), &st) == 0 ? !S_ISREG(st.st_mode) : opening != LogOpening::CreateFile)
        return -1;
    int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (opening == LogOpening::CreateFile)
        flags |= O_CREAT;
    const int descriptor = ::open(encoded.constData(), flags, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return -1;
    if (::fstat(descriptor, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

bool appendLogLine(int descriptor, const QByteArray &line)
{
    if (descriptor < 0)
        return false;
    const bool locked = takeLockWithinLimit(descriptor);
    qint64 written = 0;
    while (written < line.size()) {
        const ssize_t result = ::write(descriptor, line.constData() + written, size_t(line.size() - written));
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            break;
        written += result;
    }
    if (locked)
        ::flock(descriptor, LOCK_UN);
    return written == line.size();
}
