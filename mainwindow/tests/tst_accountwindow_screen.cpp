// The account window on a real X server, opened from the main window's assistant button as a
// new English-speaking user would, and moved by its title bar. The screenshot is kept as a test
// artefact.
#include "MainProgramValues.h"
#include "Globals.h"
#include "MainWindow.h"
#include "StandinService.h"
#include "UserAccountWindow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QWebView>
#include <QWindow>

#include <memory>

class TestAccountWindowScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensFromAssistantButton();
    void titleDragMovesWindow();

private:
    StandinService standin;
    QTranslator translator;
    std::unique_ptr<MainWindow> mainWindow;
    UserAccountWindow *account = nullptr;
};

void TestAccountWindowScreen::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    languageIndex = QStringLiteral("1");
    selectLanguageValues(languageIndex);
    QVERIFY(translator.load(QStringLiteral(":/Talvero_en_us.qm")));
    QCoreApplication::installTranslator(&translator);
    mainWindow = std::make_unique<MainWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
}

void TestAccountWindowScreen::cleanupTestCase()
{
    mainWindow.reset();
    standin.stop();
}

void TestAccountWindowScreen::opensFromAssistantButton()
{
    auto *placing = mainWindow->findChild<QPushButton *>(QStringLiteral("button3_Placing"));
    QVERIFY(placing);
    QTest::mousePress(placing, Qt::LeftButton);
    // The window is built the first time it is asked for.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<UserAccountWindow *>(top))
            account = found;
    QVERIFY(account);
    QVERIFY(QTest::qWaitForWindowExposed(account));
    QCOMPARE(account->mode, 1);
    QCOMPARE(account->size(), QSize(910, 557));
    const QJsonArray loads = standin.waitForPageCalls(1, QStringLiteral("/trigger/order"), QStringLiteral("pageLoaded"), 20000);
    QVERIFY(!loads.isEmpty());
    QVERIFY(loads.last().toObject().value(QStringLiteral("url")).toString().endsWith(QStringLiteral("/trigger/order?l=en-us")));
    QCOMPARE(account->findChild<QLabel *>(QStringLiteral("clickWarden_label"))->text(), QStringLiteral("Clickwarden"));
    QTest::qWait(500); // let the page paint before the picture
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    QVERIFY(account->grab().save(folder + QStringLiteral("/accountwindow.png")));
}

void TestAccountWindowScreen::titleDragMovesWindow()
{
    QVERIFY(account);
    auto *title = account->findChild<QLabel *>(QStringLiteral("clickWarden_label"));
    QVERIFY(title);
    account->move(150, 80);
    QTest::qWait(100);
    const QPoint before = account->pos();
    const QPoint by(70, 30);
    // Through the window, so the moves carry the held button; each step relative to the window,
    // which moves under the pointer.
    QWindow *window = account->windowHandle();
    const QPoint start = title->mapTo(account, QPoint(10, title->height() / 2));
    const QPoint startGlobal = account->mapToGlobal(start);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    for (int i = 1; i <= 4; ++i) {
        QTest::qWait(20);
        QTest::mouseMove(window, account->mapFromGlobal(startGlobal + by * i / 4));
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, account->mapFromGlobal(startGlobal + by));
    QTRY_COMPARE(account->pos(), before + by);
    QCOMPARE(account->size(), QSize(910, 557));
}

QTEST_MAIN(TestAccountWindowScreen)
#include "tst_accountwindow_screen.moc"
