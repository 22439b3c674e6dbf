#pragma once

#include "SubscribeItem.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

// The expert tiles of one language area (or "my subscriptions", or the search results).
class SubscribeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SubscribeWidget(QWidget *parent = nullptr);

    void readSubscribeJson();

    // Every expert the grid knows, by source, and the same in the server's order.
    QMap<QString, SubscribeItem> itemMap;
    QList<SubscribeItem> items;

signals:
    void itemSaveClicked();
    void jsNeedShowContentWidget(QString newsId, QString language);

public slots:
    void onNeedShowNewsDetail(QString newsId, QString language);
    void showSubscribeSourceWindow(QString key);
};
