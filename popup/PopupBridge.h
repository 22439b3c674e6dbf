#pragma once

#include <QObject>
#include <QString>

class PopupWidget;

// The object the popup page sees as "Popconjs". It holds only what the page calls, so that the
// page reaches nothing else of the window.
class PopupBridge : public QObject
{
    Q_OBJECT

public:
    explicit PopupBridge(PopupWidget *window);

signals:
    void sendPopupRequest(QString, QString, QString);
    void sendurlid(QString id);
    void windowNeedHide();

public slots:
    void achieveid(QString id, QString lang);

private:
    PopupWidget *m_window;
};
