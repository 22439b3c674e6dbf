#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QSocketNotifier;

// A listening local socket at a path, for a server that must go on serving whatever happens to
// single connections. A failed accept (the process out of file descriptors, the system out of
// memory) is logged once per run of failures and pauses accepting for a moment, so a lasting
// shortage costs no busy loop; the socket stays open and its file stays where it is. Waiting
// connections are taken once the shortage ends. A socket file that someone removes (or moves
// away) is made again, every time, with a warning each time: the programs that connect later
// find the server only through it. The folder is watched for that; nothing polls.
//
// The file is made readable and writable by its owner only. It is removed when the listener is
// destroyed, and only if it is still this listener's (a later server may have taken the name).
class LocalListener : public QObject
{
    Q_OBJECT

public:
    explicit LocalListener(QObject *parent = nullptr);
    ~LocalListener() override;

    // Removes whatever is left at path (the caller has made sure nobody serves there), binds,
    // listens. False, with the reason in errorString(), when that failed.
    bool listen(const QString &path);
    QString errorString() const { return m_error; }
    // Whether connections wait to be taken.
    bool hasWaitingConnections() const;

    // How long accepting pauses after a failed accept.
    static constexpr int pauseAfterFailureMs = 250;

signals:
    // One accepted connection, connected, non-blocking and closed on exec. The receiver owns
    // the descriptor and must take it (wrap it in a socket or close it) before returning.
    void connectionAccepted(qintptr socketDescriptor);

private:
    bool bindSocketFile();
    void watchFolder();
    void folderChanged();
    void socketFileChanged();
    void acceptPending();
    void resumeAccepting();

    int m_descriptor = -1;
    QString m_path;
    quint64 m_device = 0; // identity of the file bound, to know it again at the end
    quint64 m_inode = 0;
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_pause;
    int m_folderWatch = -1; // inotify descriptor watching the socket file's folder
    QSocketNotifier *m_folderNotifier = nullptr;
    QByteArray m_fileName; // the socket file's name in its folder, as the system spells it
    bool m_failing = false; // in a run of failed accepts, already reported
    QString m_error;
};
