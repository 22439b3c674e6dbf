// Frameless windows moved by the user through the window manager, on a real X server with one:
// shown again after a hide, they must stand where the user left them, whether the program had
// placed them or the window manager had.
#include "Waits.h"
#include "XWindows.h"
#include "ZQQtExtrasOnWin.h"

#include <QMouseEvent>
#include <QWidget>
#include <QtTest>

namespace {

class DraggedWindow : public QWidget
{
public:
    DraggedWindow() : extras(new ZQQtExtrasOnWin(this))
    {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        resize(240, 90);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override { extras->startMove(event->globalPos()); }

private:
    ZQQtExtrasOnWin *extras;
};

} // namespace

class TestWindowMove : public QObject
{
    Q_OBJECT

private slots:
    void movedWindowIsShownAgainWhereItWasLeft_data();
    void movedWindowIsShownAgainWhereItWasLeft();
};

void TestWindowMove::movedWindowIsShownAgainWhereItWasLeft_data()
{
    QTest::addColumn<bool>("placedByProgram");
    QTest::newRow("placed by the window manager") << false;
    QTest::newRow("placed by the program") << true;
}

void TestWindowMove::movedWindowIsShownAgainWhereItWasLeft()
{
    QFETCH(bool, placedByProgram);
    DraggedWindow window;
    if (placedByProgram)
        window.move(120, 140);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString id = QString::number(window.winId());
    QVERIFY(waitUntil([&] { return XWindows::geometry(id).width() == window.width(); }, 10000));
    const QPoint before = XWindows::geometry(id).topLeft();

    XWindows::drag(id, 40, 40, QPoint(500, 380));
    QVERIFY(waitUntil([&] { return (XWindows::geometry(id).topLeft() - before).manhattanLength() > 400; }, 10000));
    const QPoint left = XWindows::geometry(id).topLeft();
    QTRY_COMPARE_WITH_TIMEOUT(window.pos(), left, 10000);

    window.hide();
    QVERIFY(waitUntil([] { return XWindows::visibleWindowsOf(QCoreApplication::applicationPid()).isEmpty(); }, 10000));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(waitUntil([&] { return XWindows::geometry(id).topLeft() == left; }, 10000));
    QCOMPARE(window.pos(), left);
}

QTEST_MAIN(TestWindowMove)
#include "tst_windowmove.moc"
