#include "LogAppend.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

int openLogForAppending(const QString &path)
{
    if (path.isEmpty())
        return -1;
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
}

bool appendLogLine(int descriptor, const QByteArray &line)
{
    if (descriptor < 0)
        return false;
    while (::flock(descriptor, LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }
    qint64 written = 0;
    while (written < line.size()) {
        const ssize_t result = ::write(descriptor, line.constData() + written, size_t(line.size() - written));
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            break;
        written += result;
    }
    ::flock(descriptor, LOCK_UN);
    return written == line.size();
}
