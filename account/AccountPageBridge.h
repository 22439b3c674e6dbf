#pragma once

#include <QObject>

// What the account window's pages see as "UserAccountWindow": only the start signal, so that a
// page can react to the assistant's start; it offers no call into the window.
class AccountPageBridge : public QObject
{
    Q_OBJECT
public:
    explicit AccountPageBridge(QObject *parent = nullptr);

signals:
    void btnStartClickwarden();

protected:
    // Pages reach QObject's own deleteLater(); the object lives as long as the window.
    bool event(QEvent *event) override;
};
