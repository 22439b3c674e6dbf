#pragma once

#include <QProcess>

// A process for a companion program that must not outlive the program that started it: the
// system sends it SIGTERM as soon as its starter is gone, however that ends (a kill -9 too).
// A starter already gone while the child was being set up ends the child at once.
//
// The system ties the signal to the thread that starts the process, not to the whole program:
// start it from a thread that lives at least as long as the companion is wanted (the companion
// threads wait for their program, or end it, before they end).
class CompanionProcess : public QProcess
{
    Q_OBJECT

public:
    explicit CompanionProcess(QObject *parent = nullptr);

protected:
    void setupChildProcess() override;

private:
    qint64 m_starterPid;
};
