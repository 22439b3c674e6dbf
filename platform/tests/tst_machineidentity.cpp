// The machine identifier from fake interface lists and volume queries, and the system's own.
#include "MachineIdentity.h"

#include <QRegularExpression>
#include <QtTest>

Q_DECLARE_METATYPE(QList<MachineIdentity::Interface>)
Q_DECLARE_METATYPE(std::optional<quint64>)

namespace {

class FakeMachine : public MachineIdentity
{
public:
    FakeMachine(QList<Interface> interfaces, std::optional<quint64> serial)
        : m_interfaces(std::move(interfaces)), m_serial(serial)
    {
    }
    QList<Interface> interfaces() const override { return m_interfaces; }
    std::optional<quint64> volumeSerial() const override { return m_serial; }

private:
    QList<Interface> m_interfaces;
    std::optional<quint64> m_serial;
};

MachineIdentity::Interface nic(const char *address, bool loopback = false)
{
    return {QString::fromLatin1(address), loopback};
}

} // namespace

class TestMachineIdentity : public QObject
{
    Q_OBJECT

private slots:
    void identifier_data();
    void identifier();
    void systemIdentifierHasItsShape();
};

void TestMachineIdentity::identifier_data()
{
    using List = QList<MachineIdentity::Interface>;
    QTest::addColumn<List>("interfaces");
    QTest::addColumn<std::optional<quint64>>("serial");
    QTest::addColumn<QString>("expected");

    const std::optional<quint64> serial = 2049;
    QTest::newRow("loopback first") << List{nic("00:00:00:00:00:00", true), nic("52:54:00:AB:CD:EF")}
                                    << serial << "52:54:00:AB:CD:EF_2049";
    QTest::newRow("loopback with an address") << List{nic("02:00:00:00:00:01", true), nic("52:54:00:AB:CD:EF")}
                                              << serial << "52:54:00:AB:CD:EF_2049";
    QTest::newRow("all-zero address skipped") << List{nic("00:00:00:00:00:00"), nic("52:54:00:00:00:02")}
                                              << serial << "52:54:00:00:00:02_2049";
    QTest::newRow("no address skipped") << List{nic(""), nic("52:54:00:00:00:03")} << serial << "52:54:00:00:00:03_2049";
    QTest::newRow("lower case written upper") << List{nic("0a:1b:2c:3d:4e:5f")} << serial << "0A:1B:2C:3D:4E:5F_2049";
    QTest::newRow("first of two") << List{nic("52:54:00:00:00:04"), nic("52:54:00:00:00:05")}
                                  << serial << "52:54:00:00:00:04_2049";
    QTest::newRow("not hex skipped") << List{nic("fe80::1"), nic("52:54:00:00:00:06")} << serial << "52:54:00:00:00:06_2049";
    QTest::newRow("none has one") << List{nic("00:00:00:00:00:00", true), nic(""), nic("00:00:00:00:00:00")}
                                  << serial << "_2049";
    QTest::newRow("no interfaces") << List{} << serial << "_2049";
    QTest::newRow("volume query fails") << List{nic("52:54:00:AB:CD:EF")} << std::optional<quint64>() << "52:54:00:AB:CD:EF_0";
    QTest::newRow("serial above 32 bits") << List{nic("52:54:00:AB:CD:EF")} << std::optional<quint64>(18446744073709551615ull)
                                          << "52:54:00:AB:CD:EF_18446744073709551615";
}

void TestMachineIdentity::identifier()
{
    QFETCH(QList<MachineIdentity::Interface>, interfaces);
    QFETCH(std::optional<quint64>, serial);
    QFETCH(QString, expected);
    QCOMPARE(machineIdentifier(FakeMachine(interfaces, serial)), expected);
}

void TestMachineIdentity::systemIdentifierHasItsShape()
{
    const SystemMachineIdentity system;
    QVERIFY(system.volumeSerial().has_value());
    const QString identifier = machineIdentifier(system);
    const QRegularExpression shape(QStringLiteral("^([0-9A-F]{2}(:[0-9A-F]{2})+)?_[0-9]+$"));
    QVERIFY2(shape.match(identifier).hasMatch(), qPrintable(identifier));
    QCOMPARE(identifier, machineIdentifier(system));
}

QTEST_GUILESS_MAIN(TestMachineIdentity)
#include "tst_machineidentity.moc"
