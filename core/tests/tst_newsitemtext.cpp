// The one news item of a pushed text, as the listener hands it to the main program and the main
// program to the popup: what is kept, what is dropped, and that no message word of the two
// sockets is left inside while a JSON reader still reads the same item.
#include "LocalSockets.h"
#include "NewsItemText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// What a page or the main program reads of an item: the JSON between the extra characters, each
// a whole character.
QJsonDocument readBack(const QString &item)
{
    const int first = item.at(0).isHighSurrogate() ? 2 : 1;
    const int last = item.endsWith(QChar(QChar::lowSurrogate(0x1F600))) ? 2 : 1;
    return QJsonDocument::fromJson(item.mid(first, item.size() - first - last).toUtf8());
}

} // namespace

class TestNewsItemText : public QObject
{
    Q_OBJECT

private slots:
    void safeItem_data();
    void safeItem();
    void megabyteOfWords();
};

void TestNewsItemText::safeItem_data()
{
    QTest::addColumn<QString>("pushed");
    QTest::addColumn<QString>("forwarded"); // empty: no item, nothing forwarded
    QTest::addColumn<QString>("asPushed");  // the item a JSON reader should get back

    const QString u = QStringLiteral("\\u005f");
    const QString ordinary = QStringLiteral("[{\"ulq_news_type\":\"ES\",\"star\":5.0,\"a_b\":[1,{\"c\":null}],\"t\":\"_x_ \u4e2d\"}]");
    QTest::newRow("ordinary item, byte for byte") << ordinary << ordinary << ordinary;
    QTest::newRow("title forging an article request")
        << "[{\"title\":\"x __ulq_get_news__X{}]__popup_content__561093/zh-cn\"}]"
        << "[{\"title\":\"x " + u + u + "ulq" + u + "get" + u + "news" + u + u + "X{}]" + u + u + "popup" + u + "content"
               + u + u + "561093/zh-cn\"}]"
        << "[{\"title\":\"x __ulq_get_news__X{}]__popup_content__561093/zh-cn\"}]";
    QTest::newRow("title ending in the more word")
        << "[{\"title\":\"x __popup_more__\"}]" << "[{\"title\":\"x " + u + u + "popup" + u + "more" + u + u + "\"}]"
        << "[{\"title\":\"x __popup_more__\"}]";
    QTest::newRow("title ending in the started word")
        << "[{\"title\":\"__popup_started__\"}]"
        << "[{\"title\":\"" + u + u + "popup" + u + "started" + u + u + "\"}]" << "[{\"title\":\"__popup_started__\"}]";
    QTest::newRow("the popup socket's words")
        << "[{\"t\":\"cookieChanged_8 positionChanged_1\"}]"
        << "[{\"t\":\"cookieChanged" + u + "8 positionChanged" + u + "1\"}]"
        << "[{\"t\":\"cookieChanged_8 positionChanged_1\"}]";
    QTest::newRow("word as a key, in a nested array") << "[{\"__popup_more__\":[\"__popup_more__\"]}]"
        << "[{\"" + u + u + "popup" + u + "more" + u + u + "\":[\"" + u + u + "popup" + u + "more" + u + u + "\"]}]"
        << "[{\"__popup_more__\":[\"__popup_more__\"]}]";
    QTest::newRow("words sharing their underscores") << "[{\"t\":\"__popup_more__popup_started__\"}]"
        << "[{\"t\":\"__popup_more" + u + u + "popup" + u + "started" + u + u + "\"}]"
        << "[{\"t\":\"__popup_more__popup_started__\"}]";
    QTest::newRow("word after an escaped quote") << "[{\"t\":\"\\\"__popup_more__\\\"\"}]"
        << "[{\"t\":\"\\\"" + u + u + "popup" + u + "more" + u + u + "\\\"\"}]" << "[{\"t\":\"\\\"__popup_more__\\\"\"}]";
    QTest::newRow("word already escaped stays") << "[{\"t\":\"__popup" + u + "more__\"}]"
        << "[{\"t\":\"__popup" + u + "more__\"}]" << "[{\"t\":\"__popup_more__\"}]";
    // Lone line feeds stay where they are, as the main program received it before.
    QTest::newRow("lone line feeds") << "[{\"t\":\"a\nb\",\n\"u\":1}]" << "[{\"t\":\"a\nb\",\n\"u\":1}]"
        << "[{\"t\":\"a\nb\",\"u\":1}]";
    QTest::newRow("raw text after the item dropped") << "[{\"id\":1}]__popup_content__561095/zh-cn" << "[{\"id\":1}]"
        << "[{\"id\":1}]";
    QTest::newRow("white space around dropped") << " \n[ {\"id\":1}\t] \n" << "[{\"id\":1}]" << "[{\"id\":1}]";
    QTest::newRow("second object dropped") << "[{\"id\":1},{\"id\":2}]" << "[{\"id\":1}," << "[{\"id\":1}]";
    QTest::newRow("extra characters of several bytes") << "\u00ab{\"id\":1}\U0001F600" << "\u00ab{\"id\":1}\U0001F600"
        << "[{\"id\":1}]";

    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("plain text") << "__popup_more__" << "" << "";
    QTest::newRow("object without extra characters") << "{\"id\":1}" << "" << "";
    QTest::newRow("no closing character") << "[{\"id\":1}" << "" << "";
    QTest::newRow("object never closed") << "[{\"id\":\"}]" << "" << "";
    QTest::newRow("text before the object") << "x [{\"id\":1}]" << "" << "";
    QTest::newRow("array, no object") << "[[\"__popup_more__\"]]" << "" << "";
    QTest::newRow("object that is no JSON") << "[{\"id\":__popup_more__}]" << "" << "";
}

void TestNewsItemText::safeItem()
{
    QFETCH(QString, pushed);
    QFETCH(QString, forwarded);
    QFETCH(QString, asPushed);
    const SafeNewsItem item = safeNewsItem(pushed);
    QCOMPARE(item.isItem, !forwarded.isEmpty());
    QCOMPARE(item.text, forwarded);
    if (!item.isItem)
        return;
    const QByteArray bytes = item.text.toUtf8();
    for (const QByteArray &word : {LocalSockets::newsMarker, LocalSockets::popupStartedWord, LocalSockets::popupMoreWord,
                                   LocalSockets::popupContentWord, LocalSockets::cookieChangedWord,
                                   LocalSockets::positionChangedWord})
        QVERIFY2(!bytes.contains(word), word.constData());
    QVERIFY(readBack(item.text).isObject());
    QCOMPARE(readBack(item.text), readBack(asPushed));
    // Forwarded once more (the main program to the popup), nothing changes.
    QCOMPARE(safeNewsItem(item.text).text, item.text);
}

// A title of nothing but socket words, as long as a push can be: made safe in one pass (the time
// it takes is the benchmark's), with no word left and the same item read back.
void TestNewsItemText::megabyteOfWords()
{
    QString words;
    for (const QByteArray &word : {LocalSockets::popupMoreWord, LocalSockets::newsMarker, LocalSockets::popupMoreWord,
                                   LocalSockets::cookieChangedWord, LocalSockets::popupContentWord})
        words += QString::fromLatin1(word);
    const QString title = words.repeated(1024 * 1024 / words.size() + 1);
    const QString pushed = QStringLiteral("[{\"title\":\"") + title + QStringLiteral("\"}]");
    QVERIFY(pushed.size() > 1024 * 1024);

    const SafeNewsItem item = safeNewsItem(pushed);
    QVERIFY(item.isItem);
    const QByteArray bytes = item.text.toUtf8();
    for (const QByteArray &word : {LocalSockets::newsMarker, LocalSockets::popupStartedWord, LocalSockets::popupMoreWord,
                                   LocalSockets::popupContentWord, LocalSockets::cookieChangedWord,
                                   LocalSockets::positionChangedWord})
        QVERIFY2(!bytes.contains(word), word.constData());
    QCOMPARE(readBack(item.text).object().value(QStringLiteral("title")).toString(), title);
}

QTEST_GUILESS_MAIN(TestNewsItemText)
#include "tst_newsitemtext.moc"
