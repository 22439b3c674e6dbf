#pragma once

#include <QWidget>

class PostWindowCount;
class QWebView;

namespace Ui {
class PostWindow;
}

// The web notice popup at the bottom-left corner of the primary screen: shows the notice page
// for the countdown's display time, then hides. The main window loads the page, sets the time
// and shows it (showNotice).
class PostWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PostWindow(QWidget *parent = nullptr);
    ~PostWindow() override;

    // The notice page's view, whose link clicks the main window handles.
    QWebView *pageView() const;

    // Shows the popup for `seconds` from now: a countdown still running is replaced, and the
    // page is loaded only when the view does not show `page` already.
    void showNotice(const QUrl &page, int seconds);

    void retranslateUi();
    void setupPlatformUi();

    double scaleFactor = 1.0;
    PostWindowCount *countdown = nullptr;

private slots:
    void onBtnCloseClicked();

private:
    void initWindow();

    Ui::PostWindow *ui;
};
