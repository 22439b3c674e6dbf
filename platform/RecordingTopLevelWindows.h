#pragma once

#include "TopLevelWindows.h"

#include <QMutex>

#include <functional>

// Top-level windows for tests: a list the test fills, moves carried out on it and recorded, and
// a count of the passes (each call of windows()). Safe to use from the thread under test and
// the test at once.
class RecordingTopLevelWindows : public TopLevelWindows
{
public:
    struct Window
    {
        WindowId id;
        QRect outer;
        bool maximised;
    };
    struct Move
    {
        WindowId id;
        int x;
        int width;
    };

    explicit RecordingTopLevelWindows(const QRect &workArea = QRect(0, 0, 1920, 1040));

    void setWindows(const QList<Window> &windows);
    // Runs whenever a window's geometry is read, before the answer (a test stops the thread
    // there, mid-pass).
    void setOnGeometryRead(std::function<void(WindowId)> onRead);

    QList<WindowId> windows() override;
    bool outerGeometry(WindowId window, QRect *outer) override;
    bool isMaximised(WindowId window) override;
    QRect workArea() override;
    void moveHorizontally(WindowId window, int x, int width) override;

    QList<Move> moves() const;
    QList<WindowId> geometryReads() const;
    QRect geometryOf(WindowId window) const;
    int passes() const;

private:
    mutable QMutex m_mutex;
    QRect m_workArea;
    QList<Window> m_windows;
    QList<Move> m_moves;
    QList<WindowId> m_reads;
    int m_passes = 0;
    std::function<void(WindowId)> m_onRead;
};
