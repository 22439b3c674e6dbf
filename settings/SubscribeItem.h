#pragma once

#include <QString>
#include <QWidget>

// One expert tile of a subscription panel.
class SubscribeItem : public QWidget
{
    Q_OBJECT
public:
    explicit SubscribeItem(QWidget *parent = nullptr);

    QString source;
    QString title;
    QString imageUrl;
    QString pageUrl;
    int lnumber = 0;
};
