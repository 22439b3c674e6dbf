#pragma once

#include "PageLoad.h"

#include <QMainWindow>

class AccountPageBridge;
class QUrl;
class ZQQtExtrasOnWin;

namespace Ui {
class UserAccountWindow;
}

// The account window: the product pages of the news web server and the order-placing
// assistant's start button. Mode 1 frames the assistant, mode 2 the event-trigger product.
class UserAccountWindow : public QMainWindow
{
    Q_OBJECT
public:
    // PageLoad::WhenAsked leaves the intro page out: opening the window loads its mode's page.
    explicit UserAccountWindow(QWidget *parent = nullptr, PageLoad pageLoad = PageLoad::AtOnce);
    ~UserAccountWindow() override;

    // Opens the window as the main window's two buttons do: 1 for the order-placing assistant,
    // 2 for the event-trigger product. Sizes it for the current language, selects the mode's
    // first page and shows it, restored if it was minimised.
    void openInMode(int newMode);

    // Loads the intro page in the current language, leaving the selection as it is.
    void initIntroPage();
    // Sets the form's texts again after the interface language changed.
    void retranslateUi();

    // The news-server page of a navigation entry in a mode; empty for anything else.
    static QString entryPath(const QString &entryName, int mode);
    // The window width for a language index; the height is always windowHeight.
    static int windowWidth(const QString &languageIndex);
    static constexpr int windowHeight = 557;

    int mode = 0;

signals:
    void btnStartClickwarden();

public slots:
    void onNavigatorClicked(QObject *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void addObjectToJs();
    void onBtnUrlClicked();
    void widgetClickded();
    void onBtnMinClicked();

private:
    void loadPage(const QString &path);
    QList<QWidget *> navigationEntries() const;

    Ui::UserAccountWindow *ui;
    ZQQtExtrasOnWin *windowHelper = nullptr;
    AccountPageBridge *pageBridge = nullptr;
};

// The product page's address for a translated address text; empty unless http or https.
QUrl productPageUrl(const QString &translatedAddress);
