// The decisions of a language switch (box rows, the move of the house sources, the address
// suffix, what is reloaded) and the exchange of the translators.
#include "Globals.h"
#include "LanguageSwitch.h"
#include "LanguageTranslators.h"

#include <QCoreApplication>
#include <QtTest>

using LanguageSwitch::Reload;
// Checks the choices a language switch makes, mostly by table. Each of the first four tests is a
// pair: the _data slot fills named columns, and the slot of the same base name runs once per row
// and fetches the values by those names. The last test has no table, because it works on the one
// shared translator object and each of its steps starts from the language the step before
// installed. Declaring Reload as a metatype lets the enum itself be a column of the reload table.
Q_DECLARE_METATYPE(Reload)

class TestLanguageSwitch : public QObject
{
    Q_OBJECT

private slots:
    void boxRows_data();
    void boxRows();
    void houseSourcesMove_data();
    void houseSourcesMove();
    void addressSuffix_data();
    void addressSuffix();
    void reloadChoice_data();
    void reloadChoice();
    void translatorsAreReplaced();
};

void TestLanguageSwitch::boxRows_data()
{
    QTest::addColumn<int>("boxRow");
    QTest::addColumn<int>("language");
    // An index of -1 is what a combo box reports without a selection; it has to come back as "no
    // language", also -1.
    QTest::newRow("before the first row") << -1 << -1;
    QTest::newRow("simplified Chinese") << 0 << 0;
    QTest::newRow("English") << 1 << 1;
    QTest::newRow("traditional Chinese") << 2 << 2;
    // Rows 3 and 4 are crossed: row 3 is language 4 and row 4 is language 3. A lookup that simply
    // returned the row would pass the other valid rows here and fail on these two.
    QTest::newRow("Français is language 4") << 3 << 4;
    QTest::newRow("Русский is language 3") << 4 << 3;
    QTest::newRow("Español") << 5 << 5;
    QTest::newRow("Indonesia, the last row") << 12 << 12;
    QTest::newRow("after the last row") << 13 << -1;
}

void TestLanguageSwitch::boxRows()
{
    QFETCH(int, boxRow);
    QFETCH(int, language);
    QCOMPARE(LanguageSwitch::languageOfBoxRow(boxRow), language);
    // The way back is checked only for real languages: rows -1 and 13 both give -1, so -1 has no
    // single row to return to.
    if (language >= 0)
        QCOMPARE(LanguageSwitch::boxRowOfLanguage(language), boxRow);
}

void TestLanguageSwitch::houseSourcesMove_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("expected");
    // Both old pairs go and a single new one is appended behind what stays: five names become
    // expert_a, Talvero_en, xinwenyupinglun_en.
    QTest::newRow("simplified Chinese and Japanese to English")
        << QStringList{"Talvero_cn", "xinwenyupinglun", "expert_a", "Talvero_jp", "xinwenyupinglun_jp"} << 1
        << QStringList{"expert_a", "Talvero_en", "xinwenyupinglun_en"};
    // Languages 0 and 2 share one pair of keys, and the Chinese comment key carries no suffix, so
    // this move changes nothing.
    QTest::newRow("simplified to traditional Chinese")
        << QStringList{"expert_a", "Talvero_cn", "xinwenyupinglun"} << 2
        << QStringList{"expert_a", "Talvero_cn", "xinwenyupinglun"};
    QTest::newRow("nothing subscribed") << QStringList{} << 4 << QStringList{};
    // A list without a house source gains none: the switch moves a subscription, it does not
    // create one.
    QTest::newRow("no house source") << QStringList{"expert_a", "expert_b"} << 4
                                     << QStringList{"expert_a", "expert_b"};
    // The comment key that is already right keeps its place at the front; only Talvero_en is
    // appended.
    QTest::newRow("new language's comment key present, never twice")
        << QStringList{"xinwenyupinglun_en", "Talvero_cn"} << 1
        << QStringList{"xinwenyupinglun_en", "Talvero_en"};
    // One old key is enough to bring in the whole new pair, here behind expert_b.
    QTest::newRow("house key without its comment key dropped")
        << QStringList{"Talvero_ru", "expert_b"} << 4 << QStringList{"expert_b", "Talvero_fr", "xinwenyupinglun_fr"};
    QTest::newRow("same language again") << QStringList{"Talvero_fr", "xinwenyupinglun_fr"} << 4
                                         << QStringList{"Talvero_fr", "xinwenyupinglun_fr"};
}

void TestLanguageSwitch::houseSourcesMove()
{
    QFETCH(QStringList, names);
    QFETCH(int, language);
    QFETCH(QStringList, expected);
    LanguageSwitch::Subscriptions current;
    current.names = names;
    // Each source's value is its own key, so the last loop can tell whether a moved entry was
    // written for its new key.
    for (const QString &name : names)
        current.sources.insert(name, name);
    // The bare key is in the sources but not in the names; it has to survive each move, even with
    // nothing subscribed.
    current.sources.insert(QStringLiteral("Talvero"), QStringLiteral("Talvero"));

    const LanguageSwitch::Subscriptions moved = LanguageSwitch::moveHouseSources(current, language);
    QCOMPARE(moved.names, expected);
    // The names are compared in order above, the keys sorted on both sides, so the order in which
    // the container lists them does not matter.
    QStringList keys = moved.sources.keys();
    QStringList expectedKeys = expected;
    expectedKeys << QStringLiteral("Talvero");
    keys.sort();
    expectedKeys.sort();
    QCOMPARE(keys, expectedKeys);
    // A renamed entry must carry the new name as its value too: Talvero_en holds "Talvero_en", not
    // the "Talvero_cn" it replaced.
    for (const QString &key : keys)
        QCOMPARE(moved.sources.value(key).toString(), key);
}

void TestLanguageSwitch::addressSuffix_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("question mark") << "http://h:1/hangqing?l=zh-cn" << "http://h:1/hangqing?l=fr-fr";
    // The separator of the address stays: the new suffix is passed as "?l=fr-fr", yet "&l=zh-cn"
    // becomes "&l=fr-fr" and id=3 is kept.
    QTest::newRow("ampersand") << "http://h:1/Industry/list?id=3&l=zh-cn" << "http://h:1/Industry/list?id=3&l=fr-fr";
    QTest::newRow("last row") << "http://h:1/aboutus?l=id-id" << "http://h:1/aboutus?l=fr-fr";
    QTest::newRow("no suffix") << "http://h:1/aboutus" << "http://h:1/aboutus";
    // The ending has the right shape but names no known language, so the address stays as it is.
    QTest::newRow("no language of ours") << "http://h:1/x?l=xx-yy" << "http://h:1/x?l=xx-yy";
    // Five characters cannot hold an eight-character suffix such as "?l=fr-fr"; the text comes
    // back unchanged.
    QTest::newRow("shorter than a suffix") << "?l=en" << "?l=en";
}

void TestLanguageSwitch::addressSuffix()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(LanguageSwitch::withLanguageSuffix(url, QStringLiteral("?l=fr-fr")), expected);
}

void TestLanguageSwitch::reloadChoice_data()
{
    const QString base = QStringLiteral("http://127.0.0.1:8080");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("url");
    QTest::addColumn<Reload>("expected");
    QTest::newRow("no section opened yet") << QString() << QString() << Reload::LivePage;
    QTest::newRow("live feed") << "webView_kuaixunzhibo" << base + "/Expresslive?l=fr-fr" << Reload::LivePage;
    QTest::newRow("market quotes") << "webView_oth" << base + "/hangqing?l=fr-fr" << Reload::QuotesAndOtherPage;
    QTest::newRow("other page") << "webView_oth" << base + "/aboutus?l=fr-fr" << Reload::OtherPage;
    // Same view as the two rows above, but another answer: within webView_oth the path of the
    // address decides.
    QTest::newRow("industry page") << "webView_oth" << base + "/Industry/list?l=fr-fr" << Reload::LivePage;
    QTest::newRow("index page") << "webView_oth" << base + "/Index/meiri?l=fr-fr" << Reload::LivePage;
    // The address is the live feed's, yet the calendar is expected: for this view its name
    // decides.
    QTest::newRow("calendar") << "webView_caijingrili" << base + "/Expresslive?l=fr-fr" << Reload::Calendar;
}

void TestLanguageSwitch::reloadChoice()
{
    QFETCH(QString, view);
    QFETCH(QString, url);
    QFETCH(Reload, expected);
    // The base address and suffix must match those the table builds its addresses with.
    QCOMPARE(LanguageSwitch::reloadChoice(view, url, QStringLiteral("http://127.0.0.1:8080"), QStringLiteral("?l=fr-fr")),
             expected);
}

void TestLanguageSwitch::translatorsAreReplaced()
{
    QCoreApplication &app = *QCoreApplication::instance();
    LanguageTranslators &translators = LanguageTranslators::shared();
    // The lookup runs anew at each call; a text fetched once would keep the language of that
    // moment.
    auto login = [] { return QCoreApplication::translate("MainWindow", "登录"); };

    QVERIFY(translators.install(app, QStringLiteral("0")));
    QVERIFY(translators.qtChineseInstalled());
    QCOMPARE(login(), QStringLiteral("登录"));

    QVERIFY(translators.install(app, QStringLiteral("4")));
    QCOMPARE(translators.programCatalogue(), QStringLiteral(":/Talvero_fr_fr.qm"));
    QCOMPARE(login(), QStringLiteral("Connexion"));
    QVERIFY(!translators.qtChineseInstalled());

    QVERIFY(translators.install(app, QStringLiteral("1")));
    QCOMPARE(login(), QStringLiteral("Login"));
    // Back to Chinese: no text of the previous language is left over.
    QVERIFY(translators.install(app, QStringLiteral("0")));
    // Qt asks the translator installed last first, so an older one left behind shows only where
    // the newer ones have no entry. The source texts are Chinese, and translate() returns the
    // source when nothing matches, so leftovers would appear here.
    QCOMPARE(login(), QStringLiteral("登录"));
    QCOMPARE(QCoreApplication::translate("MainWindow", "岚析坊"), QStringLiteral("岚析坊"));
    QVERIFY(translators.qtChineseInstalled());
}

// The generated main creates the application object before the slots run; the translator test
// dereferences it without a check.
QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
