#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class SubscribeItem;

// The expert tiles of one language area (or "my subscriptions", or the search results).
class SubscribeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SubscribeWidget(QWidget *parent = nullptr);

    void readSubscribeJson();

    QList<SubscribeItem *> subscribeItems;

signals:
    void itemSaveClicked();
    void jsNeedShowContentWidget(QString newsId, QString language);

public slots:
    void onNeedShowNewsDetail(QString newsId, QString language);
    void showSubscribeSourceWindow(QString key);
};
