// The login window's four modes on a real X server, styled as the main program styles it, in
// Chinese and in two languages with long texts; the screenshots are kept as test artefacts. And
// the title drags the window.
#include "AppStyleSheet.h"
#include "LoginFormWindow.h"
#include "Settings.h"
#include "StandinService.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QAbstractTextDocumentLayout>
#include <QPushButton>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <memory>

class TestLoginPagesScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void modes_data();
    void modes();
    void activationNoticeFits_data();
    void activationNoticeFits();
    void titleDragMovesWindow();
    void qrCodeLiesInsideItsView_data();
    void qrCodeLiesInsideItsView();

private:
    static void setStoredLanguage(const QString &index);
    static bool waitForPage(LoginFormWindow *window);
    StandinService standin;
};

void TestLoginPagesScreen::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    loadAppStyleSheet(QStringLiteral(":/mainwindow_en.css"));
}

void TestLoginPagesScreen::cleanupTestCase()
{
    standin.stop();
}

void TestLoginPagesScreen::setStoredLanguage(const QString &index)
{
    Settings::shared().setLanguage(index);
}

bool TestLoginPagesScreen::waitForPage(LoginFormWindow *window)
{
    QWebFrame *frame = window->findChild<QWebView *>(QStringLiteral("webView"))->page()->mainFrame();
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        if (frame->evaluateJavaScript(QStringLiteral("typeof QrcodeLgin === 'function'")).toBool())
            return true;
        QTest::qWait(20);
    }
    return false;
}

void TestLoginPagesScreen::modes_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("zh_cn") << "0" << "" << QSize(500, 400)
                           << QStringList{QString::fromUtf8("登录"), QString::fromUtf8("注册"),
                                          QString::fromUtf8("注册验证"), QString::fromUtf8("找回密码")};
    // The wide languages ask for 560, the form allows at most 550.
    QTest::newRow("ru_ru") << "3" << "ru_ru" << QSize(550, 400) << QStringList();
    QTest::newRow("de_de") << "9" << "de_de" << QSize(500, 400) << QStringList();
    QTest::newRow("ms_ms") << "11" << "ms_ms" << QSize() << QStringList();
}

void TestLoginPagesScreen::modes()
{
    QFETCH(QString, index);
    QFETCH(QString, catalogue);
    QFETCH(QSize, size);
    QFETCH(QStringList, titles);
    setStoredLanguage(index);
    QTranslator translator;
    if (!catalogue.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/Talvero_") + catalogue + QStringLiteral(".qm")));
        QApplication::installTranslator(&translator);
    }
    LoginFormWindow window;
    QVERIFY(waitForPage(&window));
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    for (int mode = 1; mode <= 4; ++mode) {
        window.showPage(mode);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(mode == 1 ? 500 : 150);
        const QString name = QStringLiteral("loginpages_%1_mode%2.png").arg(QTest::currentDataTag()).arg(mode);
        QVERIFY(window.grab().save(folder + QLatin1Char('/') + name));
        const QString title = window.findChild<QLabel *>(QStringLiteral("loginLabel"))->text();
        QVERIFY(!title.isEmpty());
        if (!titles.isEmpty())
            QCOMPARE(title, titles.at(mode - 1));
        if (size.isValid())
            QCOMPARE(window.size(), size);
    }
    // The e-mail panel of the registration page too.
    window.showPage(2);
    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("button3_email")), Qt::LeftButton);
    QTest::qWait(150);
    QVERIFY(window.grab().save(folder + QStringLiteral("/loginpages_%1_mode2_email.png").arg(QTest::currentDataTag())));
    QApplication::removeTranslator(&translator);
}

void TestLoginPagesScreen::activationNoticeFits_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("catalogue");
    const char *catalogues[] = {"zh_cn", "en_us", "zh_hk", "ru_ru", "fr_fr", "es_es", "ja_ja",
                                "ko_ko", "it_it", "de_de", "pt_pt", "ms_ms", "id_id"};
    for (int i = 0; i < 13; ++i)
        QTest::newRow(catalogues[i]) << QString::number(i) << (i == 0 ? QString() : QString(catalogues[i]));
}

// The activation page places its texts at fixed spots per language: every text fits its place,
// the mailbox link does not cover the notice, and the message of a refused link fits too.
void TestLoginPagesScreen::activationNoticeFits()
{
    QFETCH(QString, index);
    QFETCH(QString, catalogue);
    setStoredLanguage(index);
    QTranslator translator;
    if (!catalogue.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/Talvero_") + catalogue + QStringLiteral(".qm")));
        QApplication::installTranslator(&translator);
    }
    LoginFormWindow window;
    window.showPage(3);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);

    auto *notice = window.findChild<QLabel *>(QStringLiteral("Label"));
    QTextDocument document;
    document.setDefaultFont(notice->font());
    document.setDocumentMargin(0);
    document.setHtml(notice->text());
    // The label does not wrap: each line must fit as it stands.
    QVERIFY2(document.idealWidth() <= notice->width(), qPrintable(QString::number(document.idealWidth())));
    // The lines of the notice, as drawn (centred vertically in the label).
    const QPointF origin = QPointF(notice->geometry().topLeft())
                           + QPointF(0, (notice->height() - document.size().height()) / 2);
    auto *link = window.findChild<QPushButton *>(QStringLiteral("button4_GoEmail"));
    // The link's text is centred on the button.
    const QFontMetrics linkMetrics(link->font());
    const QSizeF linkTextSize(linkMetrics.horizontalAdvance(link->text()), linkMetrics.height());
    QRectF linkText(QPointF(), linkTextSize);
    linkText.moveCenter(QRectF(link->geometry()).center());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = document.documentLayout()->blockBoundingRect(block);
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            const QRectF drawn(origin + blockRect.topLeft() + QPointF(line.x(), line.y()),
                               QSizeF(line.naturalTextWidth(), line.height()));
            // Slack for a trailing full-width stop, whose right half is blank.
            QVERIFY2(!drawn.adjusted(0, 4, -12, -4).intersects(linkText), qPrintable(block.text()));
        }
    }
    QVERIFY2(linkTextSize.width() <= link->width(), qPrintable(link->text()));
    auto *again = window.findChild<QPushButton *>(QStringLiteral("button4_Again"));
    QVERIFY2(again->fontMetrics().horizontalAdvance(again->text()) + 8 <= again->width(), qPrintable(again->text()));
    for (const char *name : {"Label_5", "Label_6"}) {
        auto *label = window.findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
    }

    // A mailbox link the window refuses to open: the message fits its place, clear of the buttons.
    window.finishedSlot(QStringLiteral(R"({"code":3001,"url":"mailto:fay@example.com"})"), QStringLiteral("/emailurl"));
    auto *message = window.findChild<QLabel *>(QStringLiteral("label4_sub"));
    QVERIFY(message->isVisible());
    const QRect needed = message->fontMetrics().boundingRect(QRect(0, 0, message->width(), 1000),
                                                             Qt::TextWordWrap, message->text());
    QVERIFY2(needed.width() <= message->width() && needed.height() <= message->height(), qPrintable(message->text()));
    QVERIFY(!QRectF(message->geometry()).intersects(linkText));
    QVERIFY(!message->geometry().intersects(again->geometry()));
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    QTest::qWait(50);
    QVERIFY(window.grab().save(folder + QStringLiteral("/loginpages_%1_mailbox.png").arg(QTest::currentDataTag())));
    QApplication::removeTranslator(&translator);
}

void TestLoginPagesScreen::titleDragMovesWindow()
{
    setStoredLanguage(QStringLiteral("0"));
    LoginFormWindow window;
    window.showPage(3);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(150, 80);
    QTest::qWait(100);
    auto *title = window.findChild<QLabel *>(QStringLiteral("loginLabel"));
    auto *page = window.findChild<QWidget *>(QStringLiteral("page_RegisterEmailCode"));

    const auto drag = [&window](QWidget *widget, const QPoint &from, const QPoint &by) {
        // Through the window, so the moves carry the held button; each step relative to the
        // window, which moves under the pointer.
        QWindow *handle = window.windowHandle();
        const QPoint start = widget->mapTo(&window, from);
        const QPoint startGlobal = window.mapToGlobal(start);
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, start);
        for (int i = 1; i <= 4; ++i) {
            QTest::qWait(20);
            QTest::mouseMove(handle, window.mapFromGlobal(startGlobal + by * i / 4));
        }
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, window.mapFromGlobal(startGlobal + by));
        QTest::qWait(100);
    };

    const QPoint before = window.pos();
    const QPoint by(60, 40);
    drag(title, QPoint(5, title->height() / 2), by);
    QTRY_COMPARE(window.pos(), before + by);

    // The page below the title does not move it.
    drag(page, QPoint(5, page->height() - 5), by);
    QCOMPARE(window.pos(), before + by);
}

void TestLoginPagesScreen::qrCodeLiesInsideItsView_data()
{
    QTest::addColumn<QString>("index");
    QTest::newRow("zh_cn") << "0";
    QTest::newRow("ru_ru") << "3";
}

// A code cut at any side cannot be scanned: every dark module the page draws lies inside the
// view with light around it, and the code is drawn at the whole size the page asks for.
void TestLoginPagesScreen::qrCodeLiesInsideItsView()
{
    QFETCH(QString, index);
    setStoredLanguage(index);
    LoginFormWindow window;
    QVERIFY(waitForPage(&window));
    window.showPage(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *view = window.findChild<QWebView *>(QStringLiteral("webView"));
    QWebFrame *frame = view->page()->mainFrame();
    QTRY_VERIFY_WITH_TIMEOUT(frame->evaluateJavaScript(QStringLiteral("qrcode._oQRCode !== null")).toBool(), 5000);
    const int wantedWidth = frame->evaluateJavaScript(QStringLiteral("qrcode._htOption.width")).toInt();
    const int wantedHeight = frame->evaluateJavaScript(QStringLiteral("qrcode._htOption.height")).toInt();
    QVERIFY(wantedWidth > 0 && wantedHeight > 0);
    QTest::qWait(200);

    const QImage shot = view->grab().toImage();
    QRect dark;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (qGray(shot.pixel(x, y)) < 96)
                dark |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!dark.isEmpty());
    const QRect inner = QRect(QPoint(0, 0), shot.size()).adjusted(1, 1, -1, -1);
    QVERIFY2(inner.contains(dark), qPrintable(QStringLiteral("code at %1,%2 %3x%4 in a view of %5x%6")
                                                  .arg(dark.x()).arg(dark.y()).arg(dark.width()).arg(dark.height())
                                                  .arg(shot.width()).arg(shot.height())));
    // Whole modules only: a few pixels of the size are lost to rounding, none to cutting.
    QVERIFY2(dark.width() >= wantedWidth * 9 / 10 && dark.height() >= wantedHeight * 9 / 10,
             qPrintable(QStringLiteral("code drawn %1x%2 of %3x%4")
                            .arg(dark.width()).arg(dark.height()).arg(wantedWidth).arg(wantedHeight)));
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    QVERIFY(window.grab().save(folder + QStringLiteral("/loginpages_%1_qrcode.png").arg(QTest::currentDataTag())));
}

QTEST_MAIN(TestLoginPagesScreen)
#include "tst_loginpages_screen.moc"
