#include "SubscriptionSaves.h"

void SubscriptionSaves::saveSent(int account)
{
    Account &saves = m_accounts[account];
    ++saves.sent;
    ++saves.pending;
}

void SubscriptionSaves::saveEnded(int account)
{
    auto saves = m_accounts.find(account);
    if (saves != m_accounts.end() && saves->pending > 0)
        --saves->pending;
}

bool SubscriptionSaves::savePending(int account) const
{
    return m_accounts.value(account).pending > 0;
}

SubscriptionSaves::Mark SubscriptionSaves::requestSent(int account) const
{
    const Account saves = m_accounts.value(account);
    return {account, saves.sent, saves.pending > 0};
}

bool SubscriptionSaves::answerHoldsEverySave(const Mark &mark) const
{
    return !mark.savePending && m_accounts.value(mark.account).sent == mark.savesSent;
}
