#pragma once

#include <QThread>

// The notice popup's countdown: sleeps for the display time, then ends.
class PostWindowCount : public QThread
{
public:
    explicit PostWindowCount(QObject *parent = nullptr);

    int seconds = 0;

protected:
    void run() override;
};
