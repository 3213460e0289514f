#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// A USB serial adapter as the system reports it; a port without USB identifiers has
// hasIds false.
struct PortDescription {
    QString name;
    bool hasIds = false;
    uint16_t vendor = 0;
    uint16_t product = 0;
    QString serial;
};

// The port to use for a stored port name and the adapter remembered with it: the stored name
// while it is present; when it is gone, the one port whose adapter has the same vendor and
// product and, where a serial number was remembered, the same serial number. Empty when the
// name is gone and no single port matches (nothing remembered, no such adapter, or two
// adapters alike without serial numbers).
QString FindAdapterPort(const PortDescription& stored, const QList<PortDescription>& ports);

// The stored form of an adapter ("vvvv:pppp:serial", hex ids) and back; a port without
// identifiers stores as empty.
QString AdapterText(const PortDescription& port);
PortDescription AdapterFromText(const QString& name, const QString& text);

// The serial ports of the system with their USB identifiers.
QList<PortDescription> SystemPortDescriptions();
// The description of one port, found by name among the system's ports (hasIds false when the
// port is not listed or reports no identifiers).
PortDescription DescribePort(const QString& name);
