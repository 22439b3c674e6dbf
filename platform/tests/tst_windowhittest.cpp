// The hit test that stands in for the native one of frameless windows.
#include "WindowHitTest.h"

#include <QTest>

// Lets QVariant hold a HitArea, which the data column and QFETCH below need; it must stand before
// their first use.
Q_DECLARE_METATYPE(HitArea)

class TestWindowHitTest : public QObject
{
    Q_OBJECT

private slots:
    void borderZones_data();
    void borderZones();
    void edgesOfAreas();
};

void TestWindowHitTest::borderZones_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<HitArea>("area");
    // A 1000 x 680 window with 9 px bands and 12 px corners.
    QTest::newRow("left edge") << QPoint(0, 340) << HitArea::Left;
    // The left band covers x 0 to 8, so 9 is the first column inside.
    QTest::newRow("left band end") << QPoint(8, 340) << HitArea::Left;
    QTest::newRow("inside left band") << QPoint(9, 340) << HitArea::None;
    QTest::newRow("right edge") << QPoint(999, 340) << HitArea::Right;
    // Counted from the far side: 1000 - 9 = 991 starts the right band.
    QTest::newRow("right band start") << QPoint(991, 340) << HitArea::Right;
    QTest::newRow("inside right band") << QPoint(990, 340) << HitArea::None;
    QTest::newRow("top edge") << QPoint(500, 0) << HitArea::Top;
    QTest::newRow("bottom edge") << QPoint(500, 679) << HitArea::Bottom;
    QTest::newRow("middle") << QPoint(500, 340) << HitArea::None;
    QTest::newRow("top-left") << QPoint(0, 0) << HitArea::TopLeft;
    // Along the top band the corner takes x 0 to 11; from x 12 on, the same y gives Top.
    QTest::newRow("top-left along top") << QPoint(11, 3) << HitArea::TopLeft;
    QTest::newRow("top along top after corner") << QPoint(12, 3) << HitArea::Top;
    QTest::newRow("top-left along left") << QPoint(3, 11) << HitArea::TopLeft;
    QTest::newRow("top-right") << QPoint(999, 0) << HitArea::TopRight;
    QTest::newRow("top-right along right") << QPoint(995, 11) << HitArea::TopRight;
    QTest::newRow("bottom-left") << QPoint(0, 679) << HitArea::BottomLeft;
    QTest::newRow("bottom-right") << QPoint(999, 679) << HitArea::BottomRight;
    // The corner's first column is 1000 - 12 = 988, and y 675 lies in the bottom band, which
    // starts at 680 - 9 = 671.
    QTest::newRow("bottom-right along bottom") << QPoint(988, 675) << HitArea::BottomRight;
    QTest::newRow("outside left") << QPoint(-1, 340) << HitArea::None;
    // Width and height are exclusive bounds: the last pixel is (999, 679), so x 1000 or y 680 is
    // already outside.
    QTest::newRow("outside right") << QPoint(1000, 340) << HitArea::None;
    QTest::newRow("outside below") << QPoint(500, 680) << HitArea::None;
}

void TestWindowHitTest::borderZones()
{
    QFETCH(QPoint, pos);
    QFETCH(HitArea, area);
    QCOMPARE(borderHitTest(pos, QSize(1000, 680), 9, 12), area);
}

void TestWindowHitTest::edgesOfAreas()
{
    QCOMPARE(hitAreaEdges(HitArea::None), Qt::Edges());
    QCOMPARE(hitAreaEdges(HitArea::Caption), Qt::Edges());
    QCOMPARE(hitAreaEdges(HitArea::Left), Qt::Edges(Qt::LeftEdge));
    QCOMPARE(hitAreaEdges(HitArea::Bottom), Qt::Edges(Qt::BottomEdge));
    // A corner gives both its edges. Their | is already a Qt::Edges; the single edges above are
    // wrapped because QCOMPARE wants one type on both sides.
    QCOMPARE(hitAreaEdges(HitArea::TopRight), Qt::TopEdge | Qt::RightEdge);
    QCOMPARE(hitAreaEdges(HitArea::BottomLeft), Qt::BottomEdge | Qt::LeftEdge);
}

QTEST_GUILESS_MAIN(TestWindowHitTest)
#include "tst_windowhittest.moc"
