#pragma once

#include "Settings.h"

#include <QCoreApplication>

// Points this test at the programs' store (organisation and application "ULQ") and makes it
// hold a returning user of this version: ULQ starts without the introduction over its window.
inline void useStoreOfAReturningUser()
{
    QCoreApplication::setOrganizationName(QStringLiteral("ULQ"));
    QCoreApplication::setApplicationName(QStringLiteral("ULQ"));
    writeSettings(QString(), QStringLiteral("funcorder_part3"), {"soft_version"}, {"9.8.000000"});
    writeSettings(QString(), QStringLiteral("funcorder_part4"), {"mark"}, {"0"});
}
