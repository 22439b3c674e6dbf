#pragma once

#include <QList>
#include <QProcess>
#include <QString>

// A program a test starts in a session of its own. Whatever it starts in turn stays in that
// session, also once the starter is gone, so a test counts and ends only the processes it
// started: another ULQ of the same build that runs beside the test (a user's, or one in another
// HOME) is never counted nor touched. Each start makes a new session; the object remembers
// them all, and on destruction ends whatever is left of them, however the test ended.
class OwnSessionProcess : public QProcess
{
    Q_OBJECT

public:
    explicit OwnSessionProcess(QObject *parent = nullptr);
    ~OwnSessionProcess() override;

    // Soft and hard limit of open files for the programs started from now on, which their
    // children inherit (0: the test's own).
    void setOpenFileLimit(int limit) { m_openFileLimit = limit; }

    // Running processes of the program programName installed in binDir, in the sessions of this
    // object's starts. A process that one of them has forked for a moment (a library does
    // before it runs a helper) shows the same program and is not counted as a copy of its own.
    QList<qint64> programs(const QString &programName, const QString &binDir) const;
    // Every running process of those sessions.
    QList<qint64> processes() const;
    // Kills every process of those sessions and returns once they are gone (bounded).
    void endAll();

protected:
    void setupChildProcess() override;

private:
    QList<qint64> m_sessions;
    int m_openFileLimit = 0;
};

// Running processes of the program programName installed in binDir that the process `parent`
// started itself (for a test that starts companions from its own threads).
QList<qint64> childPrograms(qint64 parent, const QString &programName, const QString &binDir);
