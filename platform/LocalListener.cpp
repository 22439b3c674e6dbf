#include "LocalListener.h"

#include <QDebug>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Connections taken per wake-up: the rest wait for the next turn of the event loop, so a flood
// of connections never holds the thread for long.
constexpr int acceptsPerWakeUp = 64;

QString systemError(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

bool fileIdentity(const QByteArray &path, quint64 *device, quint64 *inode)
{
    struct stat st;
    if (lstat(path.constData(), &st) != 0)
        return false;
    *device = quint64(st.st_dev);
    *inode = quint64(st.st_ino);
    return true;
}

} // namespace

LocalListener::LocalListener(QObject *parent)
    : QObject(parent)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseAfterFailureMs);
    connect(&m_pause, &QTimer::timeout, this, &LocalListener::resumeAccepting);
}

LocalListener::~LocalListener()
{
    delete m_folderNotifier;
    if (m_folderWatch >= 0)
        ::close(m_folderWatch);
    if (m_descriptor < 0)
        return;
    delete m_notifier;
    ::close(m_descriptor);
    quint64 device = 0;
    quint64 inode = 0;
    const QByteArray path = QFile::encodeName(m_path);
    if (fileIdentity(path, &device, &inode) && device == m_device && inode == m_inode)
        ::unlink(path.constData());
}

bool LocalListener::listen(const QString &path)
{
    if (m_descriptor >= 0) {
        m_error = QStringLiteral("already listening");
        return false;
    }
    m_path = path;
    if (!bindSocketFile())
        return false;
    watchFolder();
    return true;
}

void LocalListener::watchFolder()
{
    // The folder, not the file: a watch on the file ends with that file, and one set again on
    // each new file missed the removals after the first.
    const QByteArray encoded = QFile::encodeName(m_path);
    const int slash = encoded.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? encoded.left(slash) : QByteArray(slash == 0 ? "/" : ".");
    m_fileName = encoded.mid(slash + 1);
    m_folderWatch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_folderWatch < 0 || ::inotify_add_watch(m_folderWatch, folder.constData(), IN_DELETE | IN_MOVED_FROM) < 0) {
        qWarning().noquote() << "local server" << m_path << "cannot watch its folder:" << systemError(errno)
                             << "- a removed socket file will not be made again";
        if (m_folderWatch >= 0)
            ::close(m_folderWatch);
        m_folderWatch = -1;
        return;
    }
    m_folderNotifier = new QSocketNotifier(m_folderWatch, QSocketNotifier::Read, this);
    connect(m_folderNotifier, &QSocketNotifier::activated, this, &LocalListener::folderChanged);
}

void LocalListener::folderChanged()
{
    // Drained whole on every wake-up; only entries of the socket file's name matter.
    alignas(inotify_event) char events[4096];
    bool ours = false;
    for (;;) {
        const ssize_t length = ::read(m_folderWatch, events, sizeof events);
        if (length <= 0)
            break;
        for (ssize_t at = 0; at < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(events + at);
            // An overflowed queue may have lost ours: look.
            if ((event->mask & IN_Q_OVERFLOW) || (event->len > 0 && qstrcmp(event->name, m_fileName.constData()) == 0))
                ours = true;
            at += ssize_t(sizeof(inotify_event)) + ssize_t(event->len);
        }
    }
    if (ours)
        socketFileChanged();
}

bool LocalListener::bindSocketFile()
{
    const QByteArray encoded = QFile::encodeName(m_path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (encoded.isEmpty() || size_t(encoded.size()) >= sizeof address.sun_path) {
        m_error = QStringLiteral("unusable socket path");
        return false;
    }
    memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));

    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        m_error = systemError(errno);
        return false;
    }
    ::unlink(encoded.constData());
    // The folder is the user's own (0700), so nobody else reaches the file before its mode is set.
    if (::bind(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::chmod(encoded.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(descriptor, SOMAXCONN) != 0
        || !fileIdentity(encoded, &m_device, &m_inode)) {
        m_error = systemError(errno);
        ::close(descriptor);
        return false;
    }
    if (m_descriptor >= 0) {
        acceptPending(); // connections made before the file went
        delete m_notifier;
        ::close(m_descriptor);
    }
    m_descriptor = descriptor;
    m_notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    m_notifier->setEnabled(!m_pause.isActive());
    connect(m_notifier, &QSocketNotifier::activated, this, &LocalListener::acceptPending);
    return true;
}

void LocalListener::socketFileChanged()
{
    // Only a file that is gone is made again: one that another server put in its place is left
    // to it.
    quint64 device = 0;
    quint64 inode = 0;
    if (fileIdentity(QFile::encodeName(m_path), &device, &inode) || errno != ENOENT)
        return;
    if (bindSocketFile()) {
        qWarning().noquote() << "local server" << m_path << "made again: its socket file was removed";
    } else {
        qWarning().noquote() << "local server" << m_path << "socket file removed and not made again:" << m_error;
    }
}

bool LocalListener::hasWaitingConnections() const
{
    if (m_descriptor < 0)
        return false;
    pollfd listening{m_descriptor, POLLIN, 0};
    return ::poll(&listening, 1, 0) > 0 && (listening.revents & POLLIN);
}

void LocalListener::acceptPending()
{
    for (int taken = 0; taken < acceptsPerWakeUp; ++taken) {
        const int connection = ::accept4(m_descriptor, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection >= 0) {
            m_failing = false;
            emit connectionAccepted(connection);
            continue;
        }
        const int error = errno;
        if (error == EAGAIN || error == EWOULDBLOCK)
            return; // all taken
        if (error == EINTR || error == ECONNABORTED)
            continue; // this one only
        // Out of descriptors or memory: what waits stays queued until the pause is over.
        if (!m_failing)
            qWarning().noquote() << "local server" << m_path << "cannot take a connection:" << systemError(error)
                                 << "- still listening";
        m_failing = true;
        m_notifier->setEnabled(false);
        m_pause.start();
        return;
    }
}

void LocalListener::resumeAccepting()
{
    m_notifier->setEnabled(true);
}
