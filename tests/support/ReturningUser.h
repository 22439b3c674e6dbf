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

// The store of a user who logged in with "stay logged in": ULQ logs the account in at start and
// loads its subscriptions. The account is the stand-in's "ann" (user id 7).
inline void storeLoginOfAReturningUser()
{
    writeSettings(QString(), QStringLiteral("state"),
                  {"auto", "kv_number", "userId", "status", "username", "mailbox", "isExpert"},
                  {"1", "100001", "7", "1", "ann", "13800000001", "0"});
}
