/*
 * Keeps three things for each account: a count of saves sent, whether one is on its way, and
 * whether another was asked for behind it. A sender calls holdBehindPending first, saveSent only
 * when that returns false, and saveEnded when the save is over. A Mark from requestSent copies the
 * count and the pending state, which answerHoldsEverySave later compares with the account's count.
 */
#include "SubscriptionSaves.h"

#include <QtGlobal>

#include <algorithm>

bool SubscriptionSaves::holdBehindPending(int account, int ticket)
{
    Account &saves = m_accounts[account];
    if (!saves.pending)
        return false;
    saves.wanted = true;
    // Confirms are counted upwards: the latest one waits for the result.
    saves.ticket = qMax(saves.ticket, ticket);
    return true;
}

void SubscriptionSaves::saveSent(int account, int ticket)
{
    Account &saves = m_accounts[account];
    ++saves.sent;
    saves.pending = true;
    saves.wanted = false;
    // A resend may come with ticket 0; the maximum keeps the confirm already waiting, so a held 5
    // stays 5.
    saves.ticket = qMax(saves.ticket, ticket);
}

SubscriptionSaves::Ended SubscriptionSaves::saveEnded(int account)
{
    auto saves = m_accounts.find(account);
    if (saves == m_accounts.end() || !saves->pending)
        return {};
    saves->pending = false;
    const Ended ended{saves->wanted, saves->ticket};
    saves->wanted = false;
    // The ticket goes with the save still to send; otherwise its result is told now.
    if (!ended.sendAgain)
        saves->ticket = 0;
    return ended;
}

bool SubscriptionSaves::savePending(int account) const
{
    return m_accounts.value(account).pending;
}

QList<int> SubscriptionSaves::accountsWithSavesPending() const
{
    QList<int> accounts;
    for (auto it = m_accounts.cbegin(); it != m_accounts.cend(); ++it)
        if (it->pending)
            accounts << it.key();
    std::sort(accounts.begin(), accounts.end());
    return accounts;
}

SubscriptionSaves::Mark SubscriptionSaves::requestSent(int account) const
{
    const Account saves = m_accounts.value(account);
    return {account, saves.sent, saves.pending};
}

bool SubscriptionSaves::answerHoldsEverySave(const Mark &mark) const
{
    // With a mark of 3 saves, one sent later makes the count 4 and the answer is refused, even if
    // that save has ended.
    return !mark.savePending && m_accounts.value(mark.account).sent == mark.savesSent;
}
