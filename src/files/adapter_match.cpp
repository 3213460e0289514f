#include "adapter_match.h"

#include <QSerialPortInfo>

QString FindAdapterPort(const PortDescription& stored, const QList<PortDescription>& ports) {
    for (const PortDescription& port : ports)
        if (port.name == stored.name)
            return stored.name;
    if (!stored.hasIds)
        return QString();
    QString found;
    for (const PortDescription& port : ports) {
        if (!port.hasIds || port.vendor != stored.vendor || port.product != stored.product)
            continue;
        if (!stored.serial.isEmpty() && port.serial != stored.serial)
            continue;
        if (!found.isEmpty())
            return QString();
        found = port.name;
    }
    return found;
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
    if (first < 0 || second < 0)
        return port;
    bool vendorOk = false;
    bool productOk = false;
    const uint vendor = text.left(first).toUInt(&vendorOk, 16);
    const uint product = text.mid(first + 1, second - first - 1).toUInt(&productOk, 16);
    if (!vendorOk || !productOk || vendor > 0xFFFF || product > 0xFFFF)
        return port;
    port.hasIds = true;
    port.vendor = uint16_t(vendor);
    port.product = uint16_t(product);
    port.serial = text.mid(second + 1);
    return port;
}

QList<PortDescription> SystemPortDescriptions() {
    QList<PortDescription> out;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PortDescription port;
        port.name = info.portName();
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

PortDescription DescribePort(const QString& name) {
    for (const PortDescription& port : SystemPortDescriptions())
        if (port.name == name)
            return port;
    PortDescription unknown;
    unknown.name = name;
    return unknown;
}
