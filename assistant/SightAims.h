#pragma once

#include <QHash>
#include <QList>
#include <QPoint>

#include <optional>

class MouseInput;

// What each of the assistant's sights is aimed at, and whether a click may go where a sight's
// crosshair stands now. A sight is aimed at the window under its crosshair when the user starts
// the assistant or drops the sight with the pointer; nothing else aims it. An aimed window is
// watched: once another program's window ends, the display may give its id, and its program's
// place, to a new program, so the aim is gone for good until the user aims the sight again.
// Sights are named by the caller's index; an order is named by its first sight.
class SightAims
{
public:
    // Forgets every aim, which the input before watched.
    void setInput(MouseInput *input);

    // Aims the sight at the window a press under its crosshair (display pixels) reaches, the
    // sights themselves (their native windows) passed over. Not aimed when the display cannot say.
    void aimAt(int sight, const QPoint &crosshair, const QList<quintptr> &sights);
    void forget(int sight);
    void forgetAll();
    bool isAimed(int sight) const { return m_aims.contains(sight); }

    // Presses the left button under the sight's crosshair (target, display pixels) when the window
    // a press there reaches may take it (checkClickTarget); `order` is the order's first sight when
    // this is its second click, -1 when this is a first click or a second sight clicked alone.
    // Windows of the display connection ownClient, or of this installation's programs, are never
    // pressed. Says why not in one warning; sightNumber names the sight there.
    bool press(int sight, int order, const QPoint &target, quint32 ownClient, int sightNumber);
    // The order is over: its first click's program is no longer let into new windows.
    void endOrder(int order);

private:
    struct Aim
    {
        quintptr window = 0;
        quint32 client = 0;
        bool gone = false;
    };
    // What the order's first click went into, and the display's count of mapped windows then.
    struct FirstClick
    {
        quint32 client = 0;
        quint64 mapsBefore = 0;
    };

    // Takes in which aimed windows have ended (marked for good: a new window may take the id).
    void noteEndedWindows();
    void release(const Aim &aim);

    MouseInput *m_input = nullptr;
    QHash<int, Aim> m_aims;
    QHash<int, FirstClick> m_firstClicks;
};
