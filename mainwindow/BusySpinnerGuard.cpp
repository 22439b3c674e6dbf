#include "BusySpinnerGuard.h"

#include <QEvent>
#include <QWebFrame>
#include <QWebView>

BusySpinnerGuard::BusySpinnerGuard(QWebView *view)
    : QObject(view)
    , view(view)
{
    view->installEventFilter(this);
    connect(view, &QWebView::loadFinished, this, &BusySpinnerGuard::tellPage);
}

bool BusySpinnerGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        tellPage();
    return QObject::eventFilter(watched, event);
}

void BusySpinnerGuard::tellPage()
{
    const QString shown = view->isVisible() ? QStringLiteral("true") : QStringLiteral("false");
    view->page()->mainFrame()->evaluateJavaScript(
        QStringLiteral("if (typeof spinnerShown === 'function') spinnerShown(") + shown + QStringLiteral(");"));
}
