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

// The port to use for a stored port name and the adapter remembered with it. A remembered
// serial number names one adapter, so the one port that has it wins even over the stored name
// (the system may have given that name to another adapter). Otherwise the stored name while it
// is present; when it is gone, the one port whose adapter has the same vendor and product.
// Empty when the name is gone and no single port matches (nothing remembered, no such adapter,
// or two adapters alike without serial numbers).
QString FindAdapterPort(const PortDescription& stored, const QList<PortDescription>& ports);

// The stored form of an adapter ("vvvv:pppp:serial", hex ids) and back; a port without
// identifiers stores as empty.
QString AdapterText(const PortDescription& port);
PortDescription AdapterFromText(const QString& name, const QString& text);

// The adapter to remember for a port: its own while the system lists the port; the one
// remembered before when the port is not listed (unplugged), so pulling the cable before the
// program ends does not forget it.
PortDescription AdapterForPort(const QString& name, const PortDescription& remembered,
                               const QList<PortDescription>& ports);

// The serial ports of the system with their USB identifiers.
QList<PortDescription> SystemPortDescriptions();
