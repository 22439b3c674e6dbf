// The message a second start of ULQ shows: in front of other windows, and gone by itself after a
// while, taking the process's event loop with it, so no unseen copy waits for an OK.
#include "Startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

class TestSecondInstanceMessage : public QObject
{
    Q_OBJECT

private slots:
    void keptInFrontAndClosesByItself();
};

void TestSecondInstanceMessage::keptInFrontAndClosesByItself()
{
    QPointer<QMessageBox> box = showSecondInstanceMessage(300);
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(box->text(), QStringLiteral("请勿同时打开多个岚析坊软件！"));
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QTest::qWait(100);
    QVERIFY(box && box->isVisible());
    // Nobody answers: it closes, the last window of a second start, which ends the event loop.
    QTimer bound;
    bound.setSingleShot(true);
    connect(&bound, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    bound.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!box);
}

QTEST_MAIN(TestSecondInstanceMessage)
#include "tst_secondinstancemessage.moc"
