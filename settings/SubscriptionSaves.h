#pragma once

#include <QHash>
#include <QList>

// The saves of an account's subscription list on their way to the account server, and whether
// the answer to a request for that list may replace the list in hand. The server may send the
// list as it stood before a save it has not applied yet: an answer to a request that left while
// a save was on its way, or before a later save, would undo that save on the page, and the next
// save would then drop the experts from the server as well. The main window records its saves;
// it and the settings window judge the answers of their requests by it.
// Saves of one account go one at a time: nothing orders two saves on their way, so the server
// may apply an older list after a newer one. A save asked for while one is on its way is sent
// when that one has ended, once however often it was asked for, with the list in hand then.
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

    // A save of the account is asked for by the confirm `ticket` (0: by none). True when one is
    // on its way: nothing is sent now, and saveEnded says to send the list then.
    bool holdBehindPending(int account, int ticket);
    // A save of the account left, for the confirm `ticket` (0: none).
    void saveSent(int account, int ticket = 0);

    struct Ended
    {
        bool sendAgain = false; // a save was asked for meanwhile: send the list in hand now
        int ticket = 0;         // the latest confirm waiting for the account's saves, 0 for none
    };
    // The save has been answered, has failed or was given up.
    Ended saveEnded(int account);
    bool savePending(int account) const;
    // The accounts with a save on its way (and maybe another asked for behind it), ascending.
    QList<int> accountsWithSavesPending() const;

    // Taken when a request for the account's list leaves.
    Mark requestSent(int account) const;
    // Whether the answer to the request sent at `mark` holds every save of the account: no save
    // was on its way when the request left, and none has been sent since.
    bool answerHoldsEverySave(const Mark &mark) const;

private:
    struct Account
    {
        quint64 sent = 0;
        bool pending = false;
        bool wanted = false; // a save was asked for while one was on its way
        int ticket = 0;
    };
    QHash<int, Account> m_accounts;
};
