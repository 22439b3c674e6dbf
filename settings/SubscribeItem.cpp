#include "SubscribeItem.h"

SubscribeItem::SubscribeItem(QWidget *parent)
    : QWidget(parent)
{
}
