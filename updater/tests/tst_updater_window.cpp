// The updater's window as a user sees it: texts in the stored language, the picture, the
// glyph button, the frame and the minimise button. A screenshot goes to the artifacts folder.
#include "UpdaterSettings.h"
#include "Widget.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

// Builds the real Widget and inspects its child widgets, its rendered pixels and its reaction to a
// click. Children are looked up by object name, so the names used here must stay equal to those
// set in the window; findChild returns null for an unknown name. Each test creates its own window,
// and the language test installs a translator before doing so.
class TestUpdaterWindow : public QObject
{
    Q_OBJECT

private slots:
    void textsOfStoredLanguage_data();
    void textsOfStoredLanguage();
    void looksRight();
    void hideButtonMinimises();
};

// With "" and "13" no catalogue is loaded, so the untranslated source texts must appear. They are
// the same Chinese texts that "0" gives through its catalogue.
void TestUpdaterWindow::textsOfStoredLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("status");
    QTest::newRow("none") << "" << QStringLiteral("软件更新") << QStringLiteral("正在自动更新中...");
    QTest::newRow("0") << "0" << QStringLiteral("软件更新") << QStringLiteral("正在自动更新中...");
    QTest::newRow("1") << "1" << "Terminal update" << "Updating now";
    QTest::newRow("2") << "2" << QStringLiteral("軟件更新") << QStringLiteral("正在自動更新中...");
    QTest::newRow("3") << "3" << QStringLiteral("Обновляется сейчас") << QStringLiteral("Терминал обновляется");
    QTest::newRow("9") << "9" << "Neue Updates" << "Wird automatisch aktualisiert...";
    QTest::newRow("12") << "12" << "Pembaruan software" << "Sedang memperbarui secara otomatis...";
    QTest::newRow("13") << "13" << QStringLiteral("软件更新") << QStringLiteral("正在自动更新中...");
}

void TestUpdaterWindow::textsOfStoredLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, status);
    QTranslator translator;
    const QString catalogue = updaterCatalogue(language);
    if (!catalogue.isEmpty()) {
        QVERIFY2(translator.load(catalogue), qPrintable(catalogue));
        // Installed before the window is built, so that texts translated during construction
        // already find the catalogue. The translator is declared before the window and therefore
        // outlives it.
        QCoreApplication::installTranslator(&translator);
    }
    Widget window;
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("title_Label"))->text(), title);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("label_version"))->text(), status);
    // The window title is never translated.
    QCOMPARE(window.windowTitle(), QStringLiteral("软件更新"));
    // The translator is application-wide, so it is taken out before the next row, which may expect
    // untranslated texts.
    QCoreApplication::removeTranslator(&translator);
}

void TestUpdaterWindow::looksRight()
{
    Widget window;
    window.show();
    // Size and pixels are checked only once the window system has exposed the window.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(392, 125));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);

    auto *icon = window.findChild<QLabel *>(QStringLiteral("label_icon"));
    QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!window.windowIcon().isNull());
    auto *hide = window.findChild<QPushButton *>(QStringLiteral("button_hide"));
    QCOMPARE(hide->text(), QString(QChar(0xf00d)));
    QCOMPARE(hide->font().family(), QStringLiteral("FontAwesome"));
    // The family name alone only shows which font was asked for. This checks that the font in use
    // really has the glyph, which lies in the private use area that ordinary fonts leave empty.
    QVERIFY(QFontMetrics(hide->font()).inFont(QChar(0xf00d)));
    // Before a download starts there is no progress to show.
    QVERIFY(window.findChild<QProgressBar *>(QStringLiteral("progressBar"))->isHidden());

    const QImage shot = window.grab().toImage();
    const QString artifacts = QString::fromLocal8Bit(qgetenv("ULQ_ARTIFACTS_DIR"));
    // Without ULQ_ARTIFACTS_DIR no picture is written. Saving comes before the colour checks, so a
    // picture exists even when one of them fails.
    if (!artifacts.isEmpty())
        shot.save(artifacts + QStringLiteral("/updater_window.png"));
    // The one-pixel blue frame, the blue title bar and the light body.
    QCOMPARE(shot.pixelColor(0, 60), QColor(104, 172, 238));
    // The title bar is checked by range, strong blue with little red, while the frame and body
    // must match exact colours.
    const QColor title = shot.pixelColor(200, 15);
    QVERIFY2(title.blue() > 180 && title.red() < 70, qPrintable(title.name()));
    QCOMPARE(shot.pixelColor(200, 110), QColor(245, 245, 245));
}

void TestUpdaterWindow::hideButtonMinimises()
{
    Widget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("button_hide")), Qt::LeftButton);
    // The window system may report the new state with a delay, so the condition is polled until it
    // holds or times out.
    QTRY_VERIFY(window.windowState() & Qt::WindowMinimized);
}

// Widgets need a full QApplication, which this main creates.
QTEST_MAIN(TestUpdaterWindow)
#include "tst_updater_window.moc"
