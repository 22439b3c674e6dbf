#pragma once

#include <QList>
#include <QString>

#include <optional>

// Where the machine identifier comes from: the network interfaces in the platform's order and
// the serial number of the system volume. On Linux the volume serial is the root file system's
// id (statvfs f_fsid). Tests give a fake.
class MachineIdentity
{
public:
    struct Interface
    {
        QString hardwareAddress; // as the platform writes it, e.g. "52:54:00:ab:cd:ef"; may be empty
        bool loopback = false;
    };

    virtual ~MachineIdentity() = default;
    virtual QList<Interface> interfaces() const = 0;
    // Empty when the volume cannot be queried.
    virtual std::optional<quint64> volumeSerial() const = 0;
};

// The interfaces of QNetworkInterface::allInterfaces() and statvfs("/").
class SystemMachineIdentity : public MachineIdentity
{
public:
    QList<Interface> interfaces() const override;
    std::optional<quint64> volumeSerial() const override;
};

// "52:54:00:AB:CD:EF_2049": the hardware address of the first interface that is not loopback and
// has a non-zero address (two upper-case hex digits per byte, joined by ":"), "_", and the volume
// serial in decimal ("0" when it cannot be read). Without such an interface it starts with "_".
QString machineIdentifier(const MachineIdentity &machine);
