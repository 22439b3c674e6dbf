#pragma once

#include <QString>

// What the login window hands to the main window after a login, a phone registration or a
// phone binding. The two signals that carry it spell out the nine values in this order, since
// the main window connects them by signature.
struct LoginResult
{
    QString kv_numberString;   // account number, decimal
    int deadlineByUtc = 0;     // always 0 from the login window
    int userId = 0;
    QString state;             // account state, decimal
    QString userName;
    QString mailBox;           // e-mail address or phone number
    QString isAuto;            // "1" stay logged in, "0" not
    QString isError;           // "1" logged in or registered, "-2" a phone was bound
    int isExpert = 0;
};
