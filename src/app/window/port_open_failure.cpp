/*
 * Picks the text explaining a failed serial-port open: on Unix it checks the device file's
 * presence and access; elsewhere only an empty name differs from a busy port.
 */
#include "port_open_failure.h"

#include "lang/formatted_text.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

QString PortOpenFailureText(const QString& portName) {
    if (portName.isEmpty())
        return ResourceText(Text::PortMissing);
#ifdef Q_OS_UNIX
    // A bare name such as ttyUSB0 becomes /dev/ttyUSB0.
    const QString devicePath =
        portName.startsWith(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
    const QFileInfo device(devicePath);
    if (!device.exists())
        return ResourceText(Text::PortMissing);
    // Both read and write access are required.
    if (::access(QFile::encodeName(devicePath).constData(), R_OK | W_OK) != 0) {
        const QString group = device.group();
        if (group.isEmpty())
            return ResourceText(Text::PortNotPermitted);
        return FormattedText(Text::PortNotPermittedGroup, group);
    }
#endif
    // The device is there and ours to use: another program holds it (or its lock).
    return ResourceText(Text::PortBusy);
}
