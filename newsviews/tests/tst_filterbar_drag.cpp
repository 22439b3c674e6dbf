/*
 * Drives both ways to re-order categories, along the bar and in the drop-down's list, and checks
 * that the stored order, the settings in memory and both widgets agree afterwards. Most cases
 * build a drop event by hand and send it from a timer while the widget's own drag is blocking in
 * its event loop; one lets an external tool move the X pointer instead. A dropped item's new place
 * comes from the drop position less the hot spot, compared with the positions of the others, so
 * the widgets must be shown and laid out before any drop.
 */
#include "FilterBarFixture.h"

#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

// Re-ordering by drag and drop on a real X server: a drop arrives while the widget's own drag
// runs (only then is the widget the drag's source), a real drag made with the X server's
// pointer, and screenshots of the bar and its drop-down.
class TestFilterBarDrag : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void drops_data();
    void drops();
    void rowDrop_data();
    void rowDrop();
    void realDragByTheMargin();
    void screenshots();
};

namespace {

const QString barText = QStringLiteral("NewsFeedWidgetDrag");
const QString dropDownText = QStringLiteral("NewsFeedExpandWidgetDrag");
const QString defaultOrder = FilterBar::defaultOrder();

// Presses `pressed` at pressPosition, which starts owner's drag, runs whileDragging inside the
// drag's event loop and then ends the drag with Escape, as a user would.
void duringOwnDrag(QWidget *owner, QWidget *pressed, const QPoint &pressPosition, const std::function<void()> &whileDragging)
{
    // Set once the callback has finished, and checked at the end so that a drop that was never
    // sent cannot pass unnoticed.
    bool ran = false;
    // Queued before the press, because the press does not return until the drag is over. A timer
    // of 0 ms fires as soon as the drag's own event loop starts.
    QTimer::singleShot(0, owner, [&] {
        whileDragging();
        ran = true;
        // Qt watches the application's key events during a drag and takes Escape as cancel.
        // Without it the loop would go on waiting for a release that no real pointer makes.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(owner, &escape);
    });
    QTest::mousePress(pressed, Qt::LeftButton, Qt::NoModifier, pressPosition);
    // Reached only after the drag has ended; it lets go of the simulated button so the next press
    // starts from a clean state.
    QTest::mouseRelease(pressed, Qt::LeftButton, Qt::NoModifier, pressPosition);
    QTRY_VERIFY(ran);
}

// The target's answer as a drag source would see it: whether the drop was taken, and as which
// action.
struct DropResult
{
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

DropResult sendDrop(QWidget *target, const QPoint &at, const QString &text, const QByteArray &hotSpot,
                    Qt::DropAction proposed, Qt::DropActions possible)
{
    // The events only point to this object, so it has to outlive both of them.
    QMimeData data;
    // A null string leaves the text format out altogether, while an empty one would still offer
    // it. The hot spot is treated the same way.
    if (!text.isNull())
        data.setText(text);
    if (!hotSpot.isNull())
        data.setData(QStringLiteral("application/x-hotspot"), hotSpot);
    // A real drop is always preceded by an enter event, so the target gets one here too; only its
    // answer to the drop is returned.
    QDragEnterEvent enter(at, possible, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, possible, &data, Qt::NoButton, Qt::NoModifier);
    // Set explicitly, because the event would otherwise start with the default Qt picks from the
    // possible actions.
    drop.setDropAction(proposed);
    QCoreApplication::sendEvent(target, &drop);
    return {drop.isAccepted(), drop.dropAction()};
}

QString saveShot(const QWidget &window, const QString &name)
{
    // Window 0 is the whole screen, so the picture shows what the X server displays in that area,
    // not a fresh rendering of the widget.
    const QImage image = QGuiApplication::primaryScreen()
                             ->grabWindow(0, window.x(), window.y(), window.width(), window.height())
                             .toImage();
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/filterbar-%1.png").arg(name);
    image.save(file);
    return file;
}

} // namespace

void TestFilterBarDrag::init()
{
    FilterBar::clearStore();
}

// Items at 620 px: lanxifang 0, jingjixinhao 90 (no width), hongguanjingji 90, waihui 180,
// guijingshu 250 ... quanqiugushi 530; the item container starts at x 75 of the bar.
void TestFilterBarDrag::drops_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("dragged"); // empty: no drag of the bar's own under way
    QTest::addColumn<QString>("text");    // null: no text
    QTest::addColumn<QByteArray>("hotSpot");
    QTest::addColumn<int>("dropX");
    QTest::addColumn<int>("proposed");
    QTest::addColumn<int>("possible");
    QTest::addColumn<QString>("stored"); // null: nothing written
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("action");

    // Actions go through the table as plain ints and are cast back when the drop is sent.
    const int copy = Qt::CopyAction, move = Qt::MoveAction, both = Qt::CopyAction | Qt::MoveAction;
    const QString waihuiSecond = QStringLiteral("lanxifang_waihui_jingjixinhao_hongguanjingji_guijingshu_shiyou_tong_zhaiquan_quanqiugushi");
    const QString waihuiFirst = QStringLiteral("waihui_lanxifang_jingjixinhao_hongguanjingji_guijingshu_shiyou_tong_zhaiquan_quanqiugushi");
    // The item's left edge lands at 170 - 75 - 7 = 88: behind lanxifang at 0 and just before the
    // two items at 90. Copy is proposed, but an own drop is answered as move.
    QTest::newRow("own drag, hot spot 7 12") << defaultOrder << 620 << "waihui" << barText << QByteArray("7 12")
        << 75 + 95 << copy << both << waihuiSecond << true << move;
    // A single number is no hot spot, so the left edge is at 95, behind the items at 90 and before
    // 250. That is the old order, yet it is still written and signalled.
    QTest::newRow("own drag, one number: top-left at the drop") << defaultOrder << 620 << "waihui" << barText
        << QByteArray("7") << 75 + 95 << copy << both << defaultOrder << true << move;
    QTest::newRow("own drag, no hot spot") << defaultOrder << 620 << "waihui" << barText << QByteArray()
        << 75 + 95 << copy << both << defaultOrder << true << move;
    // 3 - 7 = -4 lies before the first item at 0.
    QTest::newRow("own drag to the far left") << defaultOrder << 620 << "waihui" << barText << QByteArray("7 12")
        << 75 + 3 << copy << both << waihuiFirst << true << move;
    QTest::newRow("last item to the far left") << defaultOrder << 620 << "quanqiugushi" << barText << QByteArray("7 12")
        << 75 + 3 << copy << both
        << QStringLiteral("quanqiugushi_lanxifang_jingjixinhao_hongguanjingji_waihui_guijingshu_shiyou_tong_zhaiquan") << true << move;
    // The left edge is at 288, behind waihui at 180. The items from guijingshu on were never
    // placed and keep position 0, but they follow the dragged item and do not go before it.
    QTest::newRow("items never laid out stay behind") << defaultOrder << 300 << "lanxifang" << barText
        << QByteArray("7 12") << 75 + 295 << copy << both
        << QStringLiteral("jingjixinhao_hongguanjingji_waihui_lanxifang_guijingshu_shiyou_tong_zhaiquan_quanqiugushi") << true << move;
    // The bar works with the default order in place of the bad one, so the result is the usual one
    // and replaces the bad text in the store.
    QTest::newRow("after a bad stored order") << QStringLiteral("x_jingjixinhao_hongguanjingji_waihui_guijingshu_shiyou_tong_zhaiquan_quanqiugushi")
        << 620 << "waihui" << barText << QByteArray("7 12") << 75 + 3 << copy << both << waihuiFirst << true << move;
    // The text alone does not make a drop the bar's own: without a running drag nothing moves, and
    // the drop is taken as a copy.
    QTest::newRow("own text, no drag under way") << defaultOrder << 620 << "" << barText << QByteArray("7 12")
        << 75 + 3 << move << both << QString() << true << copy;
    QTest::newRow("the drop-down's text") << defaultOrder << 620 << "waihui" << dropDownText << QByteArray("7 12")
        << 75 + 3 << copy << both << QString() << true << copy;
    // Refused, so the action stays as it was proposed.
    QTest::newRow("no text") << defaultOrder << 620 << "waihui" << QString() << QByteArray("7 12")
        << 75 + 3 << copy << both << QString() << false << copy;
    // Answered as copy although move was proposed, because after a move the source may delete its
    // data.
    QTest::newRow("another application proposing move") << defaultOrder << 620 << "" << QStringLiteral("hello")
        << QByteArray() << 75 + 3 << move << both << QString() << true << copy;
    // Copy is not on offer here, so the drop is refused and the source keeps its data.
    QTest::newRow("another application offering move only") << defaultOrder << 620 << "" << QStringLiteral("hello")
        << QByteArray() << 75 + 3 << move << move << QString() << false << move;
}

void TestFilterBarDrag::drops()
{
    QFETCH(QString, order);
    QFETCH(int, width);
    QFETCH(QString, dragged);
    QFETCH(QString, text);
    QFETCH(QByteArray, hotSpot);
    QFETCH(int, dropX);
    QFETCH(int, proposed);
    QFETCH(int, possible);
    QFETCH(QString, stored);
    QFETCH(bool, accepted);
    QFETCH(int, action);

    FilterBar f(order);
    f.showWithItemWidth(width);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    if (width == 300) { // the premise of the never-laid-out row
        QVERIFY(f.item(QStringLiteral("guijingshu"))->isHidden());
        // A widget that no layout has placed is still at 0,0, which as a sort key would be the
        // front of the bar.
        QCOMPARE(f.item(QStringLiteral("guijingshu"))->pos(), QPoint());
    }
    // Opened only so that the check after a re-order can see it being closed.
    f.dropDown->show();
    QSignalSpy changed(f.bar, &NewsFeedWidget::widgetPositionHasChanged);

    DropResult result;
    const auto drop = [&] {
        result = sendDrop(f.bar, QPoint(dropX, 14), text, hotSpot, Qt::DropAction(proposed), Qt::DropActions(possible));
    };
    // Without an own drag the event is sent directly, and the bar then has no reason to take
    // itself for the source.
    if (dragged.isEmpty())
        drop();
    else
        duringOwnDrag(f.bar, f.item(dragged), QPoint(3, 14), drop);

    QCOMPARE(FilterBar::storedOrder(), stored);
    // One signal for each written order, including the one equal to the old order, and none where
    // nothing was written.
    QCOMPARE(changed.size(), stored.isNull() ? 0 : 1);
    QCOMPARE(result.accepted, accepted);
    QCOMPARE(int(result.action), action);
    // Has to be cleared after accepted, refused and foreign drops alike; a pointer left here would
    // make a later foreign drop look like an own one.
    QVERIFY(!f.bar->draggedItem);
    if (!stored.isNull()) {
        QCOMPARE(funcOrderSettings.value(Configuration::SlotCategoryOrder), stored);
        QCOMPARE(f.itemKeys(), stored.split(QLatin1Char('_')));
        QCOMPARE(f.rowKeys(), stored.split(QLatin1Char('_')));
        QVERIFY(f.dropDown->isHidden()); // the rows' layout pass closes it
    } else {
        // A drop that is not a re-order leaves the settings in memory on the order the fixture was
        // given.
        QCOMPARE(funcOrderSettings.value(Configuration::SlotCategoryOrder), order);
    }
}

// Rows are 30 px high in the all-categories list; the economic-signal row has no height.
void TestFilterBarDrag::rowDrop_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<int>("dropY");
    QTest::addColumn<QString>("stored");
    // The drag is held 10 px below the row's top, so the top lands at 3 - 10 = -7, above the first
    // row.
    QTest::newRow("tong above lanxifang") << "tong" << 3
        << QStringLiteral("tong_lanxifang_jingjixinhao_hongguanjingji_waihui_guijingshu_shiyou_zhaiquan_quanqiugushi");
    QTest::newRow("bottom row to the top") << "quanqiugushi" << 1
        << QStringLiteral("quanqiugushi_lanxifang_jingjixinhao_hongguanjingji_waihui_guijingshu_shiyou_tong_zhaiquan");
    // The top lands at 50 - 10 = 40. With the first row at 0, that is past jingjixinhao and
    // hongguanjingji, both at 30, and before waihui at 60.
    QTest::newRow("lanxifang below hongguanjingji") << "lanxifang" << 50
        << QStringLiteral("jingjixinhao_hongguanjingji_lanxifang_waihui_guijingshu_shiyou_tong_zhaiquan_quanqiugushi");
}

void TestFilterBarDrag::rowDrop()
{
    QFETCH(QString, dragged);
    QFETCH(int, dropY);
    QFETCH(QString, stored);

    FilterBar f;
    f.showWithItemWidth(620);
    f.dropDown->initAllWidgetsVisibility();
    f.allPanel()->show();
    // Room for eight rows of 30 px and the hint below them.
    f.dropDown->setFixedSize(200, 270);
    f.dropDown->move(0, 28);
    f.dropDown->show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    // Delivers the pending layout requests now, so that the rows are at their final positions
    // before one is pressed and the drop is measured against them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget *row = f.dropDown->findChild<QWidget *>(QStringLiteral("widget_newsFeed_all_expand_item_") + dragged);
    QSignalSpy changed(f.dropDown, &NewsFeedExpandWidget::widgetPositionHasChanged);

    DropResult result;
    // The press position is the same as the hot spot sent with the drop, as it would be in a real
    // drag.
    duringOwnDrag(f.dropDown, row, QPoint(5, 10), [&] {
        result = sendDrop(f.dropDown, QPoint(100, dropY), dropDownText, QByteArray("5 10"), Qt::CopyAction,
                          Qt::CopyAction | Qt::MoveAction);
    });

    QCOMPARE(FilterBar::storedOrder(), stored);
    QCOMPARE(changed.size(), 1);
    QVERIFY(result.accepted);
    QCOMPARE(result.action, Qt::MoveAction);
    QVERIFY(!f.dropDown->draggedRow);
    QCOMPARE(f.rowKeys(), stored.split(QLatin1Char('_')));
    QCOMPARE(f.itemKeys(), stored.split(QLatin1Char('_'))); // the bar follows
    QVERIFY(f.dropDown->isVisible());                      // and the list stays open
}

// The X server's pointer presses waihui's left margin, moves and releases over lanxifang.
void TestFilterBarDrag::realDragByTheMargin()
{
    FilterBar f;
    f.showWithItemWidth(620);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    // The tool works in screen coordinates, so both points are translated from their items.
    const QPoint from = f.item(QStringLiteral("waihui"))->mapToGlobal(QPoint(3, 14));
    const QPoint to = f.item(QStringLiteral("lanxifang"))->mapToGlobal(QPoint(2, 14));
    const auto at = [](const QPoint &p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };

    // Has to be a separate process: once the drag starts, this thread is held in the drag's event
    // loop and could not move the pointer itself.
    QProcess pointer;
    // The pointer moves in several steps because a drag learns of its target from motion, and the
    // pauses give the application time to handle each step. It is pressed 3 px into waihui and
    // released 2 px into lanxifang, so the item's left edge ends at -1, just before lanxifang.
    pointer.start(QStringLiteral("xdotool"),
                  QStringList{"mousemove"} + at(from) + QStringList{"mousedown", "1", "sleep", "0.3", "mousemove"}
                      + at(from - QPoint(20, 0)) + QStringList{"sleep", "0.3", "mousemove"} + at(to + QPoint(10, 0))
                      + QStringList{"sleep", "0.3", "mousemove"} + at(to) + QStringList{"sleep", "0.3", "mouseup", "1"});
    QVERIFY(pointer.waitForStarted());
    const QString expected = QStringLiteral("waihui_lanxifang_jingjixinhao_hongguanjingji_guijingshu_shiyou_tong_zhaiquan_quanqiugushi");
    // The wait runs the event loop in which the press, the drag and the drop are handled. The
    // limit is far above the pauses, which add up to little more than a second.
    QTRY_COMPARE_WITH_TIMEOUT(FilterBar::storedOrder(), expected, 15000);
    QTRY_VERIFY(pointer.state() == QProcess::NotRunning);
    QCOMPARE(f.itemKeys(), expected.split(QLatin1Char('_')));
    QCOMPARE(f.rowKeys(), expected.split(QLatin1Char('_')));
    // The order is stored during the drop, but the drag call returns later and only then is the
    // pointer cleared, so this too has to wait.
    QTRY_VERIFY(!f.bar->draggedItem);
}

// The bar at 300 px with the overflow list open under its right end, and the all-categories
// list open under "All", placed as the main window places them.
void TestFilterBarDrag::screenshots()
{
    FilterBar f;
    f.host.move(0, 0);
    f.showWithItemWidth(300);
    // Enlarged after the item width is set, to leave room for the lists: 28 px of bar and 270 px
    // of list need 298 in height.
    f.host.resize(420, 330);
    f.bar->initAllButtons();
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));

    f.dropDown->initAllWidgetsVisibility();
    f.bar->initItemSequence();
    QWidget *overflow = f.overflowPanel();
    overflow->show();
    // The layout pass has fixed the panel's height to its shown boxes, four of 32 px here, so the
    // drop-down takes its height from there.
    f.dropDown->setFixedSize(120, overflow->maximumHeight());
    // Both are 120 px apart at the left, so the right edges of list and bar meet.
    f.dropDown->move(f.bar->width() - 120, 28);
    f.dropDown->show();
    // Gives the X server time to paint, since the picture is taken from the screen.
    QTest::qWait(200);
    QCOMPARE(f.overflowKeys(true), QStringList({"guijingshu", "shiyou", "tong", "zhaiquan"}));
    QVERIFY(!saveShot(f.host, QStringLiteral("overflow-300")).isEmpty());

    f.dropDown->initAllWidgetsVisibility();
    // One box is left unchecked so that the picture shows both states.
    for (QCheckBox *box : f.allPanel()->findChildren<QCheckBox *>())
        box->setChecked(box->objectName() != QLatin1String("newsFeed_tong"));
    f.allPanel()->show();
    f.dropDown->setFixedSize(200, 270);
    f.dropDown->move(-1, 28);
    f.dropDown->show();
    QTest::qWait(200);
    // Eight rows of 30 px and the hint: the economic-signal row takes no room.
    const QWidget *first = f.allPanel()->findChild<QWidget *>(QStringLiteral("widget_newsFeed_all_expand_item_lanxifang"));
    const QWidget *third = f.allPanel()->findChild<QWidget *>(QStringLiteral("widget_newsFeed_all_expand_item_hongguanjingji"));
    // The third row starts where the first ends, which is possible only if the row between them
    // takes no height.
    QCOMPARE(third->y(), first->y() + first->height());
    QVERIFY(!saveShot(f.host, QStringLiteral("all-categories")).isEmpty());
}

// Creates a full QApplication, which the widgets, the drags and the screenshots need.
QTEST_MAIN(TestFilterBarDrag)
#include "tst_filterbar_drag.moc"
