// The windows the first screen does not show are built when first needed: none of them at the
// end of the construction, and one built later has the connections, the state and the language
// it would have had if it had been built at start.
#include "MainProgramValues.h"
#include "Clickwardenwindow.h"
#include "CloseVerifyWindow.h"
#include "ContentWidget.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "Globals.h"
#include "Settings.h"
#include "LoginFormWindow.h"
#include "MainWindow.h"
#include "Miniwindow.h"
#include "PostWindow.h"
#include "ReturningUser.h"
#include "StandinService.h"
#include "UserAccountWindow.h"
#include "VersionsWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWebFrame>
#include <QWebView>

#include <functional>
#include <memory>

class TestLazyWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void firstScreenBuildsNoOtherWindow_data();
    void firstScreenBuildsNoOtherWindow();
    void settingsWindowComesAfterTheLivePage();
    void loginStateBeforeTheSettingsWindowIsItsState();
    void connectionsComeWithTheWindow();
    void windowBuiltAfterALanguageSwitchIsInThatLanguage();
    void splitViewBuiltAfterASoundChangeShowsIt();

private:
    using Built = std::function<QWidget *(MainWindow *)>;
    StandinService standin;
    std::unique_ptr<MainWindow> m;
    // The windows as the construction left them.
    QHash<QString, bool> builtAtConstruction;
};

void TestLazyWindows::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    // A returning user of this version who stays logged in.
    writeSettings(QString(), QStringLiteral("version"), {"value"}, {programVersion});
    writeSettings(QString(), QStringLiteral("funcorder_part3"), {"soft_version"}, {programVersion});
    storeLoginOfAReturningUser();
    m = std::make_unique<MainWindow>();
    const QHash<QString, QWidget *> windows{
        {"split view", m->m_miniWindow},          {"login", m->m_loginWindow},
        {"registration", m->m_registerWindow},    {"notice popup", m->m_postWindow},
        {"article", m->m_contentWidget},          {"expert article", m->m_sourceContentWidget},
        {"about", m->m_versionsWindow},           {"close dialog", m->m_closeVerifyWindow},
        {"settings", m->m_settingsWindow},        {"account", m->m_userAccountWindow},
        {"assistant", m->m_assistantWindow}};
    for (auto it = windows.cbegin(); it != windows.cend(); ++it)
        builtAtConstruction.insert(it.key(), it.value() != nullptr);
    // The sound goes off before the split view exists (it is built with the live page's first
    // load).
    m->onBtnSoundClicked();
}

void TestLazyWindows::cleanupTestCase()
{
    m.reset();
    standin.stop();
}

void TestLazyWindows::firstScreenBuildsNoOtherWindow_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name : {"split view", "login", "registration", "notice popup", "article", "expert article",
                             "about", "close dialog", "settings", "account", "assistant"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestLazyWindows::firstScreenBuildsNoOtherWindow()
{
    QFETCH(QString, window);
    QVERIFY(builtAtConstruction.contains(window));
    QVERIFY(!builtAtConstruction.value(window));
    QVERIFY(m->isVisible());
}

void TestLazyWindows::settingsWindowComesAfterTheLivePage()
{
    // It asks for the expert lists once the live page has loaded, and a logged-in user's
    // assistant listens again: both windows are there without being opened.
    QVERIFY(!standin.waitForPageCalls(1, QStringLiteral("/Expresslive"), QStringLiteral("pageLoaded"), 30000).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(m->m_settingsWindow != nullptr, 15000);
    QVERIFY(m->m_settingsWindow->expertListsRequested);
    QTRY_VERIFY_WITH_TIMEOUT(m->m_assistantWindow != nullptr, 15000);
    QCOMPARE(m->m_assistantWindow->listenAccount(), QStringLiteral("100001"));
    QVERIFY(!m->m_settingsWindow->isVisible());
    QVERIFY(!m->m_assistantWindow->isVisible());
}

void TestLazyWindows::loginStateBeforeTheSettingsWindowIsItsState()
{
    // The stored login was taken up during the construction, before the window existed.
    CustomSetFuncOrderFormWindow *settings = m->settingsWindow();
    QVERIFY(settings->loggedIn);
    QCOMPARE(settings->userId, 7);
    // A logout while it is built reaches it, and a later login too.
    m->onBtnLoginOutClicked();
    QVERIFY(!settings->loggedIn);
    QCOMPARE(settings->userId, 0);
}

void TestLazyWindows::connectionsComeWithTheWindow()
{
    // The rows made from a sender, as row numbers; -1 for one Qt did not accept.
    const auto rowsOf = [this](QObject *sender) {
        QList<int> rows;
        for (const MainWindow::ConnectionRecord &record : m->connectionRecords()) {
            if (record.sender == sender)
                rows << (record.made ? record.row.row : -1);
        }
        return rows;
    };
    QVERIFY(m->m_closeVerifyWindow == nullptr);
    CloseVerifyWindow *dialog = m->closeVerifyWindow();
    QCOMPARE(rowsOf(dialog), (QList<int>{100, 101, 102, 115}));
    // Built once: asking again gives the same window and makes no second connection.
    QCOMPARE(m->closeVerifyWindow(), dialog);
    QCOMPARE(rowsOf(dialog), (QList<int>{100, 101, 102, 115}));
    // The table's order holds whatever the order of building.
    int lastRow = 0;
    for (const MainWindow::ConnectionRecord &record : m->connectionRecords()) {
        QVERIFY(record.row.row >= lastRow);
        lastRow = record.row.row;
    }
    // The radio choice reaches the main window: the dialog hides and the window goes to the tray.
    dialog->show();
    emit dialog->radioButton1Clicked();
    QVERIFY(!dialog->isVisible());
    m->trayiconActivated(QSystemTrayIcon::Trigger);
    QVERIFY(m->isVisible());
}

void TestLazyWindows::windowBuiltAfterALanguageSwitchIsInThatLanguage()
{
    QVERIFY(m->m_contentWidget == nullptr);
    QVERIFY(m->m_versionsWindow == nullptr);
    auto *box = m->findChild<QComboBox *>(QStringLiteral("BoxChangeLanguage"));
    box->setCurrentIndex(1);
    QCOMPARE(languageIndex, QStringLiteral("1"));
    // The title the switch gives the article window (its own form has none).
    QCOMPARE(m->contentWidget()->windowTitle(), QStringLiteral("Details - "));
    QCOMPARE(m->versionsWindow()->findChild<QLabel *>(QStringLiteral("label_version"))->text(),
             QStringLiteral("Version:") + programVersion);
    box->setCurrentIndex(0);
    QCOMPARE(languageIndex, QStringLiteral("0"));
}

void TestLazyWindows::splitViewBuiltAfterASoundChangeShowsIt()
{
    // The sound went off before the split view was built.
    QVERIFY(!builtAtConstruction.value(QStringLiteral("split view")));
    QVERIFY(!m->soundOn);
    QTRY_VERIFY_WITH_TIMEOUT(m->m_miniWindow != nullptr, 15000);
    Miniwindow *split = m->m_miniWindow;
    auto *sound = split->findChild<QPushButton *>(QStringLiteral("mini_sound"));
    QVERIFY(sound);
    const QImage shown = sound->icon().pixmap(sound->iconSize()).toImage();
    m->onBtnSoundClicked();
    QVERIFY(m->soundOn);
    const QImage on = sound->icon().pixmap(sound->iconSize()).toImage();
    QVERIFY(shown != on);
    m->onBtnSoundClicked();
    QCOMPARE(sound->icon().pixmap(sound->iconSize()).toImage(), shown);
}

QTEST_MAIN(TestLazyWindows)
#include "tst_lazywindows.moc"
