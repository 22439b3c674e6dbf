// The login window's pure rules: field rules, dialling-code lists, per-language sizes and the
// title hit test.
#include "CountryCodes.h"
#include "Languages.h"
#include "LoginLayout.h"
#include "LoginRules.h"
#include "WindowHitTest.h"

#include <QFile>
#include <QWidget>
#include <QtTest>

// Calls the login rules directly, with no server and no window shown, so a failure points at a
// rule and not at the form around it. Qt Test runs each slot once per row of the `_data` slot of
// the same name; a row holds the input and the result expected, and the slot fetches both by
// column name and compares. The list of dialling codes is tried twice: as shipped in the
// resources, and as small hand-written JSON for the cases the shipped list does not have. The
// slots share no state, so a row can be added or run alone.
class TestLoginRules : public QObject
{
    Q_OBJECT

private slots:
    void fieldRules_data();
    void fieldRules();
    void embeddedList_data();
    void embeddedList();
    void listFallbacks_data();
    void listFallbacks();
    void sizes_data();
    void sizes();
    void captionHit();
};

namespace {
// Names the LoginRules function a row of fieldRules_data is meant for; a new value needs its case
// in fieldRules too.
enum Rule { UserName, Password, Email, Phone };
}
// addColumn<Rule> and QFETCH carry the value through Qt's metatype system, which must know the
// type. The macro has to stand at global scope, hence outside the namespace above.
Q_DECLARE_METATYPE(Rule)

void TestLoginRules::fieldRules_data()
{
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // User names run from 4 to 19 characters: the rows sit on both sides of each limit.
    QTest::newRow("user name of 3") << UserName << "abc" << false;
    QTest::newRow("user name of 4") << UserName << "abcd" << true;
    QTest::newRow("user name of 19") << UserName << QString(19, 'a') << true;
    QTest::newRow("user name of 20") << UserName << QString(20, 'a') << false;
    QTest::newRow("user name in CJK") << UserName << QString::fromUtf8("张三李四") << true;
    // Four characters long, so the length is fine and only U+9FA6, one past the last accepted CJK
    // character, can refuse it.
    QTest::newRow("user name past U+9FA5") << UserName << QString::fromUtf8("abc") + QChar(0x9FA6) << false;
    QTest::newRow("user name with a blank") << UserName << "ab cd" << false;
    QTest::newRow("user name with a full-width digit") << UserName << QString::fromUtf8("abc１") << false;
    // Passwords run from 6 to 19 characters, again with a row on each side of both limits.
    QTest::newRow("password of 5") << Password << "abc12" << false;
    QTest::newRow("password of 6") << Password << "abc123" << true;
    QTest::newRow("password of 19") << Password << QString(19, '7') << true;
    QTest::newRow("password of 20") << Password << QString(20, '7') << false;
    // Seven characters long, so it is the sign that is refused, not the length.
    QTest::newRow("password with !") << Password << "abc123!" << false;
    QTest::newRow("password empty") << Password << "" << false;
    QTest::newRow("e-mail plain") << Email << "ann@example.com" << true;
    QTest::newRow("e-mail with - _ .") << Email << "a-b_c.d@x-y.cn" << true;
    QTest::newRow("e-mail with a second @") << Email << "a@b@c.cn" << true;
    QTest::newRow("e-mail without . after @") << Email << "ann@example" << false;
    QTest::newRow("e-mail . only before @") << Email << "a.b@cn" << false;
    QTest::newRow("e-mail starting with @") << Email << "@example.com" << false;
    QTest::newRow("e-mail . right before @") << Email << "ann.@example.com" << false;
    QTest::newRow("e-mail . right after @") << Email << "ann@.example.com" << false;
    QTest::newRow("e-mail ending in .") << Email << "ann@example.com." << false;
    QTest::newRow("e-mail ending in @") << Email << "ann.x@" << false;
    QTest::newRow("e-mail without @") << Email << "ann.example.com" << false;
    QTest::newRow("e-mail with +") << Email << "a+b@example.com" << false;
    QTest::newRow("e-mail of 3 characters") << Email << "a@." << false;
    QTest::newRow("phone of 3") << Phone << "138" << false;
    QTest::newRow("phone of 4") << Phone << "1380" << true;
    QTest::newRow("phone of letters is the server's to judge") << Phone << "abcd" << true;
}

void TestLoginRules::fieldRules()
{
    QFETCH(Rule, rule);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    switch (rule) {
    case UserName: QCOMPARE(LoginRules::isValidUserName(text), valid); break;
    case Password: QCOMPARE(LoginRules::isValidPassword(text), valid); break;
    case Email: QCOMPARE(LoginRules::isValidEmail(text), valid); break;
    case Phone: QCOMPARE(LoginRules::isValidPhone(text), valid); break;
    }
}

// The list in the window's resources, as the window reads it.
static QByteArray embeddedListBytes()
{
    // Registers the resource collection by name before the first read; one linked in from a static
    // library may otherwise be left out and the open below fail. The macro cannot be used inside a
    // namespace, so this function stands outside the anonymous one.
    Q_INIT_RESOURCE(login_page);
    QFile file(QStringLiteral(":/phonesrc.txt"));
    // A resource that cannot be read gives empty bytes, which embeddedList then refuses at its
    // first check.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TestLoginRules::embeddedList_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("firstItem");
    QTest::addColumn<QString>("secondItemStart");
    // Each language opens on its own country's code.
    const char *ownCodes[] = {"+86", "+1", "+852", "+7", "+33", "+34", "+81", "+82", "+39", "+49", "+55", "+60", "+62"};
    // The language index is also the position in ownCodes, so both must keep one order: index 3
    // expects a box opening on "+7". Only index 0 names its second item; the empty string of the
    // others means "not checked".
    for (int i = 0; i <= 12; ++i) {
        QTest::addRow("index %d", i) << QString::number(i) << ownCodes[i]
                                     << (i == 0 ? QString::fromUtf8("中国  +86") : QString());
    }
    // An index without a list of its own gets the list of index 1, opened on "+1".
    QTest::newRow("not a number") << "abc" << "+1" << QString::fromUtf8("United States  +1");
    QTest::newRow("no such list") << "13" << "+1" << QString::fromUtf8("United States  +1");
    QTest::newRow("empty index") << "" << "+1" << QString::fromUtf8("United States  +1");
}

void TestLoginRules::embeddedList()
{
    QFETCH(QString, index);
    QFETCH(QString, firstItem);
    QFETCH(QString, secondItemStart);
    const QByteArray bytes = embeddedListBytes();
    // The three bytes are the UTF-8 byte order mark: the list is read from a text that really
    // began with one.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes);
    const CountryCodeList list = CountryCodes::forLanguage(text, index);
    QCOMPARE(list.names.size(), 235);
    QCOMPARE(list.codes.size(), 235);
    QStringList distinct = list.names;
    // removeDuplicates returns how many names it took out, so 0 means that no country is listed
    // twice.
    QCOMPARE(distinct.removeDuplicates(), 0);
    for (const QString &code : list.codes)
        QVERIFY2(QRegularExpression(QStringLiteral("^\\+[0-9]{1,4}$")).match(code).hasMatch(), qPrintable(code));
    // An index that is not known gives a negative row; the opening code is then left empty and the
    // list's first code opens the box.
    const int row = Languages::exactRow(index);
    const QStringList items = list.boxItems(row >= 0 ? QLatin1String(Languages::at(row).diallingCode) : QString());
    // One more than the countries: item 0 is the opening code alone, the pairs of name and code
    // follow from item 1.
    QCOMPARE(items.size(), 236);
    QCOMPARE(items.at(0), firstItem);
    if (!secondItemStart.isEmpty())
        QCOMPARE(items.at(1), secondItemStart);
}

void TestLoginRules::listFallbacks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("openingCode");
    QTest::addColumn<QStringList>("items");
    // Keys are language indexes; the first object of each array holds names and codes as two
    // arrays paired by position. List 1 is the one fallen back to, 5 has no object at all, and 6
    // has one whose arrays are empty.
    const QString two = QStringLiteral(R"({"0":[{"countryName":["A"],"countryCode":["+7"]}],)"
                                       R"("1":[{"countryName":["B","C"],"countryCode":["+1","+44"]}],)"
                                       R"("5":[],"6":[{"countryName":[],"countryCode":[]}]})");
    QTest::newRow("own list") << two << "0" << QString() << QStringList{"+7", "A  +7"};
    QTest::newRow("list without an entry") << two << "5" << QString() << QStringList{"+1", "B  +1", "C  +44"};
    QTest::newRow("entry with empty arrays") << two << "6" << QString() << QStringList{"+1", "B  +1", "C  +44"};
    // The index is matched as text: read as a number, " 0" would find list 0 and give "A  +7".
    QTest::newRow("index with a blank") << two << " 0" << QString() << QStringList{"+1", "B  +1", "C  +44"};
    // List 0 is empty and there is no list 1 to fall back to, so the box gets no items, not even
    // an opening code.
    QTest::newRow("no fallback list either") << R"({"0":[]})" << "0" << QString() << QStringList();
    QTest::newRow("not JSON") << "value=" << "1" << QString() << QStringList();
    // "C" has no code at its position and is left out.
    QTest::newRow("names longer than codes pair up to the shorter")
        << R"({"1":[{"countryName":["B","C"],"countryCode":["+1"]}]})" << "1" << QString() << QStringList{"+1", "B  +1"};
    // The opening code changes item 0 alone; the countries below keep their order. A code the list
    // lacks, as +49 in the next row, gives way to the list's first.
    QTest::newRow("opening code in the list") << two << "1" << "+44" << QStringList{"+44", "B  +1", "C  +44"};
    QTest::newRow("opening code not in the list") << two << "1" << "+49" << QStringList{"+1", "B  +1", "C  +44"};
}

void TestLoginRules::listFallbacks()
{
    QFETCH(QString, text);
    QFETCH(QString, index);
    QFETCH(QString, openingCode);
    QFETCH(QStringList, items);
    QCOMPARE(CountryCodes::forLanguage(text, index).boxItems(openingCode), items);
}

void TestLoginRules::sizes_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("labels");
    QTest::addColumn<QRect>("goEmail");
    QTest::addColumn<QRect>("again");
    QTest::addColumn<int>("againMin");
    // An invalid size, a null rectangle or a 0 stands for "no value for this language, keep what
    // the form has".
    QTest::newRow("Chinese") << "0" << QSize(500, 400) << 120 << 120 << QRect(270, 100, 121, 31) << QRect() << 0;
    QTest::newRow("English") << "1" << QSize(500, 400) << 120 << 120 << QRect(40, 130, 170, 31) << QRect() << 0;
    // These are the sizes asked for, before the form's own limits apply: the 560 here ends as 550
    // on the screen.
    QTest::newRow("Russian") << "3" << QSize(560, 400) << 200 << 160 << QRect(40, 130, 330, 31) << QRect() << 200;
    QTest::newRow("French") << "4" << QSize(560, 400) << 200 << 160 << QRect() << QRect() << 0;
    QTest::newRow("Japanese: wider tabs") << "6" << QSize(500, 400) << 150 << 120 << QRect(270, 90, 121, 31)
                                          << QRect() << 0;
    QTest::newRow("Italian") << "8" << QSize(560, 400) << 200 << 160 << QRect() << QRect() << 200;
    // The one language here that gives the second button a whole rectangle instead of a minimum
    // width or nothing.
    QTest::newRow("German") << "9" << QSize(500, 400) << 120 << 120 << QRect(10, 130, 330, 31)
                            << QRect(170, 200, 200, 35) << 0;
    QTest::newRow("Portuguese") << "10" << QSize(560, 400) << 200 << 160 << QRect(40, 130, 330, 31) << QRect()
                                << 200;
    QTest::newRow("Malay keeps the form") << "11" << QSize() << 0 << 0 << QRect() << QRect() << 0;
    QTest::newRow("Indonesian keeps the form") << "12" << QSize() << 0 << 0 << QRect() << QRect() << 0;
    QTest::newRow("unset keeps the form") << "" << QSize() << 0 << 0 << QRect() << QRect() << 0;
}

void TestLoginRules::sizes()
{
    QFETCH(QString, index);
    QFETCH(QSize, window);
    QFETCH(int, tabs);
    QFETCH(int, labels);
    QFETCH(QRect, goEmail);
    QFETCH(QRect, again);
    QFETCH(int, againMin);
    const LoginLayoutSizes s = LoginLayout::sizesFor(index);
    QCOMPARE(s.window, window);
    QCOMPARE(s.tabMinWidth, tabs);
    QCOMPARE(s.fieldLabelMinWidth, labels);
    QCOMPARE(s.goEmailGeometry, goEmail);
    QCOMPARE(s.againGeometry, again);
    QCOMPARE(s.againMinWidth, againMin);
}

void TestLoginRules::captionHit()
{
    QWidget titleBar;
    QWidget titleLabel;
    QWidget other;
    using LoginLayout::captionHitTest;
    // The first argument is the widget that was hit, followed by the title bar and its label. They
    // are told apart by identity alone, so bare widgets that are never shown will do.
    QCOMPARE(captionHitTest(&titleBar, &titleBar, &titleLabel, false), HitArea::Caption);
    QCOMPARE(captionHitTest(&titleLabel, &titleBar, &titleLabel, false), HitArea::Caption);
    QCOMPARE(captionHitTest(&other, &titleBar, &titleLabel, false), HitArea::None);
    QCOMPARE(captionHitTest(nullptr, &titleBar, &titleLabel, false), HitArea::None);
    // The same hit as in the first check: the last argument alone turns it from Caption into None.
    QCOMPARE(captionHitTest(&titleBar, &titleBar, &titleLabel, true), HitArea::None);
}

// Creates the QApplication, without which captionHit could not construct its widgets.
QTEST_MAIN(TestLoginRules)
#include "tst_loginrules.moc"
