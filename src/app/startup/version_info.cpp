/*
 * Builds the version and link-time texts the program shows. VersionText reformats a four-part file
 * version, ProgramVersionText feeds it the version macro, and the window title is built on that.
 */
#include "version_info.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

QString VersionText(const QString& fileVersion) {
    const QStringList parts = fileVersion.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return QStringLiteral("x.xx.xxx");
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].toInt(&ok);
        // A negative part is refused, since it would print its minus sign into the text.
        if (!ok || numbers[i] < 0)
            return QStringLiteral("x.xx.xxx");
    }
    return QStringLiteral("%1.%2%3.%4")
        .arg(numbers[0])
        .arg(numbers[1])
        .arg(numbers[2])
        .arg(numbers[3], 3, 10, QLatin1Char('0'));
}

QString ProgramVersionText() {
    return VersionText(QStringLiteral(DEZOZI_VERSION));
}

QString BuildDateText() {
    // The linker writes the program file last: its time is the link time, renewed by every
    // rebuild.
    const QDateTime linked = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    return linked.isValid() ? linked.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString();
}

QString MainWindowTitle() {
    return QStringLiteral("DE zozi v") + ProgramVersionText();
}
