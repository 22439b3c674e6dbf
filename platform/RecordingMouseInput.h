#pragma once

#include "MouseInput.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>

#include <functional>

// A mouse input for tests: moves nothing on screen, records every call with the time since it was
// made, and reads the pointer where the last move put it.
class RecordingMouseInput : public MouseInput
{
public:
    enum class Kind { Move, LeftDown, LeftUp, Sync };
    struct Action
    {
        Kind kind;
        QPoint pos;   // the pointer after the action
        qint64 ms;    // since the input was made (or cleared)
    };

    explicit RecordingMouseInput(const QPoint &pointer = QPoint(800, 500));

    bool isAvailable() const override { return m_available; }
    QPoint pointerPosition() override;
    void moveTo(const QPoint &rootPos) override;
    void leftDown() override;
    void leftUp() override;
    void sync() override;
    bool isOffScreen(quintptr windowId) override;
    std::optional<QPoint> windowOrigin(quintptr windowId) override;
    bool placeWindow(quintptr windowId, const QPoint &rootPos) override;
    std::optional<WindowUnderPoint> windowAt(const QPoint &rootPos, const QList<quintptr> &leftAside) override;
    quint32 clientOf(quintptr windowId) override;
    QList<WindowMove> takeMoves(quintptr windowId) override { return m_moves.take(windowId); }
    bool watchWindow(quintptr windowId) override;
    void unwatchWindow(quintptr windowId) override;
    bool wasDestroyed(quintptr windowId) override;
    quint64 mapNumber() override { return m_mapNumber; }
    quint64 mapNumberOf(quintptr topLevel) override { return m_mapNumbers.value(topLevel); }

    // The display moved a window of this program, as it reports the steps of a drag or a move.
    void addMove(quintptr windowId, const WindowMove &move) { m_moves[windowId].append(move); }
    // Another program's window ends, or is mapped, as the display would tell.
    void destroyWindow(quintptr windowId);
    void mapWindow(quintptr topLevel);
    QSet<quintptr> watchedWindows() const { return m_watched; }

    // As a display without synthetic input: the calls are still recorded.
    void setAvailable(bool available) { m_available = available; }
    // Decides whether a window reads as off the screen (all do by default), as a window manager
    // that is slow to take a frame down would.
    void setOffScreenCheck(std::function<bool(quintptr)> isOffScreen);

    // Says where a window stands on the display (nothing by default: not known), as a window
    // manager that put a window elsewhere would.
    void setWindowOrigins(std::function<std::optional<QPoint>(quintptr)> windowOrigin);

    // The display shows each window of this program where Qt has it, while Qt has it shown, as
    // on a display without a window manager.
    void followWidgets();

    // Says which window a click at a point reaches, the given windows left aside. By default one
    // window of another program everywhere (`otherProgram`); this program's windows are of
    // `ownProgram`.
    using WindowsAt = std::function<std::optional<WindowUnderPoint>(const QPoint &, const QList<quintptr> &)>;
    void setWindowsAt(WindowsAt windowsAt);
    static const quint32 ownProgram = 0x200000;
    static const quint32 otherProgram = 0x400000;
    // The bits of a window id that name its program (connection), as on the display the tests use.
    static const quint32 programBits = 0xffe00000u;

    // Runs at every request to place a window, as the display would carry it out.
    void setOnPlaceWindow(std::function<void(quintptr, const QPoint &)> onPlaceWindow);

    // Runs at every button press, while the press happens (tests look at the screen then).
    void setOnLeftDown(std::function<void(const QPoint &)> onLeftDown);

    QList<Action> actions() const { return m_actions; }
    // The points of the presses, and when they happened.
    QList<QPoint> clickPoints() const;
    QList<qint64> clickTimes() const;
    void clear();

private:
    void record(Kind kind);

    QPoint m_pointer;
    QElapsedTimer m_clock;
    QList<Action> m_actions;
    std::function<void(const QPoint &)> m_onLeftDown;
    std::function<bool(quintptr)> m_isOffScreen;
    std::function<std::optional<QPoint>(quintptr)> m_windowOrigin;
    std::function<void(quintptr, const QPoint &)> m_onPlaceWindow;
    WindowsAt m_windowsAt;
    bool m_available = true;
    QHash<quintptr, QList<WindowMove>> m_moves;
    QSet<quintptr> m_watched;
    QSet<quintptr> m_destroyed;
    quint64 m_mapNumber = 0;
    QHash<quintptr, quint64> m_mapNumbers;
};
