/*
 * Checks how a stored category order becomes the items of the bar, the boxes of the overflow list
 * and the rows of the drop-down. The first slots feed the plain functions of CategoryOrder and
 * CategoryDrag; the others build a FilterBar fixture, which holds both widgets, run layout passes
 * or clicks on it and read back keys, positions and signals. The stored order and the captured log
 * messages are shared by the whole process, so init() empties both before each row. Orders are
 * written as nine keys joined by underscores, while expected lists in the tables are separated by
 * blanks.
 */
#include "CategoryDrag.h"
#include "CategoryOrder.h"
#include "FilterBarFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// The filter bar and its drop-down without a real drag: layout passes, the overflow list, the
// highlight, bad stored orders and the texts.
class TestFilterBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void orderValue_data();
    void orderValue();
    void hotSpot_data();
    void hotSpot();
    void dropOrder_data();
    void dropOrder();
    void layoutPass_data();
    void layoutPass();
    void highlight_data();
    void highlight();
    void badStoredOrder_data();
    void badStoredOrder();
    void repeatedPassesKeepEachWidgetOnce();
    void dropDownPanels();
    void translatedTexts_data();
    void translatedTexts();
};

namespace {

const QString order = FilterBar::defaultOrder();
// The default order with its last key moved to the front; the other eight keep their sequence.
const QString stockFirst = QStringLiteral("quanqiugushi_lanxifang_jingjixinhao_hongguanjingji_waihui_guijingshu_shiyou_tong_zhaiquan");

// Splitting an empty string would give a list with one empty entry, which never equals the empty
// list the widgets report, so that case is handled first.
QStringList split(const QString &keys)
{
    return keys.isEmpty() ? QStringList() : keys.split(QLatin1Char(' '));
}

// A Qt message handler is a plain function pointer and cannot capture anything, so the list it
// fills has to live outside the test. Messages that arrive while it is installed are kept here and
// not printed.
QStringList messages;
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages << message;
}

} // namespace

// Qt Test runs this before each data row as well as before each plain test, so an order stored by
// one row cannot reach the next.
void TestFilterBar::init()
{
    FilterBar::clearStore();
    messages.clear();
}

// One wrong part rejects the whole value: the valid keys around it are not kept, and the caller
// gets the complete default order with the flag set to false.
void TestFilterBar::orderValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("keys"); // blank-separated
    const QString defaultKeys = order.split(QLatin1Char('_')).join(QLatin1Char(' '));
    QTest::newRow("default") << order << true << defaultKeys;
    QTest::newRow("stock first") << stockFirst << true << stockFirst.split(QLatin1Char('_')).join(QLatin1Char(' '));
    QTest::newRow("unknown key") << QString(order).replace(QLatin1String("lanxifang"), QLatin1String("x")) << false << defaultKeys;
    // Still nine known keys, but shiyou comes twice and tong is missing, so neither counting the
    // parts nor looking up each one is enough to find it.
    QTest::newRow("a key twice") << QString(order).replace(QLatin1String("tong"), QLatin1String("shiyou")) << false << defaultKeys;
    // Leaves two underscores side by side. The split has to keep the empty part between them for
    // the value to be seen as wrong.
    QTest::newRow("empty part") << QString(order).replace(QLatin1String("jingjixinhao"), QString()) << false << defaultKeys;
    // section() takes parts 0 to 7, so the last key, quanqiugushi, is missing.
    QTest::newRow("eight parts") << order.section(QLatin1Char('_'), 0, 7) << false << defaultKeys;
    QTest::newRow("other case") << order.toUpper() << false << defaultKeys;
    QTest::newRow("empty") << QString() << false << defaultKeys;
}

void TestFilterBar::orderValue()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    QFETCH(QString, keys);
    // Starts as the opposite of the expected flag, so the comparison below fails if keysOf()
    // leaves it untouched.
    bool ok = !valid;
    QCOMPARE(CategoryOrder::keysOf(value, &ok), split(keys));
    QCOMPARE(ok, valid);
}

// The hot spot travels as two numbers with one blank between them. Any other count of parts gives
// 0,0, as if the item were held by its top-left corner.
void TestFilterBar::hotSpot_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::newRow("two numbers") << QByteArray("7 12") << QPoint(7, 12);
    QTest::newRow("one number") << QByteArray("7") << QPoint(0, 0);
    QTest::newRow("none") << QByteArray() << QPoint(0, 0);
    QTest::newRow("three numbers") << QByteArray("7 12 3") << QPoint(0, 0);
    // The second blank makes an empty third part, so this counts as three parts and not as 7 and
    // 12.
    QTest::newRow("two blanks") << QByteArray("7  12") << QPoint(0, 0);
    // With exactly two parts each is read by itself: the unreadable one becomes 0 and the other
    // keeps its value.
    QTest::newRow("not a number") << QByteArray("x 12") << QPoint(0, 12);
    QTest::newRow("negative") << QByteArray("-3 4") << QPoint(-3, 4);
    // Checks the writing side once, against the same text the first row reads, so that both
    // directions agree on the format.
    QCOMPARE(CategoryDrag::hotSpotData(QPoint(7, 12)), QByteArray("7 12"));
}

void TestFilterBar::hotSpot()
{
    QFETCH(QByteArray, data);
    QFETCH(QPoint, hotSpot);
    QCOMPARE(CategoryDrag::hotSpotFrom(data), hotSpot);
}

// The keys are positions along the bar or list, and the result holds indexes into them in their
// new order. In the first row -4 is at index 3, 0 at index 1 and the two 90s at 0 and 2, which
// gives 3, 1, 0, 2. The sort has to be stable, or items at equal positions would change places on
// a drop that did not concern them.
void TestFilterBar::dropOrder_data()
{
    QTest::addColumn<QVector<int>>("keys");
    QTest::addColumn<QVector<int>>("neverLaidOut"); // indexes
    QTest::addColumn<QVector<int>>("order");
    QTest::newRow("ascending, ties keep their order") << QVector<int>{90, 0, 90, -4} << QVector<int>{} << QVector<int>{3, 1, 0, 2};
    QTest::newRow("hidden at their last place") << QVector<int>{0, 250, 90, 320} << QVector<int>{} << QVector<int>{0, 2, 1, 3};
    // Indexes 0 and 3 have position 0 only because no layout placed them. Sorted by that value
    // they would jump to the front; the flag sends them behind 0 and 200 instead.
    QTest::newRow("never laid out go last, in order") << QVector<int>{0, 0, 200, 0} << QVector<int>{0, 3}
                                                       << QVector<int>{1, 2, 0, 3};
}

void TestFilterBar::dropOrder()
{
    QFETCH(QVector<int>, keys);
    QFETCH(QVector<int>, neverLaidOut);
    QFETCH(QVector<int>, order);
    // The table names the unplaced items by index; here that becomes one flag per place.
    QVector<CategoryDrag::Place> places;
    for (int i = 0; i < keys.size(); ++i)
        places.append({keys.at(i), neverLaidOut.contains(i)});
    QCOMPARE(CategoryDrag::dropOrder(places), order);
}

// Item widths 90, 0 (economic signals), 90, 70, 70, 70, 70, 70, 90 in the default order.
void TestFilterBar::layoutPass_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("hidden");   // emitted, in display order
    QTest::addColumn<QString>("overflow"); // boxes shown, by row
    QTest::addColumn<int>("overflowHeight");
    // The widths add up to exactly 620, so the last item ends at the edge and still counts as
    // fitting.
    QTest::newRow("620: all fit") << order << 620 << "" << "" << 0;
    // 90 + 0 + 90 + 70 + 70 = 320, so guijingshu stays and shiyou is the first to go. Four items
    // are hidden but quanqiugushi has no box in the overflow list, which leaves 3 boxes of 32 px,
    // 96 in all.
    QTest::newRow("320: guijingshu ends exactly at the edge") << order << 320
        << "shiyou tong zhaiquan quanqiugushi" << "shiyou tong zhaiquan" << 96;
    // guijingshu would end at 320, past the edge, so it joins the hidden ones: 4 boxes of 32 px
    // make 128.
    QTest::newRow("300") << order << 300 << "guijingshu shiyou tong zhaiquan quanqiugushi"
        << "guijingshu shiyou tong zhaiquan" << 128;
    // The first item needs 90 px, one more than there is, so it and all that follow are hidden,
    // even the one without width. Of the nine, quanqiugushi has no box and the box of jingjixinhao
    // stays hidden: 7 times 32 is 224.
    QTest::newRow("89: economic signals hidden too, no box for it") << order << 89 << order.split('_').join(' ')
        << "lanxifang hongguanjingji waihui guijingshu shiyou tong zhaiquan" << 224;
    QTest::newRow("stock first, 620") << stockFirst << 620 << "" << "" << 0;
    // The first four items take 90 + 90 + 0 + 90 = 270 px and waihui would end at 340. At 300 px
    // the cut falls in the same place, so the next row expects the same lists.
    QTest::newRow("stock first, 320") << stockFirst << 320 << "waihui guijingshu shiyou tong zhaiquan"
        << "waihui guijingshu shiyou tong zhaiquan" << 160;
    QTest::newRow("stock first, 300") << stockFirst << 300 << "waihui guijingshu shiyou tong zhaiquan"
        << "waihui guijingshu shiyou tong zhaiquan" << 160;
    QTest::newRow("stock first, 89") << stockFirst << 89 << stockFirst.split('_').join(' ')
        << "lanxifang hongguanjingji waihui guijingshu shiyou tong zhaiquan" << 224;
}

void TestFilterBar::layoutPass()
{
    QFETCH(QString, order);
    QFETCH(int, width);
    QFETCH(QString, hidden);
    QFETCH(QString, overflow);
    QFETCH(int, overflowHeight);

    FilterBar f(order);
    // Connected before the widgets are shown, because the layout pass that emits the signal runs
    // while showWithItemWidth() sets the width.
    QSignalSpy hiddenSpy(f.bar, &NewsFeedWidget::newsFeedWidgetItemHasHide);
    f.showWithItemWidth(width);
    QCOMPARE(f.itemContainer()->width(), width);

    QCOMPARE(f.itemKeys(), order.split(QLatin1Char('_')));
    // Showing the bar may run more than one pass, so the last emission is the one compared.
    QVERIFY(!hiddenSpy.isEmpty());
    const auto emitted = hiddenSpy.last().at(0).value<QList<QWidget *>>();
    QCOMPARE(FilterBar::keys(emitted, QStringLiteral("widget_newsFeed_")), split(hidden));
    // What is shown has to be the stored order less the hidden keys, so no item can be missing
    // from both lists or be in both.
    QStringList shown = order.split(QLatin1Char('_'));
    for (const QString &key : split(hidden))
        shown.removeOne(key);
    QCOMPARE(f.shownItemKeys(), shown);

    // Shown items sit side by side in the stored order; the economic-signal item takes no room.
    int x = 0;
    // x adds up the widths of the visible items met so far. In the default order jingjixinhao and
    // hongguanjingji both start at 90, since the first of them adds nothing.
    for (const QWidget *item : f.bar->items) {
        if (item->isHidden())
            continue;
        QCOMPARE(item->x(), x);
        x += item->width();
    }
    QCOMPARE(f.item(QStringLiteral("jingjixinhao"))->width(), 0);

    // The overflow list holds every box in the stored order and shows those of the hidden items.
    QStringList allBoxes = order.split(QLatin1Char('_'));
    // quanqiugushi is the one category without a box, so eight remain. The box of jingjixinhao is
    // among them, although no row of the table expects it to be shown.
    allBoxes.removeOne(QStringLiteral("quanqiugushi"));
    QCOMPARE(f.overflowKeys(false), allBoxes);
    QCOMPARE(f.overflowKeys(true), split(overflow));
    // Minimum and maximum are equal, which fixes the height whatever the parent's layout would
    // give.
    QCOMPARE(f.overflowPanel()->minimumHeight(), overflowHeight);
    QCOMPARE(f.overflowPanel()->maximumHeight(), overflowHeight);
}

void TestFilterBar::highlight_data()
{
    QTest::addColumn<QString>("clicks");      // category keys, "All" for "▼  All"
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<bool>("highlightMode");
    QTest::addColumn<QString>("highlighted"); // the highlighted key, if any
    QTest::addColumn<QString>("enabledMore"); // the "▼" buttons that can be pressed
    const QString allMore = QStringLiteral("all_more lanxifang_more jingjixinhao_more hongguanjingji_more waihui_more "
                                           "guijingshu_more shiyou_more tong_more zhaiquan_more quanqiugushi_more more_more");
    QTest::newRow("one category") << "waihui" << "waihui" << true << "waihui" << "all_more";
    // The second click on the highlighted category ends the highlight and is reported as "all",
    // not as the category again.
    QTest::newRow("same one again") << "waihui waihui" << "waihui all" << false << "" << allMore;
    // Moving from one category to another emits only the new key; there is no "all" in between.
    QTest::newRow("another while highlighted") << "waihui shiyou" << "waihui shiyou" << true << "shiyou" << "all_more";
    QTest::newRow("All ends it") << "waihui All" << "waihui all" << false << "" << allMore;
    // "All" has to forget the highlighted button too. If it stayed remembered, this last click
    // would count as a second click and end a highlight that is already gone.
    QTest::newRow("after All, the same one again") << "waihui All waihui" << "waihui all waihui" << true << "waihui" << "all_more";
    // Without a highlight there is nothing to end, so the click emits nothing.
    QTest::newRow("All without a highlight") << "All" << "" << false << "" << allMore;
    QTest::newRow("back and forth") << "shiyou waihui waihui" << "shiyou waihui all" << false << "" << allMore;
}

void TestFilterBar::highlight()
{
    QFETCH(QString, clicks);
    QFETCH(QString, emitted);
    QFETCH(bool, highlightMode);
    QFETCH(QString, highlighted);
    QFETCH(QString, enabledMore);

    FilterBar f;
    // Gives the buttons their normal look before the spy exists, so the spy holds only what the
    // clicks emit.
    f.bar->initAllButtons();
    QSignalSpy spy(f.bar, &NewsFeedWidget::newsFeedNeedHighLight);
    for (const QString &click : split(clicks)) {
        const QString name = click == QLatin1String("All") ? QStringLiteral("newsFeed_all_more") : QStringLiteral("newsFeed_") + click;
        auto *button = f.bar->findChild<QPushButton *>(name);
        // click() on a disabled button does nothing and reports nothing, so a wrong state has to
        // be caught here and not as a missing signal later.
        QVERIFY(button && button->isEnabled());
        button->click();
    }
    QStringList keys;
    for (const QList<QVariant> &arguments : spy)
        keys << arguments.at(0).toString();
    QCOMPARE(keys, split(emitted));
    QCOMPARE(f.bar->highlightMode, highlightMode);
    // The highlighted button and item are read only while the mode is on; outside it the test
    // expects nothing of these pointers.
    if (highlightMode) {
        QCOMPARE(f.bar->highlightedButton->objectName(), QStringLiteral("newsFeed_") + highlighted);
        QCOMPARE(f.bar->highlightedItem, f.item(highlighted));
        QVERIFY(f.bar->highlightedButton->styleSheet().contains(QLatin1String("#ffa801")));
    }
    QStringList enabled;
    // Needs the _more ending, so the category buttons themselves, such as newsFeed_waihui, are not
    // counted.
    const QRegularExpression more(QStringLiteral("^newsFeed_\\w+_more$"));
    for (const QPushButton *button : f.bar->findChildren<QPushButton *>(more))
        if (button->isEnabled())
            enabled << button->objectName().mid(9);
    // findChildren() follows the object tree and the table follows the bar, so both lists are
    // sorted before they are compared.
    enabled.sort();
    QStringList expected = split(enabledMore);
    expected.sort();
    QCOMPARE(enabled, expected);
    QCOMPARE(f.bar->findChild<QPushButton *>(QStringLiteral("newsFeed_all_more"))->text(), QStringLiteral("▼ All"));
}

// A stored order of nine parts that does not name each key once: the default order everywhere,
// one log line, and the stored text left for the next re-order to replace.
void TestFilterBar::badStoredOrder_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("unknown key") << QStringLiteral("x_jingjixinhao_hongguanjingji_waihui_guijingshu_shiyou_tong_zhaiquan_quanqiugushi");
    QTest::newRow("a key twice") << QStringLiteral("lanxifang_lanxifang_hongguanjingji_waihui_guijingshu_shiyou_tong_zhaiquan_quanqiugushi");
    QTest::newRow("empty part") << QStringLiteral("lanxifang__hongguanjingji_waihui_guijingshu_shiyou_tong_zhaiquan_quanqiugushi");
}

void TestFilterBar::badStoredOrder()
{
    QFETCH(QString, value);
    writeSettings(QStringLiteral("configs/config.ini"), QStringLiteral("funcorder_part1"),
                  {QStringLiteral("filterBarSequence")}, {value});
    // Installed before the fixture is built, since the bad value may already be reported while the
    // widgets are constructed.
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    {
        FilterBar f(value);
        f.showWithItemWidth(300);
        // Another pass on each widget, still under the handler, shows that repeated reading adds
        // no second log line.
        f.dropDown->initItemSequence();
        f.bar->initItemSequence();
        // Put back before the comparisons, so that a failure among them is printed and not
        // swallowed.
        qInstallMessageHandler(previous);

        const QStringList defaultKeys = order.split(QLatin1Char('_'));
        QCOMPARE(f.itemKeys(), defaultKeys);
        QCOMPARE(f.rowKeys(), defaultKeys);
        // The same four boxes as for a good default order at 300 px, so the fallback reaches the
        // overflow list too.
        QCOMPARE(f.overflowKeys(true), split(QStringLiteral("guijingshu shiyou tong zhaiquan")));
    }
    qInstallMessageHandler(previous);
    // filter() keeps the messages that contain the bad value, so unrelated Qt messages do not
    // disturb the count. The fixture is gone by now, and the next two checks show that closing the
    // widgets did not rewrite the stored text either.
    QCOMPARE(messages.filter(value).size(), 1);
    QCOMPARE(FilterBar::storedOrder(), value);
    QCOMPARE(funcOrderSettings.value(Configuration::SlotCategoryOrder), value);
}

void TestFilterBar::repeatedPassesKeepEachWidgetOnce()
{
    FilterBar f(stockFirst);
    f.showWithItemWidth(300);
    const QWidget *rowPanel = f.allPanel();
    // A pass takes the widgets out of their layouts and puts them back in order. An entry left
    // behind each time would not show on screen but would add up over 50 rounds, and count() below
    // would exceed the number of widgets.
    for (int pass = 0; pass < 50; ++pass) {
        f.bar->initItemSequence();
        f.dropDown->initItemSequence();
        f.bar->sortItemSequence();
        f.dropDown->sortItemSequence();
    }
    QCOMPARE(f.itemContainer()->layout()->count(), 9);
    QCOMPARE(rowPanel->layout()->count(), 10); // nine rows and the hint
    QCOMPARE(f.overflowPanel()->layout()->count(), 8);
    QCOMPARE(f.itemKeys(), stockFirst.split(QLatin1Char('_')));
    QCOMPARE(f.rowKeys(), stockFirst.split(QLatin1Char('_')));
    // Layout passes read the order and must not write it back changed.
    QCOMPARE(FilterBar::storedOrder(), stockFirst);
}

// The drop-down starts hidden with every panel hidden; the sub-filter panels are 32 px per box,
// the economic-signal row takes no room, and each sort icon shows its glyph.
void TestFilterBar::dropDownPanels()
{
    FilterBar f;
    QVERIFY(f.dropDown->isHidden());
    // The end anchor matters: the rows are named widget_newsFeed_all_expand_item_... and must not
    // be taken for panels.
    const QRegularExpression panels(QStringLiteral("^widget_newsFeed_\\w+_expand$"));
    const QList<QWidget *> found = f.dropDown->findChildren<QWidget *>(panels);
    QCOMPARE(found.size(), 10);
    // isHidden() is true only for a widget hidden itself, not for one that is invisible because
    // its parent is. A panel left shown would therefore be found although the drop-down is closed.
    for (const QWidget *panel : found)
        QVERIFY2(panel->isHidden(), qPrintable(panel->objectName()));
    // Heights stand for box counts: 320 is ten boxes, 192 six, 96 three and 32 one.
    const QList<QPair<QString, int>> heights{{"waihui", 320}, {"shiyou", 96},     {"zhaiquan", 320},
                                             {"lanxifang", 32}, {"hongguanjingji", 320}, {"guijingshu", 192},
                                             {"jingjixinhao", 32}, {"tong", 32}};
    for (const auto &panel : heights) {
        const QWidget *widget = f.dropDown->findChild<QWidget *>(QStringLiteral("widget_newsFeed_%1_expand").arg(panel.first));
        QVERIFY2(widget, qPrintable(panel.first));
        QCOMPARE(widget->maximumHeight(), panel.second);
        QCOMPARE(widget->minimumHeight(), panel.second);
    }
    QCOMPARE(f.dropDown->findChild<QWidget *>(QStringLiteral("widget_newsFeed_all_expand_item_jingjixinhao"))->maximumHeight(), 0);
    // Nine icons, because the row without height still has its own.
    const auto icons = f.allPanel()->findChildren<QLabel *>(QRegularExpression(QStringLiteral("_sortIcon$")));
    QCOMPARE(icons.size(), 9);
    for (const QLabel *icon : icons)
        QCOMPARE(icon->text(), QString(QChar(0xF047)));
}

// The "All" button has two blanks after the arrow as the form sets it and one after the normal
// look is applied. A doubled & is how Qt writes a visible ampersand; a single one would mark a
// shortcut letter.
void TestFilterBar::translatedTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("allButton"); // "▼  All" as the form sets it
    QTest::addColumn<QString>("allNormal"); // after the normal look
    QTest::addColumn<QString>("forex");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("fed");
    QTest::newRow("Chinese") << "zh_cn" << "▼  全部" << "▼ 全部" << "外汇" << "上下拖动可灵活排序" << "美国&&美联储";
    QTest::newRow("English") << "en_us" << "▼  All" << "▼ All" << "Forex" << "Drag categories to rank \nflexibly" << "US && Fed";
    QTest::newRow("German") << "de_de" << "▼  Alle" << "▼ Alle" << "Devisen" << "Zum Sortieren\nziehen" << "USA && Fed";
}

void TestFilterBar::translatedTexts()
{
    QFETCH(QString, code);
    QFETCH(QString, allButton);
    QFETCH(QString, allNormal);
    QFETCH(QString, forex);
    QFETCH(QString, hint);
    QFETCH(QString, fed);

    // The language changes while both widgets exist, as the language switch does it.
    FilterBar f;
    // Declared after the fixture, so it is destroyed first, and its destructor takes it out of the
    // application before the next row starts.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(FILTERBAR_QM_DIR "/Talvero_%1.qm").arg(code)));
    QCoreApplication::installTranslator(&translator);
    // The application posts the language change to its windows; this delivers it now, as no event
    // loop runs before the texts are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Has to be read before initAllButtons(), which replaces the text with the one-blank form.
    const QString allText = f.bar->findChild<QPushButton *>(QStringLiteral("newsFeed_all_more"))->text();
    f.bar->initAllButtons();

    QCOMPARE(allText, allButton);
    QCOMPARE(f.bar->findChild<QPushButton *>(QStringLiteral("newsFeed_all_more"))->text(), allNormal);
    // Both widgets have a child with this name, a button in the bar and a check box in the
    // drop-down, so each search starts from its own widget.
    QCOMPARE(f.bar->findChild<QPushButton *>(QStringLiteral("newsFeed_waihui"))->text(), forex);
    QCOMPARE(f.dropDown->findChild<QCheckBox *>(QStringLiteral("newsFeed_waihui"))->text(), forex);
    QCOMPARE(f.dropDown->findChild<QLabel *>(QStringLiteral("label"))->text(), hint);
    QCOMPARE(f.dropDown->findChild<QCheckBox *>(QStringLiteral("checkBox_newsFeed_hongguanjingji_expand_item_the_United_States_FED"))->text(), fed);
}

QTEST_MAIN(TestFilterBar)
#include "tst_filterbar.moc"
