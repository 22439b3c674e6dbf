#pragma once

#include <QWebPage>

// The web page of the login window. Its script handles passwords and codes, so nothing it
// writes to the console goes anywhere.
class LoginWebPage : public QWebPage
{
    Q_OBJECT
public:
    using QWebPage::QWebPage;

protected:
    void javaScriptConsoleMessage(const QString &message, int lineNumber, const QString &sourceId) override;
};
