/*
 * Checks the table of nine news categories and the bit mask built on it: bits and page ids stay
 * distinct, pushed types and UI keys lead to the same entries, and hexadecimal mask text is
 * judged, read and written as expected. The data-driven tests take their rows from the matching
 * _data slot, which Qt Test runs first. Tests share no state beyond the table that NewsCategories
 * hands out.
 */
#include "NewsCategories.h"

#include <QtTest>

class TestNewsCategories : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void lookUps_data();
    void lookUps();
    void maskText_data();
    void maskText();
    void changingOneCategory();
};

void TestNewsCategories::table()
{
    const QVector<NewsCategory> &all = NewsCategories::all();
    QCOMPARE(all.size(), 9);
    QCOMPARE(NewsCategories::defaultOrder(),
             QStringLiteral("lanxifang_jingjixinhao_hongguanjingji_waihui_guijingshu_shiyou_tong_zhaiquan_quanqiugushi"));
    // Each category has a bit of its own within bits 0..8, and a page id of its own.
    quint64 bits = 0;
    QSet<int> pages;
    for (const NewsCategory &category : all) {
        // A bit gathered earlier makes the AND non-zero, so two categories with a common bit fail
        // here, before the OR could merge them.
        QVERIFY(!(bits & category.bitValue()));
        bits |= category.bitValue();
        pages.insert(category.pageId);
    }
    QCOMPARE(bits, quint64(0x1ff));
    // A set drops duplicates, so nine ids left from nine categories means that no page id occurs
    // twice.
    QCOMPARE(pages.size(), 9);
    QVERIFY(!pages.contains(NewsCategories::newsFeedPage));
    QVERIFY(!pages.contains(NewsCategories::allCategoriesPage));
    QCOMPARE(NewsCategories::byUiKey(QStringLiteral("tong"))->text(), QStringLiteral("农产品"));
}

void TestNewsCategories::lookUps_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("key");     // empty: names no category
    QTest::addColumn<int>("bitValue");
    QTest::addColumn<int>("pageId");
    // Rows follow the order of defaultOrder(), which neither bits nor page ids follow: the first
    // key has 0x20 and page 101, the second 0x10 and page 2.
    QTest::newRow("Talvero") << "Talvero" << "lanxifang" << 0x20 << 101;
    QTest::newRow("ES") << "ES" << "jingjixinhao" << 0x10 << 2;
    QTest::newRow("ME") << "ME" << "hongguanjingji" << 0x40 << 102;
    QTest::newRow("Forex") << "Forex" << "waihui" << 0x08 << 105;
    QTest::newRow("Metal") << "Metal" << "guijingshu" << 0x04 << 106;
    QTest::newRow("Energy") << "Energy" << "shiyou" << 0x02 << 107;
    QTest::newRow("Agriculture") << "Agriculture" << "tong" << 0x01 << 108;
    QTest::newRow("Bond") << "Bond" << "zhaiquan" << 0x80 << 103;
    QTest::newRow("Stock") << "Stock" << "quanqiugushi" << 0x100 << 104;
    // From here on nothing may be found: a pushed type must match exactly, case and blanks
    // included. The zeros are not compared, because lookUps() returns before it reaches them.
    QTest::newRow("other case") << "es" << "" << 0 << 0;
    QTest::newRow("blanks") << " ES" << "" << 0 << 0;
    QTest::newRow("empty") << "" << "" << 0 << 0;
    QTest::newRow("UI key is not a type") << "waihui" << "" << 0 << 0;
}

void TestNewsCategories::lookUps()
{
    QFETCH(QString, type);
    QFETCH(QString, key);
    QFETCH(int, bitValue);
    QFETCH(int, pageId);
    const NewsCategory *category = NewsCategories::byPushedType(type);
    if (key.isEmpty()) {
        QVERIFY(!category);
        return;
    }
    QVERIFY(category);
    QCOMPARE(QString::fromLatin1(category->uiKey), key);
    QCOMPARE(category->bitValue(), quint64(bitValue));
    QCOMPARE(category->pageId, pageId);
    // Pointers are compared, so both look-ups must return the same table entry, not merely an
    // equal one.
    QCOMPARE(NewsCategories::byUiKey(key), category);
    // UI keys are case-sensitive too; the keys in the rows are lower case, so toUpper() really
    // changes them.
    QVERIFY(!NewsCategories::byUiKey(key.toUpper()));
}

void TestNewsCategories::maskText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("categories"); // UI keys the mask has
    const QStringList allKeys = NewsCategories::defaultOrder().split(QLatin1Char('_'));
    // Sets 24 bits although nine are in use; the surplus bits add no category.
    QTest::newRow("default") << "0xffffff" << true << allKeys;
    QTest::newRow("1ff") << "1ff" << true << allKeys;
    QTest::newRow("20") << "20" << true << QStringList{"lanxifang"};
    // Digits are hexadecimal even without a prefix: 0x110 is 0x100 (quanqiugushi) plus 0x10
    // (jingjixinhao). The list must be in table order, since maskText() gathers it that way and
    // QStringList comparison is ordered.
    QTest::newRow("110") << "110" << true << QStringList{"jingjixinhao", "quanqiugushi"};
    QTest::newRow("upper-case prefix and digits") << "0X3" << true << QStringList{"shiyou", "tong"};
    QTest::newRow("64 bits") << "ffffffffffffffff" << true << allKeys;
    // Valid text that selects nothing, unlike the rows below, which select nothing because they
    // are invalid.
    QTest::newRow("zero") << "0" << true << QStringList{};
    QTest::newRow("empty") << "" << false << QStringList{};
    QTest::newRow("prefix alone") << "0x" << false << QStringList{};
    QTest::newRow("not hexadecimal") << "0xg1" << false << QStringList{};
    QTest::newRow("blank") << " ff" << false << QStringList{};
    QTest::newRow("sign") << "-1" << false << QStringList{};
    // Wider than 64 bits: the low bits still count.
    QTest::newRow("65 bits") << "1ffffffffffffffff" << true << allKeys;
    // Twenty digits; the lowest sixteen hold 0x110, so the result equals that of the "110" row.
    QTest::newRow("80 bits") << "0xffff0000000000000110" << true
                                                       << QStringList{"jingjixinhao", "quanqiugushi"};
    QTest::newRow("33 bits") << "0x100000003" << true << QStringList{"shiyou", "tong"};
}

void TestNewsCategories::maskText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QStringList, categories);
    QCOMPARE(NewsCategories::isMaskText(text), valid);
    // Gathered for invalid texts as well, where maskTextHas() must deny every category. Only
    // isMaskText() tells such a text from a mask with nothing chosen.
    QStringList has;
    for (const NewsCategory &category : NewsCategories::all())
        if (NewsCategories::maskTextHas(text, category))
            has << QLatin1String(category.uiKey);
    QCOMPARE(has, categories);
    if (!valid)
        QCOMPARE(NewsCategories::maskFromText(text), quint64(0));
}

void TestNewsCategories::changingOneCategory()
{
    const NewsCategory &bond = *NewsCategories::byUiKey(QStringLiteral("zhaiquan"));
    const quint64 cleared = NewsCategories::withCategory(NewsCategories::maskFromText(QStringLiteral("ffffff")), bond, false);
    // 0xffffff without the 0x80 of zhaiquan is 0xffff7f; the text is lower case and has no prefix.
    QCOMPARE(NewsCategories::maskToText(cleared), QStringLiteral("ffff7f"));
    QCOMPARE(NewsCategories::maskToText(NewsCategories::withCategory(cleared, bond, true)), QStringLiteral("ffffff"));
    QCOMPARE(NewsCategories::maskToText(0), QStringLiteral("0"));
    // Bits above the nine categories keep their values.
    QCOMPARE(NewsCategories::withCategory(quint64(1) << 40, bond, true), (quint64(1) << 40) | 0x80);
}

QTEST_GUILESS_MAIN(TestNewsCategories)
#include "tst_newscategories.moc"
