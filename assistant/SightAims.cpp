/*
 * Ties sight numbers to the windows they were aimed at and lets a press through only when a check
 * made inside the input's callback agrees. aimAt asks the input which window is meant and has it
 * watched; forget and release undo both, while noteEndedWindows turns the end of a watched window
 * into a lasting mark. press gathers the aim and the order's first click, then decides in the
 * callback. A press with sight number 1 leaves a record under its sight index, which the second
 * press finds through `order` and endOrder removes by the same index.
 */
#include "SightAims.h"

#include "ClickwardenLogic.h"
#include "MouseInput.h"
#include "ProcessControl.h"

#include <QDebug>

using namespace Clickwarden;

void SightAims::setInput(MouseInput *input)
{
    // Must run while m_input is still the old input: release() withdraws the watches there, and
    // after the swap the calls would reach an object that never set them.
    forgetAll();
    m_firstClicks.clear();
    if (m_input)
        m_input->followMaps(false);
    m_input = input;
}

void SightAims::aimAt(int sight, const QPoint &crosshair, const QList<quintptr> &sights)
{
    forget(sight);
    if (!m_input)
        return;
    // Ends seen now are not taken for the new window that may get an ended one's id.
    noteEndedWindows();
    const std::optional<WindowUnderPoint> under = m_input->windowAt(crosshair, sights);
    if (!under)
        return;
    Aim aim{under->window, under->client, false};
    // The display's background never ends; any other window may be gone again already.
    if (aim.window && !m_input->watchWindow(aim.window))
        aim.gone = true;
    m_aims.insert(sight, aim);
}

void SightAims::forget(int sight)
{
    const auto aim = m_aims.constFind(sight);
    if (aim == m_aims.constEnd())
        return;
    // The copy outlives the erase, which has to come before release(): still in the table, the
    // entry would count as another sight on the window and keep the watch alive.
    const Aim forgotten = *aim;
    m_aims.erase(aim);
    release(forgotten);
}

void SightAims::forgetAll()
{
    const QList<int> sights = m_aims.keys();
    for (int sight : sights)
        forget(sight);
}

void SightAims::release(const Aim &aim)
{
    if (!m_input || !aim.window || aim.gone)
        return;
    // Sights on one window share its watch. With sights 0 and 1 both aimed at 0x400001, forgetting
    // 0 stops here and forgetting 1 goes on to unwatch.
    for (const Aim &other : qAsConst(m_aims)) {
        if (other.window == aim.window && !other.gone)
            return;
    }
    m_input->unwatchWindow(aim.window);
}

void SightAims::noteEndedWindows()
{
    if (!m_input)
        return;
    for (Aim &aim : m_aims) {
        if (aim.window && !aim.gone && m_input->wasDestroyed(aim.window))
            aim.gone = true;
    }
}

bool SightAims::press(int sight, int order, const QPoint &target, quint32 ownClient, int sightNumber)
{
    if (!m_input)
        return false;
    const auto aim = m_aims.constFind(sight);
    ClickTarget facts;
    if (aim != m_aims.constEnd()) {
        facts.aimed = aim->window;
        facts.aimedClient = aim->client;
    }
    const std::optional<FirstClick> firstClick = m_firstClicks.contains(order)
                                                     ? std::optional<FirstClick>(m_firstClicks.value(order))
                                                     : std::nullopt;
    if (firstClick)
        facts.firstClickClient = firstClick->client;
    ClickCheck check = ClickCheck::Allowed;
    // Runs while the display is held: nothing can change between this decision and the press.
    const std::optional<WindowUnderPoint> under = m_input->pressIfAllowed(
        target, {}, [&](const WindowUnderPoint &window) {
            // The aimed window can have ended since the aim was copied above, so the mark is
            // refreshed and looked up again; the window and client copied earlier still describe
            // the aim.
            noteEndedWindows();
            const auto aimNow = m_aims.constFind(sight);
            facts.aimedGone = aimNow != m_aims.constEnd() && aimNow->gone;
            facts.under = window.window;
            facts.underClient = window.client;
            facts.underIsOwnProgram = window.client == ownClient || runsProgramOfThisInstallation(window.processId);
            // With a count of 7 at the first click, a top-level window mapped as number 8 is new
            // and one mapped as 7 is not.
            if (firstClick)
                facts.underMappedSinceFirstClick = m_input->mapNumberOf(window.topLevel) > firstClick->mapsBefore;
            check = checkClickTarget(facts);
            if (check != ClickCheck::Allowed)
                return false;
            if (sightNumber == 1) {
                // What this click makes its program map from now on may take the order's second click.
                m_input->followMaps(true);
                // The count is read before the press goes out, so windows that the press brings up
                // get higher numbers. The key is the sight's index, the value the second click
                // passes as `order`.
                m_firstClicks.insert(sight, {window.client, m_input->mapNumber()});
            }
            return true;
        });
    if (!under) {
        qWarning() << "ji dian shen shou: the display does not say which window is under sight" << sightNumber
                   << "- nothing clicked";
        return false;
    }
    if (check == ClickCheck::Allowed)
        return true;
    // The title goes in last, here and in the messages below: arg() fills the lowest marker left
    // in the string, so a "%1" inside a title would otherwise swallow the next value.
    const QString window = QStringLiteral("0x%1 \"%2\"").arg(under->window, 0, 16).arg(under->title);
    QString why;
    switch (check) {
    case ClickCheck::OwnProgram:
        why = QStringLiteral("sight %1 is covered by this program's window %2").arg(sightNumber).arg(window);
        break;
    case ClickCheck::OtherProgram:
        why = QStringLiteral("sight %1 is covered by another program's window %2").arg(sightNumber).arg(window);
        break;
    case ClickCheck::OtherWindowOfAimedProgram:
        why = QStringLiteral("sight %1 is covered by another window of the program it was aimed at, %2")
                  .arg(sightNumber)
                  .arg(window);
        break;
    case ClickCheck::AimedWindowGone:
        why = QStringLiteral("the window sight %1 was aimed at (0x%2) is gone; %3 is under it now")
                  .arg(sightNumber)
                  .arg(facts.aimed.value_or(0), 0, 16)
                  .arg(window);
        break;
    case ClickCheck::NotAimed:
        why = QStringLiteral("sight %1 was not aimed: neither shown at the start nor dropped by the user since; %2 is "
                             "under it")
                  .arg(sightNumber)
                  .arg(window);
        break;
    case ClickCheck::Allowed:
        break;
    }
    qWarning().noquote() << QStringLiteral("ji dian shen shou: %1 - nothing clicked").arg(why);
    return false;
}

void SightAims::endOrder(int order)
{
    m_firstClicks.remove(order);
    // Another order may still wait for its second click, so maps are followed until the last
    // record is gone.
    if (m_firstClicks.isEmpty() && m_input)
        m_input->followMaps(false);
}
