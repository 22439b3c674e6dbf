#include "AccountPageBridge.h"

AccountPageBridge::AccountPageBridge(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("UserAccountWindow"));
}
