/*
 * Keeps a page's visibility state in step with its view. An event filter on the view and its
 * window notices showing, hiding and window state changes; each of them makes the state be worked
 * out afresh rather than derived from the event.
 */
#include "PageVisibility.h"

#include <QEvent>
#include <QWebPage>
#include <QWebView>

// The window is looked up once, so the view must already stand in its final window here.
PageVisibility::PageVisibility(QWebView *view)
    : QObject(view)
    , m_view(view)
    , m_window(view->window())
{
    m_view->installEventFilter(this);
    if (m_window != m_view)
        m_window->installEventFilter(this);
    // Sets the state at once, as a view that already has its final state may get no further event.
    tellPage();
}

void PageVisibility::followAll(QWidget *root)
{
    const QList<QWebView *> views = root->findChildren<QWebView *>();
    for (QWebView *view : views)
        new PageVisibility(view);
}

bool PageVisibility::eventFilter(QObject *watched, QEvent *event)
{
    // A window's own show and hide reach its visible children as events of theirs.
    const bool viewShownOrHidden = watched == m_view && (event->type() == QEvent::Show || event->type() == QEvent::Hide);
    const bool windowMinimisedOrBack = watched == m_window && event->type() == QEvent::WindowStateChange;
    if (viewShownOrHidden || windowMinimisedOrBack)
        tellPage();
    return QObject::eventFilter(watched, event);
}

void PageVisibility::tellPage()
{
    const bool seen = m_view->isVisible() && !m_window->isMinimized();
    const QWebPage::VisibilityState state = seen ? QWebPage::VisibilityStateVisible : QWebPage::VisibilityStateHidden;
    if (m_view->page()->visibilityState() != state)
        m_view->page()->setVisibilityState(state);
}
