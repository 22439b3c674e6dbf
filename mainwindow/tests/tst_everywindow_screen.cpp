// Every window and page a user can reach, in each of the thirteen languages, on a real X server
// against the stand-in service: no visible text is wider than the room its widget gives it, no
// control is drawn over a sibling or cut off by what it sits in. One screenshot per window and
// language is kept as a test artefact for people to look at.
#include "Clickwardenwindow.h"
#include "ChildPoswindow.h"
#include "CloseVerifyWindow.h"
#include "ContentWidget.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "Globals.h"
#include "LanguageSwitch.h"
#include "LanguageTranslators.h"
#include "Languages.h"
#include "LoginFormWindow.h"
#include "MainProgramValues.h"
#include "MainWindow.h"
#include "Miniwindow.h"
#include "NewsFeedExpandWidget.h"
#include "PopupStartup.h"
#include "PopupWidget.h"
#include "PostWindow.h"
#include "SoftNewVersionIntroWindow.h"
#include "StandinService.h"
#include "ToolBarWindow.h"
#include "UserAccountWindow.h"
#include "VersionsWindow.h"
#include "WindowTextFit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <memory>

class TestEveryWindowScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyWindowFitsItsTexts_data();
    void everyWindowFitsItsTexts();

private:
    // Checks a shown window and keeps its screenshot; what does not fit is added to `found`.
    void check(QWidget *window, const QString &name, const QSet<QString> &alsoLeftOut = {});
    void checkShown(QWidget *window, const QString &name);
    void switchLanguage(int language);
    QString folder() const;

    StandinService standin;
    std::unique_ptr<MainWindow> m;
    QString code;
    QStringList found;
};

namespace {

// Texts whose words and widths are both fixed for every language: the time-zone names and the
// sound names of the settings window.
const QSet<QString> fixedTexts{QStringLiteral("comboBox_timeZone"), QStringLiteral("comboBox_sound")};

// Controls placed over another on purpose: the search button inside its field, the mailbox link
// at the end of the activation notice's line (its own test checks it covers no text).
const QSet<QString> drawnOnOthers{QStringLiteral("Button_search"), QStringLiteral("button4_GoEmail")};

// Section buttons of the main window a logged-out user can take without leaving it.
const char *const sections[] = {"button2_kuaixunzhibo", "button2_caijingrili", "button3_hangqingzhongxin",
                                "button2_jingjixinhao", "button2_meiritoutiao", "button2_hangyebaodao",
                                "button2_aboutus", "button2_meirifenxi"};

} // namespace

void TestEveryWindowScreen::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    LanguageTranslators::shared().install(*qApp, languageIndex);
    m = std::make_unique<MainWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(m.get()));
    QDir(folder()).removeRecursively();
    QVERIFY(QDir().mkpath(folder()));
}

void TestEveryWindowScreen::cleanupTestCase()
{
    m.reset();
    standin.stop();
}

QString TestEveryWindowScreen::folder() const
{
    return qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath()) + QStringLiteral("/everywindow");
}

void TestEveryWindowScreen::check(QWidget *window, const QString &name, const QSet<QString> &alsoLeftOut)
{
    QTest::qWait(30);
    const QString where = code + QLatin1Char(' ') + name + QStringLiteral(": ");
    const QSet<QString> leftOut = fixedTexts + alsoLeftOut;
    for (const QString &finding : WindowTextFit::clippedTexts(window, leftOut))
        found << where + finding;
    for (const QString &finding : WindowTextFit::overlappingControls(window, leftOut, drawnOnOthers))
        found << where + finding;
    QVERIFY(window->grab().save(folder() + QStringLiteral("/%1_%2.png").arg(name, code)));
}

void TestEveryWindowScreen::checkShown(QWidget *window, const QString &name)
{
    window->show();
    window->raise();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    check(window, name);
}

void TestEveryWindowScreen::switchLanguage(int language)
{
    auto *box = m->findChild<QComboBox *>(QStringLiteral("BoxChangeLanguage"));
    const int boxRow = LanguageSwitch::boxRowOfLanguage(language);
    if (box->currentIndex() != boxRow)
        box->setCurrentIndex(boxRow);
    QTRY_COMPARE(languageIndex, QString::number(language));
    QTest::qWait(200);
}

void TestEveryWindowScreen::everyWindowFitsItsTexts_data()
{
    QTest::addColumn<int>("language");
    for (int language = 0; language < Languages::count; ++language)
        QTest::newRow(Languages::at(language).catalogue) << language;
}

void TestEveryWindowScreen::everyWindowFitsItsTexts()
{
    QFETCH(int, language);
    found.clear();
    code = QLatin1String(Languages::at(language).catalogue);
    switchLanguage(language);
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != m.get() && top->isVisible())
            top->hide();

    // The main window with each section, and the drop-down of the live section; the
    // introduction over it on a first start is looked at on its own below.
    m->newVersionIntroWindow->hide();
    m->showNormal();
    m->raise();
    QVERIFY(QTest::qWaitForWindowExposed(m.get()));
    for (const char *section : sections) {
        auto *button = m->findChild<QPushButton *>(QLatin1String(section));
        if (!button->isVisible())
            continue;
        button->click();
        check(m.get(), QStringLiteral("main_") + QString::fromLatin1(section).section(QLatin1Char('_'), 1));
    }
    m->findChild<QPushButton *>(QStringLiteral("button2_newsFeed"))->click();
    QTest::qWait(100);
    check(m.get(), QStringLiteral("main_dropdown"));
    if (m->newsFeedExpandWidget->isVisible())
        m->findChild<QPushButton *>(QStringLiteral("button2_newsFeed"))->click();

    // The settings window's three pages.
    CustomSetFuncOrderFormWindow *settings = m->settingsWindow();
    m->onBtn3FuncOrderClicked();
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    QTest::qWait(300);
    check(settings, QStringLiteral("settings_basic"));
    settings->onWidgetTimeZoneNeedShow();
    QTest::qWait(300);
    // The time-zone page is lower than the navigation's list of expert areas (both sizes are
    // fixed); the list is read on the other pages.
    check(settings, QStringLiteral("settings_timezone"), {QStringLiteral("VariousLanguageAreas")});
    settings->onWidgetSubscribeNeedShow();
    QTest::qWait(300);
    check(settings, QStringLiteral("settings_subscriptions"));
    settings->hide();

    // Every page of the two login windows.
    LoginFormWindow *login = m->loginWindow();
    login->showPage(1);
    checkShown(login, QStringLiteral("login_qrcode"));
    login->showPasswordLogin();
    check(login, QStringLiteral("login_password"));
    login->showPage(4);
    check(login, QStringLiteral("login_retrieval_phone"));
    login->findChild<QPushButton *>(QStringLiteral("button6_email"))->click();
    check(login, QStringLiteral("login_retrieval_email"));
    login->hide();
    LoginFormWindow *registration = m->registerWindow();
    registration->registerMode = true;
    registration->showPage(2);
    checkShown(registration, QStringLiteral("login_registration_phone"));
    registration->findChild<QPushButton *>(QStringLiteral("button3_email"))->click();
    check(registration, QStringLiteral("login_registration_email"));
    registration->showPage(3);
    check(registration, QStringLiteral("login_verification"));
    registration->registerMode = false;
    registration->showPage(2);
    checkShown(registration, QStringLiteral("login_binding"));
    registration->registerMode = true;
    registration->hide();

    // The account window in both modes.
    UserAccountWindow *account = m->userAccountWindow();
    account->openInMode(1);
    checkShown(account, QStringLiteral("account_assistant"));
    account->openInMode(2);
    checkShown(account, QStringLiteral("account_events"));
    account->hide();

    // The assistant with its sights.
    Clickwardenwindow *assistant = m->assistantWindow();
    assistant->fitButtonPanel(languageIndex);
    checkShown(assistant, QStringLiteral("assistant"));
    int sightNumber = 0;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *sight = qobject_cast<ChildPoswindow *>(top)) {
            checkShown(sight, QStringLiteral("assistant_sight%1").arg(++sightNumber));
            sight->hide();
        }
    }
    assistant->hide();

    // The ticker, the split view, the article window with its report form.
    checkShown(m->toolBarWindow, QStringLiteral("ticker"));
    m->toolBarWindow->hide();
    checkShown(m->miniWindow(), QStringLiteral("splitview"));
    m->miniWindow()->hide();
    checkShown(m->contentWidget(), QStringLiteral("article"));
    m->contentWidget()->showComplaintForm();
    check(m->contentWidget(), QStringLiteral("article_report"));
    m->contentWidget()->hide();
    checkShown(m->postWindow(), QStringLiteral("post_notice"));
    m->postWindow()->hide();

    // The small windows.
    m->closeVerifyWindow()->resetChoice();
    checkShown(m->closeVerifyWindow(), QStringLiteral("close_dialog"));
    m->closeVerifyWindow()->hide();
    checkShown(m->versionsWindow(), QStringLiteral("about"));
    m->versionsWindow()->hide();
    checkShown(m->newVersionIntroWindow, QStringLiteral("introduction"));
    m->newVersionIntroWindow->hide();

    // The popup program's window, with its own catalogue, as it starts in this language.
    {
        QTranslator popupTexts;
        const QString catalogue = popup::popupLanguage(QString::number(language)).translation;
        QVERIFY(catalogue.isEmpty() || popupTexts.load(catalogue));
        QCoreApplication::installTranslator(&popupTexts);
        PopupWidget popup;
        QFile css(QStringLiteral(":/source/popupwidget.css"));
        QVERIFY(css.open(QIODevice::ReadOnly));
        popup.setStyleSheet(QString::fromUtf8(css.readAll()));
        checkShown(&popup, QStringLiteral("popup"));
        // A web view taken down in the middle of loading its page can bring the engine down.
        QTRY_VERIFY_WITH_TIMEOUT(popup.isPageLoaded(), 15000);
        QCoreApplication::removeTranslator(&popupTexts);
    }

    QFile list(folder() + QStringLiteral("/findings_%1.txt").arg(code));
    if (list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        list.write(found.join(QLatin1Char('\n')).toUtf8());
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("\n") + found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestEveryWindowScreen)
#include "tst_everywindow_screen.moc"
