/*
 * Turns texts into JavaScript string literals with ScriptLiteral, lets a QtWebKit page evaluate
 * them and expects the same characters back. The escape table pins the exact spelling as well,
 * which evaluation cannot show, because several spellings give the same text. In the other
 * direction readBody() decodes a finished literal body, and the page's engine decides what that
 * body means.
 */
#include "ScriptLiteral.h"

#include <QApplication>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

// The literal is checked where it matters: a page's script evaluates it and must get the text back.
class TestScriptLiteral : public QObject
{
    Q_OBJECT

private slots:
    void pageReceivesTheTextUnchanged_data();
    void pageReceivesTheTextUnchanged();
    void escapesAreWritten_data();
    void escapesAreWritten();
    void oneQuoteFormKeepsTheOther_data();
    void oneQuoteFormKeepsTheOther();
    void bodyIsReadAsThePageReadsIt_data();
    void bodyIsReadAsThePageReadsIt();
};

namespace {

// Runs the literal as the return value of a function called on the spot, in a new page each time,
// so nothing carries over between calls. A literal that does not parse yields no string, and the
// comparison with a non-empty text fails.
QString evaluate(const QString &literal)
{
    QWebPage page;
    page.mainFrame()->setHtml(QStringLiteral("<html><body></body></html>"));
    return page.mainFrame()->evaluateJavaScript(QStringLiteral("(function(){ return ") + literal
                                                + QStringLiteral("; })()")).toString();
}

} // namespace

void TestScriptLiteral::pageReceivesTheTextUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("Gold rises 1.2%");
    QTest::newRow("empty") << QString();
    QTest::newRow("apostrophe closing a call") << QStringLiteral("');alert(1);('");
    QTest::newRow("double quote closing a call") << QStringLiteral("\");alert(1);(\"");
    // Left unescaped, the last backslash would escape the closing quote and the literal would not
    // end.
    QTest::newRow("backslash at the end") << QStringLiteral("C:\\path\\");
    // Raw line ends are not allowed inside a literal. CR LF, a lone CR and a lone LF must also
    // stay distinct.
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb\rc\nd");
    // Older JavaScript engines treat both characters as line ends, which break a literal just as a
    // raw LF does.
    QTest::newRow("line and paragraph separators") << QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b") + QChar(0x2029);
    // Joined from QChar pieces, so the NUL is an ordinary character in the middle of the text and
    // what follows it must survive.
    QTest::newRow("NUL and other controls") << QStringLiteral("a") + QChar(0) + QChar(1) + QChar(0x1f) + QStringLiteral("\tb");
    QTest::newRow("closing script tag") << QStringLiteral("</script><script>x()</script>");
    QTest::newRow("non-Latin") << QStringLiteral("非农就业人数 ↑ 😀");
}

void TestScriptLiteral::pageReceivesTheTextUnchanged()
{
    QFETCH(QString, text);
    QWebPage page;
    page.mainFrame()->setHtml(QStringLiteral("<html><body></body></html>"));
    // quoted() adds the delimiters itself, so the same text has to survive inside either kind.
    for (const auto quote : {ScriptLiteral::Quote::Single, ScriptLiteral::Quote::Double}) {
        const QVariant received = page.mainFrame()->evaluateJavaScript(
            QStringLiteral("(function(){ return ") + ScriptLiteral::quoted(text, quote) + QStringLiteral("; })()"));
        QCOMPARE(received.toString(), text);
    }
}

void TestScriptLiteral::escapesAreWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("body");
    QTest::newRow("quotes") << QStringLiteral("'\"") << QStringLiteral("\\'\\\"");
    QTest::newRow("backslash") << QStringLiteral("\\") << QStringLiteral("\\\\");
    QTest::newRow("CR LF tab") << QStringLiteral("\r\n\t") << QStringLiteral("\\r\\n\\t");
    // Four fixed digits keep the escape apart from what follows; a short \0 before a 1 would be
    // read as the octal escape \01.
    QTest::newRow("NUL") << QString(QChar(0)) << QStringLiteral("\\u0000");
    QTest::newRow("U+2028 U+2029") << QString(QChar(0x2028)) + QChar(0x2029) << QStringLiteral("\\u2028\\u2029");
    QTest::newRow("space stays") << QStringLiteral(" ") << QStringLiteral(" ");
}

void TestScriptLiteral::escapesAreWritten()
{
    QFETCH(QString, text);
    QFETCH(QString, body);
    QCOMPARE(ScriptLiteral::body(text), body);
    // body() escapes both kinds of quote, so its result fits between either delimiter.
    QCOMPARE(ScriptLiteral::quoted(text, ScriptLiteral::Quote::Double), QLatin1Char('"') + body + QLatin1Char('"'));
}

// The form for one kind of quote: the page still gets the text, and the other quote is written as
// it stands (what the popup news line's readers rely on).
void TestScriptLiteral::oneQuoteFormKeepsTheOther_data()
{
    // Called directly, the other slot fills this test's own table, so a row added there is checked
    // here too.
    pageReceivesTheTextUnchanged_data();
}

void TestScriptLiteral::oneQuoteFormKeepsTheOther()
{
    QFETCH(QString, text);
    const QString single = ScriptLiteral::bodyFor(text, ScriptLiteral::Quote::Single);
    const QString doubled = ScriptLiteral::bodyFor(text, ScriptLiteral::Quote::Double);
    QCOMPARE(evaluate(QLatin1Char('\'') + single + QLatin1Char('\'')), text);
    QCOMPARE(evaluate(QLatin1Char('"') + doubled + QLatin1Char('"')), text);
    QCOMPARE(single.count(QLatin1Char('"')), text.count(QLatin1Char('"')));
    QCOMPARE(doubled.count(QLatin1Char('\'')), text.count(QLatin1Char('\'')));
}

// A body written by someone else is read as the page's engine reads it; one that could end the
// literal early is refused.
void TestScriptLiteral::bodyIsReadAsThePageReadsIt_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("wellFormed");
    // Bare double quotes are accepted because the body is judged as the inside of a single-quoted
    // literal, which is also how the test evaluates it.
    QTest::newRow("plain JSON") << QStringLiteral("[{\"a\":\"b\"}]") << true;
    QTest::newRow("escaped quotes and backslash") << QStringLiteral("it\\'s \\\" C:\\\\dir") << true;
    QTest::newRow("letter escapes") << QStringLiteral("\\b\\f\\n\\r\\t\\v") << true;
    QTest::newRow("hex and unicode escapes") << QStringLiteral("\\x41\\u00e9\\u2028\\uD83D\\uDE00") << true;
    // An octal escape takes up to three digits while its value stays within \377: \101 is "A", \08
    // is NUL and then "8", \400 is \40 (a space) and then "0", \7a is character 7 and then "a".
    QTest::newRow("octal escapes") << QStringLiteral("\\0\\101\\08\\377\\400\\7a") << true;
    // A backslash before a character with no escape meaning is dropped, so \a gives "a" and \/
    // gives "/".
    QTest::newRow("other escaped characters") << QStringLiteral("\\a\\8\\9\\/\\") + QChar(0x4e2d) << true;
    QTest::newRow("raw controls and non-Latin") << QStringLiteral("a\tb") + QChar(1) + QStringLiteral("油价 😀") << true;
    QTest::newRow("bare apostrophe") << QStringLiteral("x');alert(1);//") << false;
    QTest::newRow("trailing backslash") << QStringLiteral("abc\\") << false;
    QTest::newRow("short \\u") << QStringLiteral("\\u20") << false;
    QTest::newRow("\\u with a non-hex digit") << QStringLiteral("\\u20g0") << false;
    QTest::newRow("short \\x") << QStringLiteral("\\x4") << false;
    // JavaScript itself would accept this and drop both characters; readBody() refuses it all the
    // same.
    QTest::newRow("line continuation") << QStringLiteral("a\\\nb") << false;
    QTest::newRow("continuation by U+2028") << QStringLiteral("a\\") + QChar(0x2028) << false;
}

void TestScriptLiteral::bodyIsReadAsThePageReadsIt()
{
    QFETCH(QString, body);
    QFETCH(bool, wellFormed);
    // A marker value, so that a refused body can be shown to leave the output argument alone.
    QString text = QStringLiteral("untouched");
    QCOMPARE(ScriptLiteral::readBody(body, &text), wellFormed);
    if (!wellFormed) {
        QCOMPARE(text, QStringLiteral("untouched"));
        return;
    }
    // The expected text comes from the engine, not from the table, so rows only say whether a body
    // is accepted.
    QCOMPARE(text, evaluate(QLatin1Char('\'') + body + QLatin1Char('\'')));
    // Written again with the helper, the page gets the same characters.
    QCOMPARE(evaluate(ScriptLiteral::quoted(text)), text);
}

QTEST_MAIN(TestScriptLiteral)
#include "tst_scriptliteral.moc"
