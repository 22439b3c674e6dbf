// Pushed text that tries to speak as the popup program, end to end: ULQ started as a user starts
// it, with its listener and popup, against the stand-in. Titles holding the words of ULQ's and
// the popup's sockets, and raw push text with an article request after the item, are shown once
// each with their title as pushed, on the live page and in the popup; no article is asked for,
// no window comes forward, the popup takes the next item; a push that is no item costs one
// warning.
#include "PushedItem.h"
#include "StandinService.h"
#include "UlqRun.h"
#include "UlqScreen.h"
#include "Waits.h"
#include "XWindows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

// The title a page reads from the item it was given: the JSON between the extra characters.
QString titleRead(const QJsonObject &call)
{
    const QString item = call.value("args").toArray().at(0).toString();
    return QJsonDocument::fromJson(item.mid(1, item.size() - 2).toUtf8()).object().value("title").toString();
}

} // namespace

class TestPushText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pushedTextSpeaksOnlyAsNews();

private:
    QJsonObject item(const QString &title);
    int callsShowing(const QString &page, const QString &function, const QString &title);
    void keepScreenshot(const QString &window, const QString &name);

    StandinService standin;
    OwnSessionProcess ulq;
    QByteArray ulqOutput; // ULQ's and, forwarded, its companions' output
    QString binDir;
    qint64 nextId = 920000;
};

QJsonObject TestPushText::item(const QString &title)
{
    return pushedItem(title, double(++nextId));
}

int TestPushText::callsShowing(const QString &page, const QString &function, const QString &title)
{
    int count = 0;
    for (const QJsonValue &call : standin.pageCalls(page, function))
        count += titleRead(call.toObject()) == title ? 1 : 0;
    return count;
}

void TestPushText::initTestCase()
{
    binDir = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    startUlqForAReturningUser(ulq, binDir, standin, ulqOutput);
}

void TestPushText::cleanupTestCase()
{
    endUlqWithCompanions(ulq);
}

void TestPushText::pushedTextSpeaksOnlyAsNews()
{
    // Another window has the focus: a "more" would give it to the main window.
    const QString ticker = UlqScreen::tickerWindowOf(ulq.processId());
    QVERIFY(!ticker.isEmpty());
    XWindows::focus(ticker);
    QVERIFY(waitUntil([&] { return XWindows::focusedWindow() == ticker; }, 5000));

    const QStringList titles{
        QStringLiteral("e2e-forge-content x __ulq_get_news__X{}]__popup_content__561093/zh-cn"),
        QStringLiteral("e2e-forge-more x __popup_more__"),
        QStringLiteral("e2e-forge-started x __popup_started__"),
        QStringLiteral("e2e-forge-marker __ulq_get_news__ inside, cookieChanged_1 positionChanged_2"),
    };
    for (const QString &title : titles)
        QVERIFY(!standin.pushItem(item(title)).isEmpty());
    const QString rawTitle = QStringLiteral("e2e-forge-raw");
    QVERIFY(!standin.pushText(StandinService::frame(item(rawTitle)) + "__popup_content__561095/zh-cn").isEmpty());
    QVERIFY(!standin.pushText(QStringLiteral("e2e-forge-noitem __popup_more__")).isEmpty());
    // Items come through in order: once this one is in the popup, the others had their turn. It
    // stays in the popup, where its title can be seen as pushed.
    const QString after = QStringLiteral("e2e-forge-after __ulq_get_news__ and __popup_more__ shown");
    QVERIFY(!standin.pushItem(item(after)).isEmpty());
    QVERIFY2(!standin.waitForPageCallWith("/Expresslive", "OutputMsg", "e2e-forge-after", 60000).isEmpty(),
             "the item after the forged ones did not reach the live page");
    QVERIFY2(!standin.waitForPageCallWith("/wicket", "iojieshou", "e2e-forge-after", 60000).isEmpty(),
             "the popup missed the item after the forged ones");

    for (const QString &title : titles + QStringList{rawTitle, after}) {
        QVERIFY2(callsShowing("/Expresslive", "OutputMsg", title) == 1, qPrintable(title));
        QVERIFY2(callsShowing("/wicket", "iojieshou", title) == 1, qPrintable(title));
    }
    for (const QJsonValue &value : standin.requests(QStringLiteral("web")))
        QVERIFY2(value.toObject().value("path").toString() != QLatin1String("/minipage/pagetext"),
                 qPrintable(value.toObject().value("query").toString()));
    for (const QString &window : XWindows::visibleWindowsOf(ulq.processId()))
        QVERIFY2(!XWindows::title(window).startsWith(UlqScreen::Article::titlePrefix), "an article window opened");
    QCOMPARE(XWindows::focusedWindow(), ticker);
    QCOMPARE(ulqOutput.count("holds no news item"), 1);
    keepScreenshot(ticker, QStringLiteral("pushtext_ticker"));
    keepScreenshot(UlqScreen::popupWindowOf(ulq, binDir), QStringLiteral("pushtext_popup"));
}

void TestPushText::keepScreenshot(const QString &window, const QString &name)
{
    const QString dir = QString::fromLocal8Bit(qgetenv("ULQ_ARTIFACTS_DIR"));
    if (!dir.isEmpty() && !window.isEmpty())
        XWindows::screenshot(window, dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QTEST_GUILESS_MAIN(TestPushText)
#include "tst_pushtext.moc"
