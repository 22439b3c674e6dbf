#pragma once

#include <QObject>

class QTimer;

// The notice popup's countdown: one single-shot timer on the main thread. start() replaces a
// countdown that still runs, so the end of an earlier one can never hide a popup shown again.
class PostWindowCount : public QObject
{
    Q_OBJECT
public:
    explicit PostWindowCount(QObject *parent = nullptr);

    // The display time in seconds; below 0 counts as 0, and it is capped so that the countdown's
    // milliseconds fit an int.
    int seconds = 0;

    void start();
    void stop();
    bool isRunning() const;

    // Milliseconds per second of display time; tests shorten it.
    void setSecondMs(int ms);
    // The length start() gives the countdown.
    int durationMs() const;

signals:
    void finished();

private:
    QTimer *timer;
    int secondMs = 1000;
};
