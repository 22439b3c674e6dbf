#pragma once

#include <QWidget>

class PostWindowCount;
class QWebView;

namespace Ui {
class PostWindow;
}

// The web notice popup at the bottom-left corner of the screen.
class PostWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PostWindow(QWidget *parent = nullptr);
    ~PostWindow() override;

    // The notice page's view, whose link clicks the main window handles.
    QWebView *pageView() const;
    // The form's texts in the current language (the language switch).
    void retranslateUi();

    double scaleFactor = 1.0;
    PostWindowCount *countdown = nullptr;

private slots:
    void onBtnCloseClicked();

private:
    Ui::PostWindow *ui;
};
