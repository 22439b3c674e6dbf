// The account window against the stand-in news web server: the two opening modes, the navigation
// entries and the start button, what its pages may reach, the product page per language and the
// language switch.
#include "Globals.h"
#include "ServiceAddresses.h"
#include "StandinService.h"
#include "UserAccountWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QTranslator>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <memory>

// Catches what the window hands to the user's browser.
class BrowserCatcher : public QObject
{
    Q_OBJECT
public:
    // Holds the addresses in order of arrival. A test that counts them has to clear the list
    // first, since the catcher lives as long as the whole test object.
    QList<QUrl> opened;
public slots:
    // QDesktopServices looks this slot up by the text "open", so it must stay a slot taking one
    // QUrl. A rename would still compile and only fail when an address is opened.
    void open(const QUrl &url) { opened << url; }
};

// All tests share one window and one server, and Qt Test runs the slots in the order they are
// declared. Most tests therefore start by opening the window in the mode they need instead of
// relying on what the previous one left.
class TestAccountWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowWidth_data();
    void windowWidth();
    void opening_data();
    void opening();
    void navigation_data();
    void navigation();
    void pressOnSelectedEntryReloads();
    void pressKinds_data();
    void pressKinds();
    void startButton();
    void bridgeOnNewsPage();
    void bridgeAbsentOnOtherOrigin();
    void productPageUrl_data();
    void productPageUrl();
    void productPagePerLanguage_data();
    void productPagePerLanguage();
    void languageSwitchLoadsIntroPage();
    void openingRestoresMinimisedWindow();

private:
    // Gives null for a name the form does not have, and most callers use the result directly, so
    // the names in the data tables must match the form's object names exactly.
    QWidget *entry(const char *name) const { return window->findChild<QWidget *>(QLatin1String(name)); }
    // Reads languageQuery at the moment of the call, so the expected address is right only while
    // the language the page was loaded in is still selected.
    QString pageUrl(const QString &path) const { return newsServerBaseUrl + path + languageQuery; }
    // Waits for the stand-in page at `path` to report its load; returns its address.
    QString waitForLoad(const QString &path);
    QWebView *introView() const { return window->findChild<QWebView *>(QStringLiteral("webView_intro")); }
    // Runs in the page the view holds now. The result comes back as text, which is why the scripts
    // end in a typeof, a quoted word or a String() call.
    QString js(const QString &script) const
    {
        return introView()->page()->mainFrame()->evaluateJavaScript(script).toString();
    }
    void useLanguage(const QString &index, const QString &code);

    StandinService standin;
    // Built in initTestCase rather than with the test object, because the constructor already
    // loads a page and needs the server's address by then.
    std::unique_ptr<UserAccountWindow> window;
    BrowserCatcher browser;
    QTranslator translator;
};

void TestAccountWindow::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    // Has to be set between starting the server and building the window: the host is taken from
    // the running server, and the window's first load uses this base address.
    newsServerBaseUrl = QStringLiteral("http://") + standin.webHost();
    useLanguage(QStringLiteral("0"), QStringLiteral("zh_cn"));
    // Both web schemes go to the catcher, so a test run opens no real browser and the addresses
    // can be compared. These are also the two schemes productPageUrl lets through.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    // With the default PageLoad::AtOnce the constructor loads the intro page while the window
    // stays hidden. Waiting for that load here also uses up its report, so the first test cannot
    // mistake it for its own.
    window = std::make_unique<UserAccountWindow>();
    QVERIFY(!window->isVisible());
    QVERIFY(!waitForLoad(QStringLiteral("/trigger/index")).isEmpty());
}

void TestAccountWindow::cleanupTestCase()
{
    // The handlers point at the catcher, a member of this object, so they are taken out before it
    // is destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // The window goes before the server stops, so no page is left with its server gone.
    window.reset();
    standin.stop();
}

// Switches what the window reads for its language: the index, the values derived from it and the
// installed translator. It does not touch the window's texts; those change when retranslateUi() is
// called. Tests that leave Chinese must call it again with "0" and "zh_cn".
void TestAccountWindow::useLanguage(const QString &index, const QString &code)
{
    languageIndex = index;
    selectLanguageValues(index);
    // The one translator object is reused for each language, so it is taken out before new texts
    // are loaded into it. For zh_cn none is put back and the texts written in the source show.
    QCoreApplication::removeTranslator(&translator);
    if (code != QLatin1String("zh_cn")) {
        QVERIFY(translator.load(QStringLiteral(":/Talvero_") + code + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
    }
}

// Returns an empty string when no report arrives within 20 seconds, so callers test for emptiness
// or compare with the full address. If several loads were reported, the last one counts.
QString TestAccountWindow::waitForLoad(const QString &path)
{
    const QJsonArray loads = standin.waitForPageCalls(1, path, QStringLiteral("pageLoaded"), 20000);
    const QString url = loads.isEmpty() ? QString() : loads.last().toObject().value(QStringLiteral("url")).toString();
    // Dropping the recorded calls makes the next wait on the same path depend on a new load. It
    // also means that anything else a test wants from the records must be read before this call.
    standin.clearPageCalls();
    return url;
}

void TestAccountWindow::windowWidth_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<int>("width");
    // Four languages have a width of their own; the rest share 844.
    QTest::newRow("German") << "9" << 950;
    QTest::newRow("Russian") << "3" << 940;
    QTest::newRow("English") << "1" << 910;
    QTest::newRow("Indonesian") << "12" << 910;
    QTest::newRow("simplified Chinese") << "0" << 844;
    QTest::newRow("Korean") << "7" << 844;
    // An index without an entry gets the common width rather than 0 or an error.
    QTest::newRow("outside the table") << "13" << 844;
}

void TestAccountWindow::windowWidth()
{
    QFETCH(QString, index);
    QFETCH(int, width);
    QCOMPARE(UserAccountWindow::windowWidth(index), width);
}

// Product and Instructions show in both modes. Event and Install belong to mode 2, the assistant's
// entry and its start button to mode 1, so each row also checks that the other mode's entries are
// hidden again.
void TestAccountWindow::opening_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("button3_Placing: assistant") << 1 << "/trigger/order" << "button_Clickwarden"
        << QStringList{"clickWarden_label", "button_Clickwarden", "button_Product", "button_Instructions", "button_StartClickwarden"}
        << QStringList{"userAccount_Label", "button_Event", "button_Install"};
    QTest::newRow("button3_userInfo: event trigger") << 2 << "/trigger/index" << "button_Event"
        << QStringList{"userAccount_Label", "button_Event", "button_Product", "button_Install", "button_Instructions"}
        << QStringList{"clickWarden_label", "button_Clickwarden", "button_StartClickwarden"};
}

void TestAccountWindow::opening()
{
    QFETCH(int, mode);
    QFETCH(QString, path);
    QFETCH(QString, selected);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);

    // Reports left from the test before are dropped, otherwise the wait below could be met by an
    // older load of the same path.
    standin.clearPageCalls();
    window->openInMode(mode);
    QCOMPARE(window->mode, mode);
    QVERIFY(window->isVisible());
    // The width follows the language set in initTestCase: index "0" gives 844, and the height is
    // windowHeight, 557.
    QCOMPARE(window->size(), QSize(844, 557));
    QCOMPARE(waitForLoad(path), pageUrl(path));
    // The selection shows only in the entry's style sheet, compared here as exact text, so even a
    // changed space in the window's colour string fails the test.
    QCOMPARE(entry(qPrintable(selected))->styleSheet(), QStringLiteral("color:rgb(60,120,210);"));
    for (const QString &name : shown)
        QVERIFY2(entry(qPrintable(name))->isVisibleTo(window.get()), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(!entry(qPrintable(name))->isVisibleTo(window.get()), qPrintable(name));
}

// The same button can lead to different pages: button_Product opens /trigger/trading in mode 1 and
// /trigger/events in mode 2. That is why the mode is part of each row.
void TestAccountWindow::navigation_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("1 Clickwarden") << 1 << "button_Clickwarden" << "/trigger/order";
    QTest::newRow("1 Product") << 1 << "button_Product" << "/trigger/trading";
    QTest::newRow("1 Instructions") << 1 << "button_Instructions" << "/trigger/tradingInstruct";
    QTest::newRow("2 Event") << 2 << "button_Event" << "/trigger/index";
    QTest::newRow("2 Product") << 2 << "button_Product" << "/trigger/events";
    QTest::newRow("2 Install") << 2 << "button_Install" << "/trigger/install";
    QTest::newRow("2 Instructions") << 2 << "button_Instructions" << "/trigger/eventsInstruct";
}

void TestAccountWindow::navigation()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QString, path);

    window->openInMode(mode);
    standin.clearPageCalls();
    QWidget *pressed = entry(qPrintable(name));
    // A press without a release is enough, because the entries act on the press itself and not on
    // a completed click.
    QTest::mousePress(pressed, Qt::LeftButton);
    QCOMPARE(waitForLoad(path), pageUrl(path));
    // Goes through the entries of both modes, hidden ones included: the pressed one must be blue
    // and the other four black, so a selection left over from the other mode would show.
    for (const char *other : {"button_Event", "button_Clickwarden", "button_Product", "button_Install", "button_Instructions"})
        QCOMPARE(entry(other)->styleSheet(), entry(other) == pressed ? QStringLiteral("color:rgb(60,120,210);")
                                                                    : QStringLiteral("color:black;"));
}

// Event is already selected after opening in mode 2. The first wait clears its report, so the
// second can be met only by another load, which proves the press is not skipped as a repeat.
void TestAccountWindow::pressOnSelectedEntryReloads()
{
    window->openInMode(2);
    QVERIFY(!waitForLoad(QStringLiteral("/trigger/index")).isEmpty());
    QTest::mousePress(entry("button_Event"), Qt::LeftButton);
    QCOMPARE(waitForLoad(QStringLiteral("/trigger/index")), pageUrl(QStringLiteral("/trigger/index")));
}

// Any of the mouse buttons navigates, while Space, which clicks a focused button in Qt, does not.
// Connecting the entries to clicked() instead would change these results.
void TestAccountWindow::pressKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("navigates");
    QTest::newRow("right button") << "right" << true;
    QTest::newRow("middle button") << "middle" << true;
    QTest::newRow("Space on the focused entry") << "space" << false;
}

void TestAccountWindow::pressKinds()
{
    QFETCH(QString, kind);
    QFETCH(bool, navigates);

    window->openInMode(2);
    QVERIFY(!waitForLoad(QStringLiteral("/trigger/index")).isEmpty());
    QWidget *install = entry("button_Install");
    // Attached after the mode's first page has reported its load, so the count starts at zero for
    // the key press.
    QSignalSpy started(introView(), &QWebView::loadStarted);
    if (kind == QLatin1String("space")) {
        install->setFocus();
        QTest::keyClick(install, Qt::Key_Space);
        // That nothing loads can only be shown by giving a load time to start; 200 ms are allowed
        // for it.
        QTest::qWait(200);
        QCOMPARE(started.count(), 0);
        QCOMPARE(install->styleSheet(), QStringLiteral("color:black;"));
    } else {
        QTest::mousePress(install, kind == QLatin1String("right") ? Qt::RightButton : Qt::MiddleButton);
        QCOMPARE(waitForLoad(QStringLiteral("/trigger/install")), pageUrl(QStringLiteral("/trigger/install")));
    }
    QCOMPARE(install->styleSheet() == QLatin1String("color:rgb(60,120,210);"), navigates);
}

void TestAccountWindow::startButton()
{
    window->openInMode(1);
    QVERIFY(!waitForLoad(QStringLiteral("/trigger/order")).isEmpty());
    // Taken once the order page is in, so that the comparison after the press shows whether the
    // start button moved the view.
    const QUrl before = introView()->url();
    QSignalSpy started(window.get(), &UserAccountWindow::btnStartClickwarden);
    QSignalSpy loads(introView(), &QWebView::loadStarted);
    QTest::mousePress(entry("button_StartClickwarden"), Qt::LeftButton);
    // One press gives exactly one signal. The button stands among the navigation entries but must
    // neither load a page nor take the selection, which the checks after it cover.
    QCOMPARE(started.count(), 1);
    QTest::qWait(100);
    QCOMPARE(loads.count(), 0);
    QCOMPARE(introView()->url(), before);
    QCOMPARE(entry("button_Clickwarden")->styleSheet(), QStringLiteral("color:rgb(60,120,210);"));
}

void TestAccountWindow::bridgeOnNewsPage()
{
    standin.clearPageCalls();
    window->openInMode(1);
    // What the page's own script saw while it loaded.
    const QJsonArray probes = standin.waitForPageCalls(1, QStringLiteral("/trigger/order"), QStringLiteral("bridgeProbe"), 20000);
    QVERIFY(!probes.isEmpty());
    const QJsonArray seen = probes.last().toObject().value(QStringLiteral("args")).toArray();
    // The page sends two values: the typeof of the object first, then the names of its members
    // joined by commas.
    QCOMPARE(seen.at(0).toString(), QStringLiteral("object"));
    // Its one member of its own is the start signal; the rest is what every object carries.
    QCOMPARE(seen.at(1).toString(), QStringLiteral("btnStartClickwarden(),deleteLater(),destroyed(),"
                                                   "destroyed(QObject*),objectName,objectNameChanged(QString)"));
    // Comes after the probe has been read, because waitForLoad clears the recorded calls.
    QVERIFY(!waitForLoad(QStringLiteral("/trigger/order")).isEmpty());
    QCOMPARE(js(QStringLiteral("typeof UserAccountWindow")), QStringLiteral("object"));
    QCOMPARE(js(QStringLiteral("typeof UserAccountWindow.btnStartClickwarden.connect")), QStringLiteral("function"));
    // Nothing of the window itself is reachable.
    for (const char *member : {"hide", "close", "showMinimized", "setWindowTitle", "onNavigatorClicked",
                               "initIntroPage", "addObjectToJs", "onBtnUrlClicked", "widgetClickded",
                               "onBtnMinClicked"})
        QVERIFY2(js(QStringLiteral("typeof UserAccountWindow.") + QLatin1String(member)) == QLatin1String("undefined"), member);
    // hide is undefined on the object, so calling it throws and the script's value is 'failed'.
    // The window must still be visible afterwards.
    QCOMPARE(js(QStringLiteral("try { UserAccountWindow.hide(); 'called' } catch (e) { 'failed' }")), QStringLiteral("failed"));
    QVERIFY(window->isVisible());
    // A page's deleteLater() leaves the object in place for the next page.
    js(QStringLiteral("UserAccountWindow['deleteLater()']();"));
    QTest::qWait(50);
    // Carries out pending deletions now. Had the page's deleteLater() reached the object, it would
    // be gone before the reload and the typeof check after it would fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    introView()->reload();
    QVERIFY(!waitForLoad(QStringLiteral("/trigger/order")).isEmpty());
    QCOMPARE(js(QStringLiteral("typeof UserAccountWindow.btnStartClickwarden.connect")), QStringLiteral("function"));
    // A page may follow the start.
    js(QStringLiteral("window.startSeen = 0; UserAccountWindow.btnStartClickwarden.connect(function () { window.startSeen++; });"));
    QTest::mousePress(entry("button_StartClickwarden"), Qt::LeftButton);
    // Read right after the press without a wait, so the window's signal must have passed through
    // the object to the page's function by the time the press returns.
    QCOMPARE(js(QStringLiteral("String(window.startSeen)")), QStringLiteral("1"));
}

void TestAccountWindow::bridgeAbsentOnOtherOrigin()
{
    window->openInMode(2);
    QVERIFY(!waitForLoad(QStringLiteral("/trigger/index")).isEmpty());
    // The page's link to the account server's partner page, followed in the view.
    js(QStringLiteral("location.href = document.getElementById('link-account').href;"));
    // The partner page reports what its own script saw while loading, so this shows that the
    // object was missing from the start and not merely removed later.
    const QJsonArray probes = standin.waitForPageCalls(1, QStringLiteral("/partner"), QStringLiteral("bridgeProbe"), 20000);
    QVERIFY(!probes.isEmpty());
    QCOMPARE(probes.last().toObject().value(QStringLiteral("args")).toArray().at(0).toString(), QStringLiteral("undefined"));
    // Asked once more from outside, in case the object was added after the page's script had run.
    QCOMPARE(js(QStringLiteral("typeof UserAccountWindow")), QStringLiteral("undefined"));
}

void TestAccountWindow::productPageUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");
    QTest::newRow("http") << "http://product.example/product_en.html?ver=1" << "http://product.example/product_en.html?ver=1";
    QTest::newRow("https") << "https://product.example/product_zh.html" << "https://product.example/product_zh.html";
    QTest::newRow("file") << "file:///etc/passwd" << "";
    QTest::newRow("script") << "javascript:alert(1)" << "";
    // An address with no scheme and host is neither http nor https and gives an empty result; it
    // is not completed with some default site.
    QTest::newRow("no site") << "/product_zh.html?ver=201608101750" << "";
}

void TestAccountWindow::productPageUrl()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);
    // The leading :: is needed: inside this class the plain name means the test slot, which hides
    // the free function. An empty QUrl turns into an empty string and so matches the refused rows.
    QCOMPARE(::productPageUrl(address).toString(), opened);
}

void TestAccountWindow::productPagePerLanguage_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << "1" << "en_us" << "/product_en.html";
    // Malay opens the Chinese page. The file comes from the address text in each translation and
    // cannot be worked out from the language code.
    QTest::newRow("Malay") << "11" << "ms_ms" << "/product_zh.html";
    QTest::newRow("traditional Chinese") << "2" << "zh_hk" << "/product_tw.html";
}

void TestAccountWindow::productPagePerLanguage()
{
    QFETCH(QString, index);
    QFETCH(QString, code);
    QFETCH(QString, file);
    useLanguage(index, code);
    browser.opened.clear();
    // Called by name because the slot is private.
    QMetaObject::invokeMethod(window.get(), "onBtnUrlClicked");
    // The language is put back before the checks, since a failing QCOMPARE leaves the function at
    // once and the tests after it would run in the wrong language.
    useLanguage(QStringLiteral("0"), QStringLiteral("zh_cn"));
    QCOMPARE(browser.opened.size(), 1);
    // path() leaves out the query, so a version number behind the file name does not matter here;
    // the site is checked separately.
    QCOMPARE(browser.opened.first().path(), file);
    QVERIFY(browser.opened.first().toString().startsWith(ServiceAddresses::productSite() + QLatin1Char('/')));
}

// The switch loads /trigger/index even though the window was opened in mode 1, and the load
// finishes although the window is hidden right after it starts.
void TestAccountWindow::languageSwitchLoadsIntroPage()
{
    window->openInMode(1);
    QVERIFY(!waitForLoad(QStringLiteral("/trigger/order")).isEmpty());
    useLanguage(QStringLiteral("1"), QStringLiteral("en_us"));
    window->retranslateUi();
    window->initIntroPage();
    window->hide();
    const QString loaded = waitForLoad(QStringLiteral("/trigger/index"));
    useLanguage(QStringLiteral("0"), QStringLiteral("zh_cn"));
    QVERIFY2(loaded.endsWith(QStringLiteral("/trigger/index?l=en-us")), qPrintable(loaded));
    // The button keeps its English text although Chinese is selected again by now, because the
    // texts change only through retranslateUi(). The window title keeps its Chinese text through
    // the switch.
    QCOMPARE(window->findChild<QAbstractButton *>(QStringLiteral("button_Product"))->text(), QStringLiteral("Product description"));
    QCOMPARE(window->windowTitle(), QStringLiteral("账号信息"));
    QVERIFY(!window->isVisible());
}

void TestAccountWindow::openingRestoresMinimisedWindow()
{
    window->openInMode(2);
    window->showMinimized();
    QVERIFY(window->isMinimized());
    // Opens in the other mode than before, so restoring is checked together with a mode change.
    window->openInMode(1);
    QVERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
}

QTEST_MAIN(TestAccountWindow)
#include "tst_accountwindow.moc"
