// Page cookies kept across starts: the main window against the stand-in service (offscreen).
// A first start restores nothing, a page's cookies land in its group one key each, and the
// "dyue" cookie comes back into the article pages' jar from the quit's value or the side panel's.
#include "MainProgramValues.h"
#include "Globals.h"
#include "MainWindow.h"
#include "ServiceAddresses.h"
#include "Settings.h"
#include "StandinService.h"

#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QSettings>
#include <QTest>
#include <QWebPage>
#include <QWebView>

#include <memory>

class TestCookiePersistence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstStartRestoresNothing();
    void pageCookiesStoredOneKeyEach();
    void dyueRestored_data();
    void dyueRestored();

private:
    QNetworkCookieJar *jarOf(const char *viewName) const;
    static QList<QNetworkCookie> named(QNetworkCookieJar *jar, const QUrl &url, const QByteArray &name);

    StandinService standin;
    std::unique_ptr<MainWindow> mainWindow;
};

namespace {

// Every key of a store group with its value, read afresh.
QMap<QString, QString> storedGroup(const QString &group)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ"));
    settings.beginGroup(group);
    QMap<QString, QString> values;
    for (const QString &key : settings.childKeys())
        values.insert(key, settings.value(key).toString());
    return values;
}

} // namespace

QNetworkCookieJar *TestCookiePersistence::jarOf(const char *viewName) const
{
    auto *view = mainWindow->findChild<QWebView *>(QLatin1String(viewName));
    return view ? view->page()->networkAccessManager()->cookieJar() : nullptr;
}

QList<QNetworkCookie> TestCookiePersistence::named(QNetworkCookieJar *jar, const QUrl &url, const QByteArray &name)
{
    QList<QNetworkCookie> found;
    for (const QNetworkCookie &cookie : jar->cookiesForUrl(url))
        if (cookie.name() == name)
            found << cookie;
    return found;
}

void TestCookiePersistence::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
}

void TestCookiePersistence::cleanupTestCase()
{
    mainWindow.reset();
    standin.stop();
}

void TestCookiePersistence::firstStartRestoresNothing()
{
    mainWindow = std::make_unique<MainWindow>();
    // Checked before any page has answered: only the time-zone cookie the construction sets.
    const QUrl article(newsServerBaseUrl + QStringLiteral("/Article") + languageQuery);
    const QUrl sidePanel(newsServerBaseUrl + QStringLiteral("/Index/gg") + languageQuery);
    QVERIFY(jarOf("webView_oth")->cookiesForUrl(article).isEmpty());
    const QList<QNetworkCookie> sidePanelCookies = jarOf("webView_2")->cookiesForUrl(sidePanel);
    QCOMPARE(sidePanelCookies.size(), 1);
    QCOMPARE(sidePanelCookies.first().name(), QByteArray("setLanguage"));
}

void TestCookiePersistence::pageCookiesStoredOneKeyEach()
{
    // The side-panel page, loaded after the live page, sets a statistics cookie and "dyue"; with
    // the time-zone cookie its jar holds three.
    QTRY_COMPARE_WITH_TIMEOUT(storedGroup(QStringLiteral("cookies/webview_2")).size(), 3, 30000);
    QMap<QString, QString> inJar;
    const QUrl sidePanel(newsServerBaseUrl + QStringLiteral("/Index/gg") + languageQuery);
    for (const QNetworkCookie &cookie : jarOf("webView_2")->cookiesForUrl(sidePanel))
        inJar.insert(QString::fromUtf8(cookie.name()), QString::fromUtf8(cookie.value()));
    QCOMPARE(inJar.keys(), (QStringList{QStringLiteral("CNZZDATA") + ServiceAddresses::statisticsFixedSite(),
                                        QStringLiteral("dyue"), QStringLiteral("setLanguage")}));
    QCOMPARE(storedGroup(QStringLiteral("cookies/webview_2")), inJar);
}

void TestCookiePersistence::dyueRestored_data()
{
    QTest::addColumn<QString>("atQuit");    // group "cookies"; null: not stored
    QTest::addColumn<QString>("sidePanel"); // group "cookies/webview_2"
    QTest::addColumn<QString>("restored");  // null: no cookie

    QTest::newRow("neither") << QString() << QString() << QString();
    QTest::newRow("only the quit's") << "quit-1" << QString() << "quit-1";
    QTest::newRow("only the side panel's") << QString() << "side-2" << "side-2";
    QTest::newRow("both: the quit's wins") << "quit-3" << "side-3" << "quit-3";
    QTest::newRow("the quit's empty value") << "" << "side-4" << "";
}

void TestCookiePersistence::dyueRestored()
{
    QFETCH(QString, atQuit);
    QFETCH(QString, sidePanel);
    QFETCH(QString, restored);
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ"));
        settings.remove(QStringLiteral("cookies/dyue"));
        settings.remove(QStringLiteral("cookies/webview_2/dyue"));
    }
    if (!atQuit.isNull())
        writeSettings(QString(), QStringLiteral("cookies"), {QStringLiteral("dyue")}, {atQuit});
    if (!sidePanel.isNull())
        writeSettings(QString(), QStringLiteral("cookies/webview_2"), {QStringLiteral("dyue")}, {sidePanel});
    QNetworkCookieJar *jar = jarOf("webView_oth");
    const QUrl article(newsServerBaseUrl + QStringLiteral("/Article") + languageQuery);
    for (const QNetworkCookie &cookie : named(jar, article, "dyue"))
        jar->deleteCookie(cookie);

    mainWindow->restoreCookies();

    const QList<QNetworkCookie> dyue = named(jar, article, "dyue");
    if (restored.isNull()) {
        QVERIFY(dyue.isEmpty());
    } else {
        QCOMPARE(dyue.size(), 1);
        QCOMPARE(QString::fromUtf8(dyue.first().value()), restored);
    }
}

QTEST_MAIN(TestCookiePersistence)
#include "tst_cookiepersistence.moc"
