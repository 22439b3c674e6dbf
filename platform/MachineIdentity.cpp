/*
 * Builds a text identifier from a network hardware address and the root volume's id.
 * machineIdentifier() takes both through the MachineIdentity interface, walks the interfaces in
 * the order given and lets normalisedHardwareAddress() decide which address is usable. A source
 * that yields nothing does not stop it: that half becomes empty or 0.
 */
#include "MachineIdentity.h"

#include <QNetworkInterface>
#include <QRegularExpression>

#include <sys/statvfs.h>

QList<MachineIdentity::Interface> SystemMachineIdentity::interfaces() const
{
    QList<Interface> found;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : all)
        found.append({interface.hardwareAddress(), interface.flags().testFlag(QNetworkInterface::IsLoopBack)});
    return found;
}

std::optional<quint64> SystemMachineIdentity::volumeSerial() const
{
    struct statvfs volume {};
    if (statvfs("/", &volume) != 0)
        return std::nullopt;
    return quint64(volume.f_fsid);
}

// The address in the identifier's form, or empty when it has no bytes, is all zero or is not a
// list of hex bytes.
static QString normalisedHardwareAddress(const QString &address)
{
    static const QRegularExpression byte(QStringLiteral("^[0-9A-Fa-f]{1,2}$"));
    QStringList bytes = address.trimmed().split(QLatin1Char(':'));
    bool nonZero = false;
    for (QString &part : bytes) {
        // An empty address splits into one empty part, which fails here too.
        if (!byte.match(part).hasMatch())
            return QString();
        nonZero = nonZero || part.toUInt(nullptr, 16) != 0;
        // Gives one spelling per byte: "a" becomes "0A".
        part = part.rightJustified(2, QLatin1Char('0')).toUpper();
    }
    return nonZero ? bytes.join(QLatin1Char(':')) : QString();
}

QString machineIdentifier(const MachineIdentity &machine)
{
    QString address;
    for (const MachineIdentity::Interface &interface : machine.interfaces()) {
        if (interface.loopback)
            continue;
        address = normalisedHardwareAddress(interface.hardwareAddress);
        if (!address.isEmpty())
            break;
    }
    const std::optional<quint64> serial = machine.volumeSerial();
    // An unreadable serial and a real 0 give the same text, "_0" when no address is usable either.
    return address + QLatin1Char('_') + QString::number(serial.value_or(0));
}
