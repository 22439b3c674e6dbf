#pragma once

#include "SubscribeItem.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Asks the account server for the experts of one language area and reads the reply into the
// grid's item map. Only the reply of the latest request is read.
class SubscribeWidgetExtent : public QObject
{
    Q_OBJECT
public:
    SubscribeWidgetExtent(QMap<QString, SubscribeItem> &itemMap, QObject *parent);
    ~SubscribeWidgetExtent() override;

    void requestExpertList(QString lang);
    // Whether a request is on its way.
    bool isRequesting() const { return !m_pending.isNull(); }

    QNetworkAccessManager *listManager = nullptr;
    static constexpr int timeoutMs = 15000;

signals:
    void itemInitializeComplete(bool ok);
    void iteminitAllItems();
    void imageDownloadComplete(QString key, bool isSuccess);
    // The list could not be had (network, HTTP or a body that is not a JSON object).
    void listFailed(QString why);

public slots:
    void searchImageName(bool ok);
    void finishedSlot2(QNetworkReply *reply);

private:
    QMap<QString, SubscribeItem> &m_itemMap;
    QPointer<QNetworkReply> m_pending;
    QNetworkReply *m_handled = nullptr;
};
