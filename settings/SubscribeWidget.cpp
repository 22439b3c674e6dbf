#include "SubscribeWidget.h"

SubscribeWidget::SubscribeWidget(QWidget *parent)
    : QWidget(parent)
{
}

void SubscribeWidget::readSubscribeJson()
{
}

void SubscribeWidget::onNeedShowNewsDetail(QString newsId, QString language)
{
    emit jsNeedShowContentWidget(newsId, language);
}

void SubscribeWidget::showSubscribeSourceWindow(QString key)
{
    Q_UNUSED(key)
}
