// Language switching.
#include "MainWindow.h"
#include "DebugLog.h"
#include "ui_MainWindow.h"

#include "Clickwardenwindow.h"
#include "CloseVerifyWindow.h"
#include "CompanionKeeper.h"
#include "ContentWidget.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "Globals.h"
#include "LanguageSwitch.h"
#include "LanguageTranslators.h"
#include "ListenThread.h"
#include "LoginFormWindow.h"
#include "Miniwindow.h"
#include "NewsFeedWidget.h"
#include "NewsServerPages.h"
#include "PopupThread.h"
#include "PostWindow.h"
#include "ProcessControl.h"
#include "Settings.h"
#include "SoftNewVersionIntroWindow.h"
#include "UserAccountWindow.h"
#include "VersionsWindow.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QPixmap>
#include <QThread>
#include <QWebView>

namespace {
// How long a switch waits for a companion thread to end before it goes on without it, and how
// often it looks.
constexpr qint64 companionStopWaitMs = 5000;
constexpr int companionEndPollMs = 20;
}

#include "ui_MainWindow.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::WindowStateChange) {
        QMainWindow::changeEvent(event);
        return;
    }
    if ((windowState() & ~Qt::WindowActive) == Qt::WindowMaximized) {
        ui->button_max->setText(QString(QChar(0xF079)));
        if (QScreen *current = screen())
            setGeometry(current->availableGeometry());
    } else {
        ui->button_max->setText(QString(QChar(0xF096)));
        // A language chosen while maximised brings its own size; after the window system's
        // restore, which puts back the old one.
        if (!isMaximized() && !isMinimized() && sizeAfterMaximised.isValid()) {
            const QSize wanted = sizeAfterMaximised;
            sizeAfterMaximised = QSize();
            QTimer::singleShot(0, this, [this, wanted] {
                if (!isMaximized())
                    resize(wanted);
            });
        }
    }
    // Without a tray the close choices minimise; coming back from that is the tray click.
    if (minimisedForTray && !isMinimized())
        trayiconActivated(QSystemTrayIcon::Trigger);
}

void MainWindow::changeTranslator(QString index)
{
    const int language = LanguageSwitch::languageOfBoxRow(index.toInt());
    if (language < 0)
        return;
    languageIndex = QString::number(language);
    selectLanguageValues(languageIndex);
    if (!LanguageTranslators::shared().install(*qApp, languageIndex))
        qWarning() << "language switch: the catalogue of language" << languageIndex << "did not load";
}

void MainWindow::onBoxChangeLanguageClicked(int row)
{
    if (LanguageSwitch::languageOfBoxRow(row) < 0)
        return;
    // A pick made while a switch runs (a window's signal during its retranslation) is taken
    // once that switch is done, never inside it.
    if (languageSwitchRunning) {
        QTimer::singleShot(0, this, [this, row] { onBoxChangeLanguageClicked(row); });
        return;
    }
    languageSwitchRunning = true;
    changeTranslator(QString::number(row));
    Settings::shared().setLanguage(languageIndex);
    stopCompanionsForLanguage();

    // Windows not built yet get these steps when they are built; the account window loads its
    // page in the new language at every switch, so it is built now.
    languageStepsRunning = true;
    userAccountWindow();
    const QList<QWidget *> windows = builtWindows();

    ui->retranslateUi(this);
    if (newVersionIntroWindow)
        newVersionIntroWindow->retranslateUi();
    for (QWidget *window : windows)
        switchLanguageOf(window, LanguageStep::FormTexts);
    // The filter bar and the category drop-down follow the language-change event themselves.

    retranslateCodeTexts();
    for (QWidget *window : windows)
        switchLanguageOf(window, LanguageStep::CodeTexts);
    setupPlatformUi();

    for (QWidget *window : windows)
        switchLanguageOf(window, LanguageStep::Layout);
    ui->webView_content->hide();
    ++languageSwitches;
    languageStepsRunning = false;
    if (loggedIn)
        updatePlacingWindow();

    const LanguageSwitch::Subscriptions moved =
        LanguageSwitch::moveHouseSources({subscribedSourceNames, subscribedSources}, languageIndex.toInt());
    subscribedSourceNames = moved.names;
    subscribedSources = moved.sources;

    otherPageUrl = LanguageSwitch::withLanguageSuffix(otherPageUrl, languageQuery);
    switch (LanguageSwitch::reloadChoice(currentViewName, otherPageUrl, newsServerBaseUrl, languageQuery)) {
    case LanguageSwitch::Reload::QuotesAndOtherPage:
        onBtnHangQingZhongXinClick();
        ui->webView_oth->load(QUrl(otherPageUrl));
        break;
    case LanguageSwitch::Reload::OtherPage:
        ui->webView_oth->load(QUrl(otherPageUrl));
        break;
    case LanguageSwitch::Reload::Calendar:
        onBtnCaiJingRiLiClick();
        break;
    case LanguageSwitch::Reload::LivePage:
        ui->webView_kuaixunzhibo->load(NewsServerPages::pageUrl(QStringLiteral("/Expresslive")));
        newsFeedWidget->onButtonAllClicked();
        break;
    }
    ui->webView_2->load(NewsServerPages::pageUrl(QStringLiteral("/Index/gg")));

    startCompanionsForLanguage();
    writeLocalSubscribeSetting();
    SubsribeTypeChange();
    if (m_settingsWindow)
        m_settingsWindow->resetLanguageChoice();
    languageSwitchRunning = false;
}

void MainWindow::stopCompanionsForLanguage()
{
    // The listener's end is wanted: the keeper does not take it for a crash.
    expectListenerEnd();
    // Only this instance's listener; its thread ends when the program has. The end waits
    // (bounded) for the process to go: beside the window's thread, never on it.
    QThread *ender = QThread::create([] { endRecordedCompanions(QStringLiteral("ulq_listen")); });
    connect(ender, &QThread::finished, ender, &QObject::deleteLater);
    listenerEnder = ender;
    ender->start();
    popupThread->quit();
}

void MainWindow::startCompanionsForLanguage()
{
    // A thread that is still running would ignore the start: the start waits until both have
    // ended, on timers, so the window goes on. A switch made meanwhile shares the one start,
    // which reads the language stored last.
    if (!companionRestartPending) {
        companionRestartPending = true;
        companionRestartWait.start();
    }
    startCompanionsWhenEnded();
}

void MainWindow::startCompanionsWhenEnded()
{
    if (!companionRestartPending)
        return;
    if (quitting) {
        companionRestartPending = false;
        return;
    }
    // Until the end has run, it could still take the listener started next for the old one.
    const bool listenerRuns = listenThread->isRunning() || (listenerEnder && !listenerEnder->isFinished());
    const bool popupRuns = popupThread->isRunning();
    if ((listenerRuns || popupRuns) && companionRestartWait.elapsed() < companionStopWaitMs) {
        QTimer::singleShot(companionEndPollMs, this, &MainWindow::startCompanionsWhenEnded);
        return;
    }
    if (listenerRuns)
        qWarning() << "language switch: the listener thread has not ended";
    if (popupRuns)
        qWarning() << "language switch: the popup thread has not ended";
    companionRestartPending = false;
    // The keeper hears of the ends the switch caused before it hears of the new starts, so it
    // schedules no restart of its own.
    QCoreApplication::sendPostedEvents(companions, QEvent::MetaCall);
    listenThread->start(QThread::InheritPriority);
    companions->started(QStringLiteral("ulq_listen"));
    if (servesLocalSocket)
        startPopupThread();
}

void MainWindow::retranslateCodeTexts()
{
    setWindowTitle(tr("岚析坊"));
    if (newVersionIntroWindow)
        newVersionIntroWindow->setConfirmText(tr("跳过"));
    if (loggedIn)
        ui->label_userName->setText(tr("  KV号：") + accountNo);
    ui->button2_newsFeed->setText(tr("订阅  ▲"));
    actionClickwarden->setText(tr("疾点神手  "));
    actionMaximize->setText(tr("最大化   "));
    actionAbout->setText(tr("关于   "));
    actionMinimize->setText(tr("最小化   "));
    actionShowMain->setText(tr("显示主程序   "));
    actionQuit->setText(tr("退出   "));
}

QList<QWidget *> MainWindow::builtWindows() const
{
    QList<QWidget *> windows;
    for (QWidget *window : std::initializer_list<QWidget *>{
             m_settingsWindow, m_closeVerifyWindow, m_contentWidget, m_sourceContentWidget, m_loginWindow,
             m_registerWindow, m_miniWindow, m_postWindow, m_userAccountWindow, m_versionsWindow, m_assistantWindow}) {
        if (window)
            windows << window;
    }
    return windows;
}

void MainWindow::catchUpLanguage(QWidget *window)
{
    if (languageSwitches == 0 || languageStepsRunning)
        return;
    for (LanguageStep step : {LanguageStep::FormTexts, LanguageStep::CodeTexts, LanguageStep::Layout})
        switchLanguageOf(window, step);
    if (window == m_settingsWindow)
        m_settingsWindow->resetLanguageChoice();
}

void MainWindow::switchLanguageOf(QWidget *window, LanguageStep step)
{
    if (window == m_settingsWindow) {
        if (step == LanguageStep::FormTexts) {
            m_settingsWindow->retranslateForm();
        } else if (step == LanguageStep::CodeTexts) {
            m_settingsWindow->retranslateExpertLabels();
        } else {
            m_settingsWindow->retranslateLanguageAreas();
            m_settingsWindow->initWindow();
        }
    } else if (window == m_closeVerifyWindow) {
        if (step == LanguageStep::FormTexts) {
            m_closeVerifyWindow->retranslateUi();
        } else if (step == LanguageStep::CodeTexts) {
            m_closeVerifyWindow->setWindowTitle(tr("关闭选项"));
            // The close dialog's logo: the translated picture at 70% of its label.
            m_closeVerifyWindow->setupPlatformUi();
        }
    } else if (window == m_contentWidget) {
        if (step == LanguageStep::FormTexts)
            m_contentWidget->retranslateUi();
        else if (step == LanguageStep::CodeTexts)
            m_contentWidget->setWindowTitle(tr("详情页") + QStringLiteral(" - ") + m_contentWidget->headline());
        else
            m_contentWidget->hide();
    } else if (window == m_sourceContentWidget) {
        if (step == LanguageStep::FormTexts)
            m_sourceContentWidget->retranslateUi();
    } else if (window == m_loginWindow || window == m_registerWindow) {
        auto *login = static_cast<LoginFormWindow *>(window);
        if (step == LanguageStep::FormTexts)
            login->retranslateUi();
        else if (step == LanguageStep::Layout)
            login->applyLanguageLayout();
    } else if (window == m_miniWindow) {
        if (step == LanguageStep::FormTexts)
            m_miniWindow->retranslateUi();
        else if (step == LanguageStep::CodeTexts)
            m_miniWindow->setLogo(QPixmap(tr(":/img/logo_zh_cn.png")));
    } else if (window == m_postWindow) {
        if (step == LanguageStep::FormTexts)
            m_postWindow->retranslateUi();
    } else if (window == m_userAccountWindow) {
        if (step == LanguageStep::FormTexts) {
            m_userAccountWindow->retranslateUi();
        } else if (step == LanguageStep::Layout) {
            m_userAccountWindow->initIntroPage();
            m_userAccountWindow->hide();
        }
    } else if (window == m_versionsWindow) {
        if (step == LanguageStep::FormTexts)
            m_versionsWindow->retranslateUi();
        else if (step == LanguageStep::Layout)
            m_versionsWindow->setupPlatformUi();
    } else if (window == m_assistantWindow) {
        if (step == LanguageStep::FormTexts) {
            m_assistantWindow->retranslateUi();
        } else if (step == LanguageStep::CodeTexts) {
            m_assistantWindow->setSightTexts(
                {tr("大于预期瞄准器1"), tr("大于预期瞄准器2"), tr("小于预期瞄准器1"), tr("小于预期瞄准器2")},
                {QCoreApplication::translate("ChildPoswindow", "瞄准器1"),
                 QCoreApplication::translate("ChildPoswindow", "瞄准器2"),
                 QCoreApplication::translate("ChildPoswindow", "瞄准器1"),
                 QCoreApplication::translate("ChildPoswindow", "瞄准器2")});
        } else {
            m_assistantWindow->initSightLabels();
            // An armed window stays shown: its panel takes the new language's width at once.
            m_assistantWindow->fitButtonPanel(languageIndex);
            m_assistantWindow->hideUnlessArmed();
        }
    }
}

void MainWindow::ChangeLanguage(bool fromDialog)
{
    if (fromDialog || changeLanguageValues.isEmpty())
        return;
    const int boxRow = LanguageSwitch::boxRowOfLanguage(languageRow(changeLanguageValues.first()));
    if (boxRow >= 0)
        ui->BoxChangeLanguage->setCurrentIndex(boxRow);
}
