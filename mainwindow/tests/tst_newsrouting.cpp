#include "LocalSockets.h"
#include "NewsCategories.h"
#include "NewsRouting.h"
#include "ScriptLiteral.h"
#include "StandinService.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

namespace {

// An array with one object, holding no character that escaping would change, so decisions can
// compare scripts with the plain text.
QString item(const char *type)
{
    return QStringLiteral("[{\"ulq_news_type\":\"%1\",\"resource_webkey\":\"src\",\"title\":\"t\"}]").arg(QLatin1String(type));
}

// A pushed text that would break out of a single-quoted literal if it were pasted raw.
QString hostileText()
{
    // The text is still valid JSON: the raw CR LF and LF stand between members, and the two
    // separators inside a string are allowed there. In a script literal, though, line breaks end
    // the line, and the apostrophe near the end would close the literal and let the assignment to
    // window.hacked run.
    return QStringLiteral("[{\"t\":\"it's a \\\\ back\\\\slash, CR\",\r\n\"u\":\"LF, lone\",\n\"v\":\"sep") + QChar(0x2028)
        + QStringLiteral("par") + QChar(0x2029) + QStringLiteral("end'); window.hacked = 1; ('\"}]");
}

} // namespace

// Most tests need only strings and compare exact text. The socket test and the last one work with
// real connections and pages, and so have time-outs.
class TestNewsRouting : public QObject
{
    Q_OBJECT

private slots:
    void decisions_data();
    void decisions();
    void popupLine_data();
    void popupLine();
    void popupLineHoldsOnlyTheItem_data();
    void popupLineHoldsOnlyTheItem();
    void escaping_data();
    void escaping();
    void messagesToThePopupCarryTheMarker();
    void popupSocketReconnectsToARestartedPopup();
    void escapedTextReachesThePagesUnchanged();
};

// Which pages are called, with which flag, and whether sound, ticker row and popup follow.
void TestNewsRouting::decisions_data()
{
    // The masks are hexadecimal text with one bit for a category. The live mask is parsed before
    // routeItem gets it, while the popup mask goes into planDelivery as text.
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("subscribed");
    QTest::addColumn<int>("currentPage");
    QTest::addColumn<QString>("liveMask");
    QTest::addColumn<QString>("popupMask");
    QTest::addColumn<QString>("position");
    QTest::addColumn<bool>("popupsOn");
    QTest::addColumn<bool>("miniMode");
    // Expected: calendar called, flag of both live pages ("" none called), sound, ticker, popup.
    QTest::addColumn<bool>("calendar");
    // The flag and the delivery are separate results: an item can reach the pages with "0" and
    // still sound, or with "1" and stay silent.
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("ticker");
    QTest::addColumn<bool>("popup");

    // Types are matched with their case, so "es" is not "ES". A dropped item calls no page at all.
    QTest::newRow("unknown type: dropped") << "es" << true << 100 << "ffffff" << "ffffff" << "2" << true << false
                                           << false << "" << false << false << false;
    QTest::newRow("empty type (did not parse): dropped") << "" << true << 100 << "ffffff" << "ffffff" << "2" << true
                                                         << false << false << "" << false << false << false;
    // The calendar gets an ES item even when its source is not subscribed; only the flag and the
    // delivery depend on the subscription.
    QTest::newRow("ES, source not subscribed") << "ES" << false << 100 << "ffffff" << "ffffff" << "2" << true << false
                                               << true << "0" << false << false << false;
    QTest::newRow("ES on its own page") << "ES" << true << 2 << "ffffff" << "ffffff" << "2" << true << false
                                        << true << "1" << true << true << true;
    // Page 109 raises the flag for Forex but not for ES, which gets "1" on page 2. Delivery goes
    // on in either case.
    QTest::newRow("ES on the all-categories page") << "ES" << true << 109 << "ffffff" << "ffffff" << "1" << true << false
                                                   << true << "0" << true << true << true;
    QTest::newRow("Forex on the all-categories page") << "Forex" << true << 109 << "ffffff" << "ffffff" << "1" << true
                                                      << false << false << "1" << true << true << true;
    QTest::newRow("Forex on its own page") << "Forex" << true << 105 << "ffffff" << "ffffff" << "2" << true << false
                                           << false << "1" << true << true << true;
    QTest::newRow("Forex on another category's page") << "Forex" << true << 106 << "ffffff" << "ffffff" << "2" << true
                                                      << false << false << "0" << true << true << true;
    QTest::newRow("Forex on another section") << "Forex" << true << 3 << "ffffff" << "ffffff" << "2" << true << false
                                              << false << "0" << true << true << true;
    // On page 100 the live mask sets the flag: 0x20 has the bit of Talvero, giving "1", and lacks
    // that of Forex, giving "0" in the next row.
    QTest::newRow("feed filtered to Talvero: Talvero") << "Talvero" << true << 100 << "20" << "ffffff" << "2" << true
                                                       << false << false << "1" << true << true << true;
    QTest::newRow("feed filtered to Talvero: Forex, popup mask has it")
        << "Forex" << true << 100 << "20" << "ffffff" << "2" << true << false << false << "0" << false << false << false;
    // On the category's own page the flag is "1" whatever the mask says, but the missing bit still
    // holds back sound, ticker and popup.
    QTest::newRow("live mask off, on its own page") << "Forex" << true << 105 << "20" << "ffffff" << "2" << true << false
                                                    << false << "1" << false << false << false;
    QTest::newRow("Bond without popup mask bit") << "Bond" << true << 100 << "ffffff" << "ff7f" << "2" << true << false
                                                 << false << "1" << true << true << false;
    // "100" is read as 0x100, which is bit 8. Read as decimal it would be 0x64, without that bit,
    // and the popup would be missing.
    QTest::newRow("Stock with bit 8 in the popup mask") << "Stock" << true << 100 << "ffffff" << "100" << "2" << true
                                                        << false << false << "1" << true << true << true;
    // A mask that cannot be read counts as having no category, so the popup is left out while
    // sound and ticker go on.
    QTest::newRow("popup mask not a number") << "Stock" << true << 100 << "ffffff" << "zz" << "2" << true << false
                                             << false << "1" << true << true << false;
    // From here to the empty position, one setting at a time blocks the popup. Sound and ticker
    // must not be affected by it.
    QTest::newRow("popups off (silent mode)") << "Metal" << true << 100 << "ffffff" << "ffffff" << "2" << false << false
                                              << false << "1" << true << true << false;
    QTest::newRow("split view shown") << "Energy" << true << 100 << "ffffff" << "ffffff" << "2" << true << true
                                      << false << "1" << true << true << false;
    QTest::newRow("popup position 0") << "ME" << true << 100 << "ffffff" << "ffffff" << "0" << true << false
                                      << false << "1" << true << true << false;
    QTest::newRow("popup position empty") << "ME" << true << 100 << "ffffff" << "ffffff" << "" << true << false
                                          << false << "1" << true << true << false;
    QTest::newRow("subscribed Agriculture, all on") << "Agriculture" << true << 108 << "1" << "1" << "1" << true << false
                                                    << false << "1" << true << true << true;
    // The missing subscription wins over the page: even on page 108 the flag is "0".
    QTest::newRow("unsubscribed Agriculture on its page") << "Agriculture" << false << 108 << "1" << "1" << "1" << true
                                                          << false << false << "0" << false << false << false;
}

void TestNewsRouting::decisions()
{
    QFETCH(QString, type);
    QFETCH(bool, subscribed);
    QFETCH(int, currentPage);
    QFETCH(QString, liveMask);
    QFETCH(QString, popupMask);
    QFETCH(QString, position);
    QFETCH(bool, popupsOn);
    QFETCH(bool, miniMode);
    QFETCH(bool, calendar);
    QFETCH(QString, flag);
    QFETCH(bool, sound);
    QFETCH(bool, ticker);
    QFETCH(bool, popup);

    // The type is passed to routeItem separately from the text, so the row with an empty type can
    // use an item that carries any type.
    const QString content = item(type.isEmpty() ? "x" : qPrintable(type));
    const NewsRouting::ItemRoute route = NewsRouting::routeItem(content, type, subscribed, currentPage,
                                                                NewsCategories::maskFromText(liveMask));
    QCOMPARE(!route.calendarScript.isEmpty(), calendar);
    if (calendar)
        QCOMPARE(route.calendarScript, QStringLiteral("outputMsg('%1')").arg(content));
    // An empty flag in the table stands for a dropped item, which has no scripts to compare.
    if (flag.isEmpty()) {
        QVERIFY(!route.category);
        QVERIFY(!route.deliver);
        return;
    }
    QCOMPARE(route.liveScript, QStringLiteral("OutputMsg('%1','%2')").arg(content, flag));
    QCOMPARE(route.miniScript, QStringLiteral("Obtain('%1','%2')").arg(content, flag));
    QCOMPARE(route.deliver, ticker);
    if (!route.deliver)
        return;

    // Only the fields the table varies differ between rows. The fixed time-out "10" becomes "010"
    // in the expected message, and sound choice "1" gives Band.wav.
    NewsRouting::DeliveryState state;
    state.popupPosition = position;
    state.popupTimeout = QStringLiteral("10");
    state.soundChoice = QStringLiteral("1");
    state.popupMask = popupMask;
    state.popupsOn = popupsOn;
    state.miniMode = miniMode;
    const NewsRouting::Delivery delivery = NewsRouting::planDelivery(type, content, QStringLiteral("0"), state);
    QCOMPARE(delivery.sound, sound ? QStringLiteral(":/sound/Band.wav") : QString());
    QCOMPARE(delivery.tickerText, content);
    QCOMPARE(delivery.popupMessage.isEmpty(), !popup);
    if (popup)
        QCOMPARE(delivery.popupMessage, QStringLiteral("__ulq_get_news___010_0_") + content);
}

void TestNewsRouting::popupLine_data()
{
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("importance");
    QTest::addColumn<QString>("line");
    // The time-out takes exactly three digits: short values are padded, values above 999 are held
    // at 999, and negative or unreadable ones become 000. The fixed width matters because readers
    // cut the head off by its length of seven, as in "_005_0_".
    QTest::newRow("stays") << "0" << "0" << "_000_0_";
    QTest::newRow("5") << "5" << "0" << "_005_0_";
    QTest::newRow("10, important") << "10" << "1" << "_010_1_";
    QTest::newRow("60") << "60" << "1" << "_060_1_";
    QTest::newRow("999") << "999" << "0" << "_999_0_";
    QTest::newRow("1000") << "1000" << "1" << "_999_1_";
    QTest::newRow("huge") << "123456789" << "0" << "_999_0_";
    QTest::newRow("not a number") << "abc" << "0" << "_000_0_";
    QTest::newRow("negative") << "-5" << "0" << "_000_0_";
}

void TestNewsRouting::popupLine()
{
    QFETCH(QString, seconds);
    QFETCH(QString, importance);
    QFETCH(QString, line);
    const QString text = QStringLiteral("[{\"t\":\"it's\"}]\r\n");
    // The line break after the item is dropped and the apostrophe gets a backslash, as the item
    // will stand in a single-quoted literal.
    QCOMPARE(NewsRouting::popupNewsLine(seconds, importance, text), line + QStringLiteral("[{\"t\":\"it\\'s\"}]"));

    // The whole path of popjson, with the time-out and the importance the item brings.
    NewsRouting::DeliveryState state;
    // popupsOn and miniMode keep their defaults, which must allow a popup for the message below to
    // appear.
    state.popupPosition = QStringLiteral("2");
    state.popupTimeout = seconds;
    state.soundChoice = QStringLiteral("3");
    state.popupMask = QStringLiteral("0xffffff");
    const NewsRouting::Delivery delivery = NewsRouting::planDelivery(QStringLiteral("ES"), text, importance, state);
    QCOMPARE(delivery.popupMessage, QStringLiteral("__ulq_get_news__") + line + QStringLiteral("[{\"t\":\"it\\'s\"}]"));
    QCOMPARE(delivery.tickerOnTop, importance == QLatin1String("1"));
    // The ticker text loses the trailing line break too, but keeps its apostrophe unescaped, since
    // it is not script text.
    QCOMPARE(delivery.tickerText, QStringLiteral("[{\"t\":\"it's\"}]"));
    QVERIFY(delivery.sound.isEmpty());
}

// The popup program cuts its input at the news marker: the item of a news line holds no word of
// either socket, whatever the item text brought, and reads back as the same item; text that is no
// news item gives no popup.
void TestNewsRouting::popupLineHoldsOnlyTheItem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack"); // the item the popup's page reads; empty: no popup
    QTest::newRow("words in the title")
        << "[{\"ulq_news_type\":\"ES\",\"title\":\"x __ulq_get_news__cookieChanged_8 it's __popup_content__1/zh-cn\"}]"
        << "{\"ulq_news_type\":\"ES\",\"title\":\"x __ulq_get_news__cookieChanged_8 it's __popup_content__1/zh-cn\"}";
    // Whatever follows the closing bracket is cut off, so the appended position word does not
    // reach the popup program.
    QTest::newRow("text after the item") << "[{\"ulq_news_type\":\"ES\"}]positionChanged_1"
                                         << "{\"ulq_news_type\":\"ES\"}";
    QTest::newRow("no item") << "__popup_more__" << "";
}

void TestNewsRouting::popupLineHoldsOnlyTheItem()
{
    QFETCH(QString, text);
    QFETCH(QString, readBack);
    NewsRouting::DeliveryState state;
    state.popupPosition = QStringLiteral("1");
    state.popupTimeout = QStringLiteral("5");
    state.popupMask = QStringLiteral("0xffffff");
    const QString message = NewsRouting::planDelivery(QStringLiteral("ES"), text, QStringLiteral("0"), state).popupMessage;
    QCOMPARE(message.isEmpty(), readBack.isEmpty());
    if (message.isEmpty())
        return;
    const QString marker = QString::fromLatin1(LocalSockets::newsMarker);
    QVERIFY(message.startsWith(marker + QStringLiteral("_005_0_")));
    // Seven is the length of the head "_005_0_"; what follows the marker and the head is the item
    // alone.
    const QString escapedItem = message.mid(marker.size() + 7);
    for (const QByteArray &word : {LocalSockets::newsMarker, LocalSockets::popupStartedWord, LocalSockets::popupMoreWord,
                                   LocalSockets::popupContentWord, LocalSockets::cookieChangedWord,
                                   LocalSockets::positionChangedWord})
        QVERIFY2(!escapedItem.contains(QLatin1String(word)), word.constData());
    QString item;
    QVERIFY(ScriptLiteral::readBody(escapedItem, &item));
    // The script escapes are undone first, then the outer brackets are taken off. Parsed documents
    // are compared instead of strings, because the item may be spelt differently as long as it
    // means the same.
    QCOMPARE(QJsonDocument::fromJson(item.mid(1, item.size() - 2).toUtf8()),
             QJsonDocument::fromJson(readBack.toUtf8()));
}

void TestNewsRouting::escaping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("apostrophe") << "it's" << "it\\'s";
    // Both characters need their own backslash: a\'b becomes a\\\'b. Were only the apostrophe
    // escaped, the result a\\'b would read as one backslash followed by the end of the literal.
    QTest::newRow("backslash before apostrophe") << "a\\'b" << "a\\\\\\'b";
    QTest::newRow("double quote stays") << "\"q\"" << "\"q\"";
    QTest::newRow("CR LF") << "a\r\nb" << "a\\r\\nb";
    // Older script rules count U+2028 and U+2029 as line ends inside a literal, so they are
    // written as escapes.
    QTest::newRow("line separators") << QStringLiteral("a") + QChar(0x2028) + QChar(0x2029) << "a\\u2028\\u2029";
    QTest::newRow("other text stays") << "油价 ü" << "油价 ü";
}

void TestNewsRouting::escaping()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(NewsRouting::escapeForScript(text), escaped);
}

void TestNewsRouting::messagesToThePopupCarryTheMarker()
{
    // Settings messages start with the same marker as news, since the popup program cuts its input
    // there.
    QCOMPARE(NewsRouting::popupCookieMessage(QStringLiteral("-2.25")), QStringLiteral("__ulq_get_news__cookieChanged_-2.25"));
    QCOMPARE(NewsRouting::popupPositionMessage(QStringLiteral("1")), QStringLiteral("__ulq_get_news__positionChanged_1"));
    QCOMPARE(NewsRouting::soundResource(QStringLiteral("0")), QStringLiteral(":/sound/News.wav"));
    QCOMPARE(NewsRouting::soundResource(QStringLiteral("2")), QStringLiteral(":/sound/Notify.wav"));
    // Choice "3" and an unset choice both mean no sound, given as an empty resource name.
    QVERIFY(NewsRouting::soundResource(QStringLiteral("3")).isEmpty());
    QVERIFY(NewsRouting::soundResource(QString()).isEmpty());
}

void TestNewsRouting::popupSocketReconnectsToARestartedPopup()
{
    const QString name = QStringLiteral("tst_popup_localsocket");
    auto receive = [](QLocalServer *server) {
        // The connection may already be queued, so waiting comes second. The bytes can arrive in
        // pieces and are gathered until the text ends in "_1"; each message sent in this test ends
        // that way, which saves waiting for the time-out.
        QLocalSocket *peer = server->nextPendingConnection();
        if (!peer && server->waitForNewConnection(5000))
            peer = server->nextPendingConnection();
        QByteArray bytes;
        while (peer && peer->waitForReadyRead(5000)) {
            bytes += peer->readAll();
            if (bytes.endsWith("_1"))
                break;
        }
        return bytes;
    };

    QLocalSocket client;
    // Writing before any connection must report failure instead of appearing to succeed.
    QVERIFY(!LocalSockets::writeMessage(&client, NewsRouting::popupPositionMessage(QStringLiteral("1"))));

    QScopedPointer<QLocalServer> first(LocalSockets::startServer(name, nullptr));
    QVERIFY(first);
    LocalSockets::connectToServer(&client, name);
    QVERIFY(LocalSockets::writeMessage(&client, NewsRouting::popupPositionMessage(QStringLiteral("1"))));
    QCOMPARE(receive(first.data()), QByteArray("__ulq_get_news__positionChanged_1"));

    // The popup program is ended and started again: its announcement reconnects the client.
    first.reset();
    // The same name is taken again by a new server, while the client is still the socket object
    // that was connected to the old one. connectToServer has to leave the old connection and make
    // a new one.
    QScopedPointer<QLocalServer> second(LocalSockets::startServer(name, nullptr));
    QVERIFY(second);
    LocalSockets::connectToServer(&client, name);
    QVERIFY(LocalSockets::writeMessage(&client, NewsRouting::popupCookieMessage(QStringLiteral("0_1"))));
    QCOMPARE(receive(second.data()), QByteArray("__ulq_get_news__cookieChanged_0_1"));
}

// The scripts run in the stand-in's pages, which record the arguments their functions get.
void TestNewsRouting::escapedTextReachesThePagesUnchanged()
{
    StandinService standin;
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));

    auto load = [&](QWebPage &page, const char *path) {
        // The spy is set up before the load starts, so the finish signal cannot be missed. The
        // signal's argument tells whether the page loaded.
        QSignalSpy finished(page.mainFrame(), &QWebFrame::loadFinished);
        page.mainFrame()->load(QUrl(standin.webBaseUrl() + QLatin1String(path)));
        return finished.wait(10000) && finished.at(0).at(0).toBool();
    };
    QWebPage live, mini, calendar, popup;
    QVERIFY(load(live, "/Expresslive"));
    QVERIFY(load(mini, "/minipage"));
    QVERIFY(load(calendar, "/Ecrilicalendar/smallindex"));
    QVERIFY(load(popup, "/wicket"));

    const QString text = hostileText();
    // ES on page 2 is chosen because it fills all three scripts, the calendar's included, and
    // gives the flag "1" expected below.
    const NewsRouting::ItemRoute route = NewsRouting::routeItem(text, QStringLiteral("ES"), true, 2, 0xffffff);
    calendar.mainFrame()->evaluateJavaScript(route.calendarScript);
    live.mainFrame()->evaluateJavaScript(route.liveScript);
    mini.mainFrame()->evaluateJavaScript(route.miniScript);
    // The popup program pastes the item part of its news line into its own call.
    const QString line = NewsRouting::popupNewsLine(QStringLiteral("5"), QStringLiteral("1"), text);
    // mid(7) drops the head "_005_1_" and leaves the escaped item.
    popup.mainFrame()->evaluateJavaScript(QStringLiteral("iojieshou('") + line.mid(7) + QStringLiteral("')"));

    const struct
    {
        const char *page;
        const char *function;
        QStringList args;
    } expected[] = {
        {"/Ecrilicalendar/smallindex", "outputMsg", {text}},
        {"/Expresslive", "OutputMsg", {text, "1"}},
        {"/minipage", "Obtain", {text, "1"}},
        {"/wicket", "iojieshou", {QString(text).remove(QStringLiteral("\r\n"))}},
    };
    // Each page must have received exactly one call. A script broken by the text would fail to
    // parse and leave no record.
    for (const auto &call : expected) {
        const QJsonArray calls = standin.waitForPageCalls(1, QLatin1String(call.page), QLatin1String(call.function));
        QVERIFY2(calls.size() == 1, call.function);
        QStringList args;
        for (const QJsonValue &arg : calls.at(0).toObject().value(QStringLiteral("args")).toArray())
            args << arg.toString();
        // The arguments must equal the text character for character. The popup's copy differs only
        // in its CR LF, which popupNewsLine removes; the lone LF stays.
        QCOMPARE(args, call.args);
    }
    // Had the text closed its literal in one of the pages, the assignment in it would have run
    // there and the type would be "number".
    for (QWebPage *page : {&live, &mini, &calendar, &popup})
        QCOMPARE(page->mainFrame()->evaluateJavaScript(QStringLiteral("typeof window.hacked")).toString(),
                 QStringLiteral("undefined"));
    standin.stop();
}

// The web pages need a full QApplication, which this macro creates.
QTEST_MAIN(TestNewsRouting)
#include "tst_newsrouting.moc"
