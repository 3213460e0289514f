#include "port_open_failure.h"

#include "text_table.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

QString PortOpenFailureText(const QString& portName) {
    if (portName.isEmpty())
        return ResourceText(Teksty::PortMissing);
#ifdef Q_OS_UNIX
    const QString devicePath =
        portName.startsWith(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
    const QFileInfo device(devicePath);
    if (!device.exists())
        return ResourceText(Teksty::PortMissing);
    if (::access(QFile::encodeName(devicePath).constData(), R_OK | W_OK) != 0) {
        const QString group = device.group();
        if (group.isEmpty())
            return ResourceText(Teksty::PortNotPermitted);
        return QString::asprintf(ResourceText(Teksty::PortNotPermittedGroup).toUtf8().constData(),
                                 group.toUtf8().constData());
    }
#endif
    // The device is there and ours to use: another program holds it (or its lock).
    return ResourceText(Teksty::PortBusy);
}
