#pragma once

#include "SubscribeItem.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QNetworkAccessManager;
class QNetworkReply;

// Asks the account server for the experts of one language area: the one place that sends that
// list's request, for the grid's first build and for each showing of the area. The first list
// read fills the grid's item map; every list read reports its rows' sources (the area list the
// settings window lays the tiles out by). One request at a time: a newer one ends the older, and
// an ended request reports nothing. A reply longer than ExpertList::maxListBytes is refused as a
// failed load as soon as it says or shows so. Lists are read one per turn of the event loop, in
// the order they arrived.
class SubscribeWidgetExtent : public QObject
{
    Q_OBJECT
public:
    SubscribeWidgetExtent(QMap<QString, SubscribeItem> &itemMap, QObject *parent);
    ~SubscribeWidgetExtent() override;

    void requestExpertList(QString lang);
    // Ends the request on its way, if there is one, without a report.
    void endRequest();
    // Whether a request is on its way.
    bool isRequesting() const { return !m_pending.isNull(); }
    // Whether a list has been read into the item map.
    bool itemsRead() const { return m_itemsRead; }

    QNetworkAccessManager *listManager = nullptr;
    // The longest a list may take, from its request to its last byte.
    int timeLimitMs = defaultTimeLimitMs;
    static constexpr int defaultTimeLimitMs = 15000;

signals:
    void itemInitializeComplete(bool ok);
    void iteminitAllItems();
    void imageDownloadComplete(QString key, bool isSuccess);
    // The list could not be had (network, HTTP, too long, or a body that is not a JSON object).
    void listFailed(QString why);
    // A list was read; hasRows: its body has a "dbres" array, whose rows' sources are given in
    // the server's order.
    void listRead(bool hasRows, QStringList sources);

public:
    // Reads the list that arrived first of those still to be read (one a turn of the event loop).
    static void readNextArrivedList();

public slots:
    void searchImageName(bool ok);
    void finishedSlot2(QNetworkReply *reply);

private:
    // The reply of a request has finished: its list is read at a later turn of the event loop.
    void onReplyFinished(QNetworkReply *reply);

    QMap<QString, SubscribeItem> &m_itemMap;
    QPointer<QNetworkReply> m_pending;
    QNetworkReply *m_handled = nullptr;
    QString m_lang; // the language of the last list asked for
    bool m_itemsRead = false;
};
