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
};

void TestScriptLiteral::pageReceivesTheTextUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("Gold rises 1.2%");
    QTest::newRow("empty") << QString();
    QTest::newRow("apostrophe closing a call") << QStringLiteral("');alert(1);('");
    QTest::newRow("double quote closing a call") << QStringLiteral("\");alert(1);(\"");
    QTest::newRow("backslash at the end") << QStringLiteral("C:\\path\\");
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb\rc\nd");
    QTest::newRow("line and paragraph separators") << QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b") + QChar(0x2029);
    QTest::newRow("NUL and other controls") << QStringLiteral("a") + QChar(0) + QChar(1) + QChar(0x1f) + QStringLiteral("\tb");
    QTest::newRow("closing script tag") << QStringLiteral("</script><script>x()</script>");
    QTest::newRow("non-Latin") << QStringLiteral("非农就业人数 ↑ 😀");
}

void TestScriptLiteral::pageReceivesTheTextUnchanged()
{
    QFETCH(QString, text);
    QWebPage page;
    page.mainFrame()->setHtml(QStringLiteral("<html><body></body></html>"));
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
    QTest::newRow("NUL") << QString(QChar(0)) << QStringLiteral("\\u0000");
    QTest::newRow("U+2028 U+2029") << QString(QChar(0x2028)) + QChar(0x2029) << QStringLiteral("\\u2028\\u2029");
    QTest::newRow("space stays") << QStringLiteral(" ") << QStringLiteral(" ");
}

void TestScriptLiteral::escapesAreWritten()
{
    QFETCH(QString, text);
    QFETCH(QString, body);
    QCOMPARE(ScriptLiteral::body(text), body);
    QCOMPARE(ScriptLiteral::quoted(text, ScriptLiteral::Quote::Double), QLatin1Char('"') + body + QLatin1Char('"'));
}

QTEST_MAIN(TestScriptLiteral)
#include "tst_scriptliteral.moc"
