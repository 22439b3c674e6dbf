#pragma once

#include <QObject>

class QWebView;
class QWidget;

// Tells a web view's page whether anyone can see it, as a browser does for a background tab.
//
// The engine keeps animating, restyling and laying out a page whose view is not shown: the CSS
// transitions and animation frames of every item a page gets while its window is hidden, as the
// split view's live page does all day. Told it is hidden, the engine leaves that work out. The
// page is hidden while its view is not shown or its window is minimised, and visible again as it
// shows; its scripts, timers and the page calls it gets run as before.
class PageVisibility : public QObject
{
    Q_OBJECT

public:
    // A child of view, following it from now on.
    explicit PageVisibility(QWebView *view);

    // Every web view among root's descendants, as they are now.
    static void followAll(QWidget *root);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tellPage();

    QWebView *m_view;
    QWidget *m_window;
};
