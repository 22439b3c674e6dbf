/*
 * Checks the split view's strip as plain arithmetic on rectangles and points: how wide it is for a
 * height, where it docks or floats, how another window is fitted beside it, and which part of the
 * floating strip a point hits. Qt Test runs a checking slot once per row of the slot with the same
 * name and _data, and QFETCH reads that row's columns by name, so names and types must agree in
 * both. No state is kept between rows or slots, so their order is free.
 */
#include "SplitViewGeometry.h"
#include "WindowHitTest.h"

#include <QtTest>

using namespace SplitViewGeometry;

class TestSplitViewGeometry : public QObject
{
    Q_OBJECT

private slots:
    void widthByHeight_data();
    void widthByHeight();
    void placementForSplitValue_data();
    void placementForSplitValue();
    void fitting_data();
    void fitting();
    void floatingHits_data();
    void floatingHits();
};

// The rows stand on both sides of the two steps, at 700 and 900: 699 still gives 300 and 0.88, 700
// gives 330 and 0.95, 900 gives 350 and 1.0. Moving a step means changing both of its rows.
void TestSplitViewGeometry::widthByHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("zoom");
    QTest::newRow("699, last of the low") << 699 << 300 << 0.88;
    QTest::newRow("700, first of the middle") << 700 << 330 << 0.95;
    QTest::newRow("899, last of the middle") << 899 << 330 << 0.95;
    QTest::newRow("900, first of the tall") << 900 << 350 << 1.0;
    QTest::newRow("floating minimum 650") << 650 << 300 << 0.88;
    QTest::newRow("5000") << 5000 << 350 << 1.0;
}

void TestSplitViewGeometry::widthByHeight()
{
    QFETCH(int, height);
    QFETCH(int, width);
    QFETCH(double, zoom);
    const StripWidth strip = widthForHeight(height);
    QCOMPARE(strip.width, width);
    // QCOMPARE compares doubles with a small relative tolerance, so the zoom need not match to the
    // last bit.
    QCOMPARE(strip.pageZoom, zoom);
}

// The side column holds the number of the DockSide: 0 floats, 1 is left, 2 is right. Only "1" and
// "3" lead away from the right here; the unknown "9" and the empty text both dock right.
void TestSplitViewGeometry::placementForSplitValue_data()
{
    QTest::addColumn<QString>("split");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("currentHeight");
    QTest::addColumn<int>("side");
    QTest::addColumn<QRect>("geometry");
    const QRect wide(0, 0, 1920, 1040);
    const QRect small(0, 0, 1600, 1000);
    // A docked strip takes the full available height and ignores currentHeight. Its width follows
    // from that height: 1040 is over 900, so 350, and on the right x is 1920 - 350 = 1570.
    QTest::newRow("1 on 1920x1040") << "1" << wide << 650 << 1 << QRect(0, 0, 350, 1040);
    QTest::newRow("2 on 1920x1040") << "2" << wide << 650 << 2 << QRect(1570, 0, 350, 1040);
    // Floating keeps 50 px from the top and from the right edge: height 650 gives width 300, and x
    // is 1920 - 300 - 50 = 1570. That this equals the docked x is chance.
    QTest::newRow("3 on 1920x1040") << "3" << wide << 650 << 0 << QRect(1570, 50, 300, 650);
    QTest::newRow("9 on 1920x1040 docks right") << "9" << wide << 650 << 2 << QRect(1570, 0, 350, 1040);
    QTest::newRow("1 on 1600x1000") << "1" << small << 650 << 1 << QRect(0, 0, 350, 1000);
    QTest::newRow("2 on 1600x1000") << "2" << small << 650 << 2 << QRect(1250, 0, 350, 1000);
    QTest::newRow("3 on 1600x1000") << "3" << small << 650 << 0 << QRect(1250, 50, 300, 650);
    QTest::newRow("9 on 1600x1000 docks right") << "9" << small << 650 << 2 << QRect(1250, 0, 350, 1000);
    QTest::newRow("empty docks right") << "" << small << 650 << 2 << QRect(1250, 0, 350, 1000);
    QTest::newRow("floating, a low window grows to 650") << "3" << small << 400 << 0 << QRect(1250, 50, 300, 650);
    QTest::newRow("floating, a tall window is wider") << "3" << small << 950 << 0 << QRect(1200, 50, 350, 950);
    // The height is cut before the width is chosen: 1000 - 50 leaves 950, which gives width 350
    // and x = 1600 - 350 - 50 = 1200.
    QTest::newRow("floating, higher than the screen allows") << "3" << small << 1000 << 0 << QRect(1200, 50, 350, 950);
    // The room would be 6000 - 50 = 5950, but the height stops at 5000.
    QTest::newRow("floating, higher than 5000") << "3" << QRect(0, 0, 1920, 6000) << 6000 << 0 << QRect(1520, 50, 350, 5000);
    // The minimum wins over the room: 600 - 50 leaves only 550, yet the strip stays 650 high and
    // ends at 700, below the screen.
    QTest::newRow("floating on a low screen keeps 650") << "3" << QRect(0, 0, 1024, 600) << 900 << 0 << QRect(674, 50, 300, 650);
    // A panel of 40 px at the left and 30 px at the top stays uncovered.
    QTest::newRow("1 beside a left panel") << "1" << QRect(40, 30, 1880, 1010) << 650 << 1 << QRect(40, 30, 350, 1010);
    QTest::newRow("2 beside a left panel") << "2" << QRect(40, 30, 1880, 1010) << 650 << 2 << QRect(1570, 30, 350, 1010);
    // The margins count from the available area, not from the screen: y is 30 + 50 = 80, and x is
    // 40 + 1880 - 300 - 50 = 1570.
    QTest::newRow("3 below a top panel") << "3" << QRect(40, 30, 1880, 1010) << 650 << 0 << QRect(1570, 80, 300, 650);
}

void TestSplitViewGeometry::placementForSplitValue()
{
    QFETCH(QString, split);
    QFETCH(QRect, available);
    QFETCH(int, currentHeight);
    QFETCH(int, side);
    QFETCH(QRect, geometry);
    const DockSide dock = dockSideForSplit(split);
    QCOMPARE(int(dock), side);
    QCOMPARE(placement(dock, available, currentHeight), geometry);
}

// Only x and width may change; top and height stay as they were in every row. With a strip of 330
// on the right, the room ends at 1920 - 330 = 1590.
void TestSplitViewGeometry::fitting_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("stripWidth");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("fitted");
    const QRect screen(0, 0, 1920, 1040);
    // The window ends at 1800, past 1590, so it moves to 1590 - 300 = 1290 and keeps its width.
    QTest::newRow("right: reaches into the strip, moves left")
        << 2 << screen << 330 << QRect(1500, 100, 300, 400) << QRect(1290, 100, 300, 400);
    QTest::newRow("right: wider than the room, x 0 and narrowed")
        << 2 << screen << 330 << QRect(10, 20, 1700, 800) << QRect(0, 20, 1590, 800);
    QTest::newRow("right: clear of the strip, stays")
        << 2 << screen << 330 << QRect(100, 5, 500, 600) << QRect(100, 5, 500, 600);
    // 1290 + 300 = 1590 touches the strip without overlapping it, so the limit itself still counts
    // as clear.
    QTest::newRow("right: ends exactly at the strip, stays")
        << 2 << screen << 330 << QRect(1290, 5, 300, 600) << QRect(1290, 5, 300, 600);
    QTest::newRow("right: exactly the room, moves to fit")
        << 2 << screen << 330 << QRect(20, 0, 1590, 600) << QRect(0, 0, 1590, 600);
    QTest::newRow("right: maximised, x 0 width A - W")
        << 2 << screen << 350 << QRect(0, 0, 1920, 1040) << QRect(0, 0, 1570, 1040);
    // Moved to 300, the window would end at 2100, so the width is cut to 1920 - 300 = 1620.
    QTest::newRow("left: under the strip, moves right and narrows")
        << 1 << screen << 300 << QRect(200, 50, 1800, 700) << QRect(300, 50, 1620, 700);
    QTest::newRow("left: narrow window under the strip keeps its width")
        << 1 << screen << 300 << QRect(0, 50, 400, 700) << QRect(300, 50, 400, 700);
    QTest::newRow("left: right of the strip, stays")
        << 1 << screen << 300 << QRect(300, 50, 400, 700) << QRect(300, 50, 400, 700);
    QTest::newRow("floating fits nothing")
        << 0 << screen << 300 << QRect(0, 0, 1920, 1040) << QRect(0, 0, 1920, 1040);
    // The strip starts at 1920 - 350 = 1570 and the area at 40, which leaves 1530.
    QTest::newRow("right beside a left panel: x is the panel's edge")
        << 2 << QRect(40, 0, 1880, 1040) << 350 << QRect(0, 0, 1920, 1040) << QRect(40, 0, 1530, 1040);
    QTest::newRow("left beside a left panel: the strip starts at the panel")
        << 1 << QRect(40, 0, 1880, 1040) << 300 << QRect(200, 0, 500, 1040) << QRect(340, 0, 500, 1040);
}

void TestSplitViewGeometry::fitting()
{
    QFETCH(int, side);
    QFETCH(QRect, available);
    QFETCH(int, stripWidth);
    QFETCH(QRect, window);
    QFETCH(QRect, fitted);
    QCOMPARE(fittedWindow(window, DockSide(side), available, stripWidth), fitted);
}

// The window's rows run from 0 to 649. The top zone covers rows 0 to 12 and the bottom zone starts
// at 650 - 12 = 638. A point over the caption is Caption even inside the top zone, as (150, 2)
// shows.
void TestSplitViewGeometry::floatingHits_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("overCaption");
    QTest::addColumn<int>("area");
    const int caption = int(HitArea::Caption);
    const int top = int(HitArea::Top);
    const int bottom = int(HitArea::Bottom);
    const int none = int(HitArea::None);
    // A window 650 high.
    QTest::newRow("title bar itself, in the top zone") << QPoint(150, 2) << true << caption;
    QTest::newRow("empty title space, below the zone") << QPoint(150, 30) << true << caption;
    QTest::newRow("top edge row") << QPoint(280, 0) << false << top;
    QTest::newRow("button 12 px down") << QPoint(280, 12) << false << top;
    QTest::newRow("button 13 px down gets the press") << QPoint(280, 13) << false << none;
    QTest::newRow("page in the middle") << QPoint(150, 300) << false << none;
    QTest::newRow("tab 13 px above the bottom") << QPoint(150, 637) << false << none;
    QTest::newRow("tab 12 px above the bottom") << QPoint(150, 638) << false << bottom;
    QTest::newRow("last row") << QPoint(150, 649) << false << bottom;
}

void TestSplitViewGeometry::floatingHits()
{
    QFETCH(QPoint, pos);
    QFETCH(bool, overCaption);
    QFETCH(int, area);
    QCOMPARE(int(floatingHitTest(pos, 650, overCaption)), area);
}

// Rectangles and points need no windowing system, so a core application is enough.
QTEST_GUILESS_MAIN(TestSplitViewGeometry)
#include "tst_splitviewgeometry.moc"
