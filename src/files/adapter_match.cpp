/*
 * Chooses a serial port by remembered name and USB identity, and stores that identity as text.
 * SystemPortDescriptions lists the current ports. FindAdapterPort picks the name to open from that
 * list, and AdapterForPort picks the identity to remember afterwards. AdapterText and
 * AdapterFromText convert the identity to and from its stored "vvvv:pppp:serial" form.
 */
#include "adapter_match.h"

#include <QSerialPortInfo>

namespace {

bool IsStoredAdapter(const PortDescription& port, const PortDescription& stored) {
    // A port without ids never matches; a stored adapter without a serial matches any port with
    // the same vendor and product.
    return port.hasIds && port.vendor == stored.vendor && port.product == stored.product &&
           (stored.serial.isEmpty() || port.serial == stored.serial);
}

// The one port holding the stored adapter; empty when none or more than one does.
QString OnlyPortWith(const PortDescription& stored, const QList<PortDescription>& ports) {
    QString found;
    for (const PortDescription& port : ports) {
        if (!IsStoredAdapter(port, stored))
            continue;
        // A second match makes the result ambiguous, so two alike adapters give an empty name.
        if (!found.isEmpty())
            return QString();
        found = port.name;
    }
    return found;
}

// The returned pointer points into ports and is usable only while that list is unchanged.
const PortDescription* Listed(const QString& name, const QList<PortDescription>& ports) {
    for (const PortDescription& port : ports)
        if (port.name == name)
            return &port;
    return nullptr;
}

} // namespace

QString FindAdapterPort(const PortDescription& stored, const QList<PortDescription>& ports) {
    const QString byAdapter = stored.hasIds ? OnlyPortWith(stored, ports) : QString();
    // A serial match wins even over a listed stored name.
    if (!stored.serial.isEmpty() && !byAdapter.isEmpty())
        return byAdapter;
    // Example: stored COM3 with 0403:6001 and no serial, with ports COM3 (another adapter) and
    // COM5 (0403:6001): COM3 is listed, so COM3 is returned.
    return Listed(stored.name, ports) ? stored.name : byAdapter;
}

QString AdapterText(const PortDescription& port) {
    if (!port.hasIds)
        return QString();
    return QStringLiteral("%1:%2:%3")
        .arg(port.vendor, 4, 16, QLatin1Char('0'))
        .arg(port.product, 4, 16, QLatin1Char('0'))
        .arg(port.serial);
}

PortDescription AdapterFromText(const QString& name, const QString& text) {
    PortDescription port;
    port.name = name;
    const int first = text.indexOf(QLatin1Char(':'));
    const int second = text.indexOf(QLatin1Char(':'), first + 1);
    // Text without two colons gives a description with the name only and hasIds false.
    if (first < 0 || second < 0)
        return port;
    bool vendorOk = false;
    bool productOk = false;
    // Hex parsing fails on an empty part; values above 0xFFFF are rejected below.
    const uint vendor = text.left(first).toUInt(&vendorOk, 16);
    const uint product = text.mid(first + 1, second - first - 1).toUInt(&productOk, 16);
    if (!vendorOk || !productOk || vendor > 0xFFFF || product > 0xFFFF)
        return port;
    port.hasIds = true;
    port.vendor = uint16_t(vendor);
    port.product = uint16_t(product);
    // The serial is everything after the second colon, so it may itself contain colons.
    port.serial = text.mid(second + 1);
    return port;
}

PortDescription AdapterForPort(const QString& name, const PortDescription& remembered,
                               const QList<PortDescription>& ports) {
    if (const PortDescription* port = Listed(name, ports))
        return *port;
    if (remembered.name == name)
        return remembered;
    PortDescription unknown;
    unknown.name = name;
    return unknown;
}

QList<PortDescription> SystemPortDescriptions() {
    QList<PortDescription> out;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PortDescription port;
        port.name = info.portName();
        // Both ids must be present; otherwise vendor, product and serial stay at their defaults.
        port.hasIds = info.hasVendorIdentifier() && info.hasProductIdentifier();
        if (port.hasIds) {
            port.vendor = info.vendorIdentifier();
            port.product = info.productIdentifier();
            port.serial = info.serialNumber();
        }
        out.append(port);
    }
    return out;
}
