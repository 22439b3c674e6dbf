// The picture code: which answers match, which characters a code may hold, and its frame.
#include "CodeArea.h"

#include <QtTest>

#include <memory>

// The codes are predictable because each test hands CodeArea its own random source.
class TestCodeArea : public QObject
{
    Q_OBJECT

private slots:
    void checkCode_data();
    void checkCode();
    void codeCharacters_data();
    void codeCharacters();
    void framePixels();
};

// A random source that gives the values in turn, over and over.
static CodeArea::RandomSource sequence(const QVector<quint32> &values)
{
    // The position is shared, so copies of the returned function carry on from one another instead
    // of each starting at the first value.
    auto next = std::make_shared<int>(0);
    return [values, next]() { return values.at((*next)++ % values.size()); };
}

// Letter case is ignored, but length and characters must match.
void TestCodeArea::checkCode_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");
    // The code is aB3x: the characters at 10, 37, 3 and 33.
    QTest::newRow("as shown") << "aB3x" << true;
    QTest::newRow("all upper case") << "AB3X" << true;
    QTest::newRow("all lower case") << "ab3x" << true;
    QTest::newRow("too short") << "aB3" << false;
    QTest::newRow("too long") << "aB3xy" << false;
    QTest::newRow("other digit") << "aB4x" << false;
    // The literal is split because B is a hex digit and would be read as part of the \x81 escape.
    // The full-width a must not count as a plain one.
    QTest::newRow("full-width letter") << QString::fromUtf8("\xef\xbd\x81" "B3x") << false;
    QTest::newRow("empty") << "" << false;
}

void TestCodeArea::checkCode()
{
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    CodeArea area(nullptr, sequence({10, 37, 3, 33}));
    QCOMPARE(area.checkCode(answer), accepted);
    // A failed check keeps the code.
    QVERIFY(area.checkCode(QStringLiteral("aB3x")));
}

// A draw is taken modulo 60 into digits, lower case, then upper case. 60 gives 0, 61 gives 1, and
// 0xffffffff leaves 15, which is f.
void TestCodeArea::codeCharacters_data()
{
    QTest::addColumn<QVector<quint32>>("draws");
    QTest::addColumn<QString>("code");
    QTest::newRow("59 is X") << QVector<quint32>{59, 59, 59, 59} << "XXXX";
    QTest::newRow("Y and Z wrap to 0 and 1") << QVector<quint32>{60, 61, 120, 121} << "0101";
    QTest::newRow("largest draw") << QVector<quint32>{0xffffffffu, 0, 9, 36} << "f09A";
}

void TestCodeArea::codeCharacters()
{
    QFETCH(QVector<quint32>, draws);
    QFETCH(QString, code);
    CodeArea area(nullptr, sequence(draws));
    QVERIFY(area.checkCode(code));
    // A refresh draws new characters.
    area.refreshCode();
    // A code takes four draws and the source repeats after four, so the refreshed code is the same
    // again.
    QVERIFY(area.checkCode(code));
}

void TestCodeArea::framePixels()
{
    CodeArea area(nullptr, sequence({10, 37, 3, 33, 1, 4, 7, 2, 5, 6}));
    QCOMPARE(area.size(), QSize(60, 30));
    const QImage image = area.grab().toImage();
    QCOMPARE(image.size(), QSize(60, 30));
    for (int x = 0; x < 60; ++x) {
        QCOMPARE(image.pixelColor(x, 0), QColor(Qt::black));
        QCOMPARE(image.pixelColor(x, 29), QColor(Qt::black));
    }
    for (int y = 0; y < 30; ++y) {
        QCOMPARE(image.pixelColor(0, y), QColor(Qt::black));
        QCOMPARE(image.pixelColor(59, y), QColor(Qt::black));
    }
    // Inside: a white ground with dark glyphs on it.
    int white = 0;
    int ink = 0;
    for (int y = 1; y < 29; ++y) {
        for (int x = 1; x < 59; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == QColor(Qt::white))
                ++white;
            else if (c.lightness() < 160)
                ++ink;
        }
    }
    // More than half of the 1624 inner pixels must be white. Blurred glyph edges may count as
    // neither, so both limits are loose and do not depend on the font.
    QVERIFY2(white > 58 * 28 / 2, qPrintable(QString::number(white)));
    QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
}

QTEST_MAIN(TestCodeArea)
#include "tst_codearea.moc"
