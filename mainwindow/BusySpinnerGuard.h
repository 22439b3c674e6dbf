#pragma once

#include <QObject>

class QWebView;

// Runs the busy spinner of an embedded spinner page only while its view is shown. A spinner in
// a hidden view would otherwise animate for the life of the program.
class BusySpinnerGuard : public QObject
{
    Q_OBJECT

public:
    explicit BusySpinnerGuard(QWebView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onPageLoaded();
    void tellPage();

    QWebView *view;
    // Until the page has loaded there is no spinner to tell; a script run earlier would only
    // start the page's script engine on the window's thread, while the window is being shown.
    bool pageLoaded = false;
};
