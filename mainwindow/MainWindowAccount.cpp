// Login state, subscriptions and the account windows.
#include "MainWindow.h"

#include "Clickwardenwindow.h"
#include "Configuration.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "DebugLog.h"
#include "Globals.h"
#include "LoginFormWindow.h"
#include "NewsPageKeeper.h"
#include "Settings.h"
#include "SubscribeItem.h"
#include "SubscribeWidget.h"
#include "SubscriptionRequests.h"
#include "Subscriptions.h"
#include "UserAccountWindow.h"
#include "ui_MainWindow.h"

#include <QDebug>
#include <QWebFrame>
#include <QWebPage>

namespace {

// "mailbox" holds an e-mail address or a phone number.
int accountKindOf(const QString &mailBox)
{
    return mailBox.contains(QLatin1Char('@')) ? 3 : 2;
}

} // namespace

void MainWindow::onLoginSuccess(QString kv_numberString, int deadlineByUtc, int userId, QString state,
                                QString userName, QString mailBox, QString isAuto, QString isError,
                                int isExpert)
{
    Q_UNUSED(deadlineByUtc)
    if (isError == QLatin1String("1")) {
        ui->label_userName->setText(tr("  KV号：") + kv_numberString);
        ui->button_loginIn->hide();
        ui->button_reg->hide();
        ui->button_loginOut->show();
        Settings::shared().setValues({Settings::AccountNumber, Settings::AccountState, Settings::UserName,
                                      Settings::Mailbox, Settings::StayLoggedIn, Settings::UserId,
                                      Settings::ExpertAccount},
                                     {kv_numberString, state, userName, mailBox, isAuto, QString::number(userId),
                                      QString::number(isExpert)});
        hideLoginWindows();
        loggedIn = true;
        accountNo = kv_numberString;
        this->isExpert = isExpert;
        this->userName = userName;
        userEmail = mailBox;
        accountKind = accountKindOf(mailBox);
        // An account without an id has no subscriptions on the server; the previous account's
        // id must not stand in for it.
        accountUserId = userId > 0 ? userId : 0;
        // Nothing of the account before (or of an earlier login of this one) is a start for a
        // save: its list is loaded afresh, and its entries are gone.
        subscriptionsLoadedFor = 0;
        setLoadedSourceObjects({});
        if (userId > 0)
            setUserId(userId, true);
        else
            this->userId = 0;
        if (m_settingsWindow)
            m_settingsWindow->setLoginState(true, accountUserId);
        updatePlacingWindow();
        readLocalSubscribeSetting();
        webViewNewsFilter_kuaixunzhibo();
    } else if (isError == QLatin1String("-1")) {
        if (m_loginWindow)
            m_loginWindow->hide();
        onRegVerifyRequest(mailBox);
    } else if (isError == QLatin1String("-2")) {
        if (mailBox.isEmpty())
            return;
        hideLoginWindows();
        userEmail = mailBox;
        accountKind = accountKindOf(mailBox);
        Settings::shared().setMailbox(mailBox);
    }
}

void MainWindow::onBtnLoginOutClicked()
{
    ui->label_userName->setText(QStringLiteral(" "));
    ui->button_loginIn->show();
    ui->button_reg->show();
    ui->button_loginOut->hide();
    // The account number and the expert flag stay for the login window's next visit.
    Settings::shared().setValues({Settings::AccountState, Settings::UserName, Settings::Mailbox,
                                  Settings::StayLoggedIn, Settings::UserId},
                                 {QStringLiteral("0"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("0"),
                                  QStringLiteral("")});
    loggedIn = false;
    userEmail.clear();
    userId = 0;
    accountUserId = 0;
    subscriptionsLoadedFor = 0;
    setLoadedSourceObjects({});
    if (m_settingsWindow)
        m_settingsWindow->setLoginState(false, 0);
    // Nothing listens or clicks for the old account any longer, and no phone is bound to it.
    if (m_assistantWindow)
        m_assistantWindow->disarm();
    if (m_registerWindow && !m_registerWindow->registerMode)
        m_registerWindow->hide();
    if (currentPage == 3 || currentPage == 4)
        webView_newsFeedShow();
    if (m_settingsWindow && m_settingsWindow->isVisible())
        m_settingsWindow->hide();
    readLocalSubscribeSetting();
    SubsribeTypeChange();
    webViewNewsFilter_kuaixunzhibo();
}

void MainWindow::onBtnLoginInClicked()
{
    loginWindow()->showPage(1);
    if (m_registerWindow)
        m_registerWindow->hide();
    m_loginWindow->show();
    m_loginWindow->activateWindow();
}

void MainWindow::onBtnRegClicked()
{
    if (m_loginWindow)
        m_loginWindow->hide();
    registerWindow()->showPage(2);
    m_registerWindow->show();
    m_registerWindow->activateWindow();
}

void MainWindow::hideLoginWindows()
{
    if (m_loginWindow)
        m_loginWindow->hide();
    if (m_registerWindow)
        m_registerWindow->hide();
}

void MainWindow::onRegRequest()
{
    onBtnRegClicked();
}

void MainWindow::onRegVerifyRequest(QString mailBox)
{
    if (m_loginWindow)
        m_loginWindow->hide();
    // The verification page sends the activation mail again to this address.
    registerWindow()->loginAccount = mailBox;
    m_registerWindow->showPage(3);
    m_registerWindow->show();
}

void MainWindow::onResetPwdRequest()
{
    loginWindow()->showPage(4);
    m_loginWindow->show();
}

QString MainWindow::onNeedReturnUserEmail()
{
    return loggedIn ? userEmail : QString();
}

void MainWindow::setUserId(int userId, bool isFromSubscribe)
{
    this->userId = userId;
    qCDebug(ulqDebug) << "setUserId : evaluateJavaScript Givesubscribe";
    if (isFromSubscribe) {
        livePage->evaluate(QStringLiteral("Givesubscribe(") + QString::number(userId) + QLatin1Char(')'));
    }
}

void MainWindow::autoLogin()
{
    const auto stored = [this](Settings::Key key) {
        return Configuration::valueOf(stateValues, Configuration::stateSettings(), key);
    };
    if (stored(Settings::StayLoggedIn) != QLatin1String("1"))
        return;
    onLoginSuccess(stored(Settings::AccountNumber), 0, stored(Settings::UserId).toInt(), stored(Settings::AccountState),
                   stored(Settings::UserName), stored(Settings::Mailbox), stored(Settings::StayLoggedIn),
                   QStringLiteral("1"), stored(Settings::ExpertAccount).toInt());
}

void MainWindow::updatePlacingWindow()
{
    // At start the assistant's page waits for the live page (startHeldBackWork).
    if (!heldBackWorkStarted)
        return;
    assistantWindow()->openListenPage(orderAssistantServers.value(languageIndex.toInt()), accountNo);
}

bool MainWindow::readLocalSubscribeSetting()
{
    // A load still on its way belongs to an earlier login, logout or try: it changes nothing now.
    subscriptionRequests->cancelLoads();
    const int generation = ++subscriptionGeneration;
    loadAfterSaves = false;

    if (loggedIn) {
        // Values that did not come from this account's list are no start for a save: until the
        // account's own list has come, the user has the house news only.
        if (subscriptionsLoadedFor != accountUserId || accountUserId <= 0) {
            subscriptionsLoadedFor = 0;
            subscribedSourceNames.clear();
            subscribedSources = QJsonObject();
        }
        if (accountUserId > 0) {
            const int account = accountUserId;
            subscriptionRequests->load(account, [this, generation, account](const SubscriptionRequests::Result &reply) {
                onSubscriptionsLoaded(generation, account, reply);
            });
        }
    } else {
        subscriptionsLoadedFor = 0;
        const QStringList stored =
            Settings::shared().storedValues({Settings::SubscribedSources, Settings::SubscribedSourceNames});
        if (!stored.value(0).isNull())
            qCDebug(ulqDebug) << "MainWindow::readLocalSubscribeSetting -- " << "has found local config";
        const Subscriptions::Local local = Subscriptions::fromStore(stored.value(0), stored.value(1));
        subscribedSources = local.sources;
        subscribedSourceNames = local.names;
        showServerListMissing(false);
    }
    // The house news is always subscribed.
    subscribedSources.insert(alwaysSubscribedSource, alwaysSubscribedSource);
    loadSentAt = {subscriptionSaves.requestSent(accountUserId), subscribedSourceNames, subscribedSources};
    SubsribeTypeChange();
    return true;
}

bool MainWindow::subscriptionsChangedSinceLoadSent() const
{
    return subscribedSourceNames != loadSentAt.names || subscribedSources != loadSentAt.sources;
}

void MainWindow::onSubscriptionsLoaded(int generation, int account, const SubscriptionRequests::Result &reply)
{
    if (generation != subscriptionGeneration || !loggedIn || account != accountUserId)
        return;
    Subscriptions::Loaded loaded;
    if (reply.ok)
        loaded = Subscriptions::parseLoadReply(reply.body);
    if (!reply.ok || !loaded.ok) {
        qWarning() << "subscription load failed:" << (reply.ok ? loaded.failure : reply.error);
        // A list loaded earlier for this account stays, and so do the user's changes to it.
        if (subscriptionsLoadedFor != account)
            showServerListMissing(true);
        return;
    }
    // A save was on its way when this load left, or was sent after it: the server may have
    // answered with its list from before that save, which would undo it.
    if (!subscriptionSaves.answerHoldsEverySave(loadSentAt.saves)) {
        qCDebug(ulqDebug) << "subscription load answer dropped: a save was on its way when it left, or came after";
        // The list in hand is not the account's (a login while the save was on its way): it is
        // loaded again once the save has ended.
        if (subscriptionsLoadedFor != account) {
            if (subscriptionSaves.savePending(account))
                loadAfterSaves = true;
            else
                readLocalSubscribeSetting();
        }
        return;
    }
    // The list in hand is the account's, and the user changed it after this load left: the
    // answer would undo that.
    if (subscriptionsLoadedFor == account && subscriptionsChangedSinceLoadSent()) {
        qCDebug(ulqDebug) << "subscription load answer dropped: it left before the last change";
        return;
    }
    subscriptionsLoadedFor = account;
    subscribedSourceNames = loaded.names;
    subscribedSources = QJsonObject();
    for (const QString &name : qAsConst(loaded.names))
        subscribedSources.insert(name, name);
    subscribedSources.insert(alwaysSubscribedSource, alwaysSubscribedSource);
    setLoadedSourceObjects(loaded.objects);
    showServerListMissing(false);
    // An open subscription page shows the ticks of the list that has come.
    if (m_settingsWindow && m_settingsWindow->isVisible())
        m_settingsWindow->showSubscriptionTicks();
    SubsribeTypeChange();
}

void MainWindow::onServerSubscriptionsShown(int account, const QByteArray &answer)
{
    // "My subscriptions" replaced the values by this account's list from the server: it is a
    // load, and its entries are the account's loaded entries.
    if (loggedIn && account == accountUserId && account > 0) {
        subscriptionsLoadedFor = account;
        setLoadedSourceObjects(Subscriptions::parseLoadReply(answer).objects);
        showServerListMissing(false);
    }
}

void MainWindow::setLoadedSourceObjects(const QHash<QString, QJsonObject> &objects)
{
    loadedSourceObjects = objects;
    if (m_settingsWindow)
        m_settingsWindow->setAccountEntries(objects);
}

void MainWindow::onSubscribePageShown()
{
    // The page tries again for a list that has not come; a load on its way is enough.
    if (loggedIn && subscriptionsLoadedFor != accountUserId && !subscriptionRequests->loadPending())
        readLocalSubscribeSetting();
}

bool MainWindow::writeLocalSubscribeSetting()
{
    saveSubscriptions(false);
    return true;
}

void MainWindow::saveSubscriptions(bool confirmed)
{
    if (loggedIn) {
        if (accountUserId <= 0) {
            // No account on the server to save to: nothing is saved.
            qWarning() << "subscription save failed: the login gave no account id";
            if (confirmed && m_settingsWindow)
                m_settingsWindow->showSubscriptionsNotSaved();
        } else if (subscriptionListReadyToSave()) {
            // The confirm that asked for this save shows what the server made of it.
            const int ticket = confirmed ? m_settingsWindow->subscriptionSaveSent() : 0;
            const int account = accountUserId;
            // While a save of the account is on its way nothing is sent: the list in hand when
            // it ends goes then.
            if (!subscriptionSaves.holdBehindPending(account, ticket))
                sendSubscriptionSave(account, ticket);
        }
    } else {
        Settings::shared().setValues({Settings::SubscribedSources, Settings::SubscribedSourceNames},
                                     {Subscriptions::storedSetting(subscribedSources),
                                      Subscriptions::storedNames(subscribedSourceNames)});
    }
    SubsribeTypeChange();
}

bool MainWindow::subscriptionListReadyToSave()
{
    if (subscriptionsLoadedFor != accountUserId) {
        // A list that did not start from the account's own would replace it on the server.
        qWarning() << "subscription save held back: the account's list has not been loaded";
        showServerListMissing(true);
        if (!subscriptionRequests->loadPending())
            readLocalSubscribeSetting();
        return false;
    }
    if (!everyExpertListLoaded()) {
        // A language area whose list has not come would drop its experts from the server's
        // list: nothing is sent until every area has its list.
        qWarning() << "subscription save held back: an expert list is missing";
        settingsWindow()->showSaveHeldBack();
        return false;
    }
    return true;
}

void MainWindow::sendSubscriptionSave(int account, int ticket)
{
    // Every language area's entries, in area order; "my subscriptions" (-1) and the search
    // results (-2) repeat entries of the areas.
    QList<QList<QJsonObject>> areas;
    for (auto it = m_settingsWindow->areaWidgets.cbegin(); it != m_settingsWindow->areaWidgets.cend(); ++it) {
        if (it.key() < 0)
            continue;
        QList<QJsonObject> entries;
        for (const SubscribeItem &item : it.value()->items)
            entries << Subscriptions::sourceObject(item.imageUrl, item.lnumber, item.source, item.title);
        areas << entries;
    }
    const QJsonArray sources = Subscriptions::saveSources(subscribedSourceNames, areas, loadedSourceObjects);
    // Every load still on its way, and every one sent before this save has ended, may answer
    // with the list from before it.
    subscriptionSaves.saveSent(account, ticket);
    subscriptionRequests->save(Subscriptions::saveBody(account, sources),
                               [this, account](const SubscriptionRequests::Result &reply) {
                                   QString refusal;
                                   const bool saved = reply.ok && Subscriptions::saveAccepted(reply.body, &refusal);
                                   if (!saved)
                                       qWarning().noquote()
                                           << QStringLiteral("subscription save of account %1 failed:").arg(account)
                                           << (reply.ok ? refusal : reply.error);
                                   onSubscriptionSaveEnded(account, saved);
                               });
}

void MainWindow::onSubscriptionSaveEnded(int account, bool saved)
{
    const SubscriptionSaves::Ended ended = subscriptionSaves.saveEnded(account);
    if (ended.sendAgain) {
        // Confirms came while the save was on its way: the list in hand now goes, once.
        if (loggedIn && account == accountUserId && subscriptionListReadyToSave()) {
            sendSubscriptionSave(account, ended.ticket);
            return;
        }
        // The list the page shows did not reach the server.
        const QString why = !loggedIn                  ? QStringLiteral("the account logged out")
                            : account != accountUserId ? QStringLiteral("another account logged in")
                                                       : QStringLiteral("the list in hand cannot be saved");
        qWarning().noquote() << QStringLiteral("subscription list of account %1 not sent: %2").arg(account).arg(why);
        saved = false;
    }
    if (ended.ticket && m_settingsWindow)
        m_settingsWindow->subscriptionSaveEnded(ended.ticket, saved);
    if (!loadAfterSaves || subscriptionSaves.savePending(account))
        return;
    loadAfterSaves = false;
    if (loggedIn && account == accountUserId && subscriptionsLoadedFor != account && !subscriptionRequests->loadPending())
        readLocalSubscribeSetting();
}

bool MainWindow::everyExpertListLoaded() const
{
    // The lists are asked for by the settings window: none has come before it is built.
    return m_settingsWindow && m_settingsWindow->everyExpertListLoaded();
}

void MainWindow::onSubscribeChanged()
{
    saveSubscriptions(true);
    currentPage = -1;
    webView_newsFeedShow();
}

void MainWindow::onBtn3PlacingClicked()
{
    if (!loggedIn) {
        onBtnLoginInClicked();
        return;
    }
    if (accountKind == 3) {
        // An account known by its e-mail address binds a phone number first.
        registerWindow()->registerMode = false;
        onBtnRegClicked();
        return;
    }
    Clickwardenwindow *assistant = assistantWindow();
    assistant->fitButtonPanel(languageIndex);
    assistant->bringToFront();
    assistant->expanded = false;
    assistant->onBtnMaxMinClicked();
}

void MainWindow::onBtn3UserInfoClicked(QObject *button)
{
    userAccountWindow()->openInMode(button == ui->button3_Placing ? 1 : 2);
}
