#pragma once

#include <QHash>

// The saves of an account's subscription list on their way to the account server, and whether
// the answer to a request for that list may replace the list in hand. The server may send the
// list as it stood before a save it has not applied yet: an answer to a request that left while
// a save was on its way, or before a later save, would undo that save on the page, and the next
// save would then drop the experts from the server as well. The main window records its saves;
// it and the settings window judge the answers of their requests by it.
class SubscriptionSaves
{
public:
    // What a request for an account's list is judged by when its answer comes.
    struct Mark
    {
        int account = 0;
        quint64 savesSent = 0;    // of that account, when the request left
        bool savePending = false; // a save of that account was on its way then
    };

    void saveSent(int account);
    // The save has been answered, has failed or was given up.
    void saveEnded(int account);
    bool savePending(int account) const;

    // Taken when a request for the account's list leaves.
    Mark requestSent(int account) const;
    // Whether the answer to the request sent at `mark` holds every save of the account: no save
    // was on its way when the request left, and none has been sent since.
    bool answerHoldsEverySave(const Mark &mark) const;

private:
    struct Account
    {
        quint64 sent = 0;
        int pending = 0;
    };
    QHash<int, Account> m_accounts;
};
