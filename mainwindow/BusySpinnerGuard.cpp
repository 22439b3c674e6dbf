#include "BusySpinnerGuard.h"

#include <QEvent>
#include <QWebFrame>
#include <QWebView>

BusySpinnerGuard::BusySpinnerGuard(QWebView *view)
    : QObject(view)
    , view(view)
{
    view->installEventFilter(this);
    connect(view, &QWebView::loadFinished, this, &BusySpinnerGuard::onPageLoaded);
    // A view being destroyed has no page to tell (and asking it for one would make a new one):
    // its page goes first, then its last hide comes.
    connect(view->page(), &QObject::destroyed, this, [this] { this->view->removeEventFilter(this); });
}

bool BusySpinnerGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (pageLoaded && watched == view && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        tellPage();
    return QObject::eventFilter(watched, event);
}

void BusySpinnerGuard::onPageLoaded()
{
    pageLoaded = true;
    tellPage();
}

void BusySpinnerGuard::tellPage()
{
    const QString shown = view->isVisible() ? QStringLiteral("true") : QStringLiteral("false");
    view->page()->mainFrame()->evaluateJavaScript(
        QStringLiteral("if (typeof spinnerShown === 'function') spinnerShown(") + shown + QStringLiteral(");"));
}
