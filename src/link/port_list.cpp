/*
 * Collects the serial port names to offer and picks the default one. ComPortList merges the
 * system's ports with the kept and current names. It hands them to ArrangeWindowsPorts on Windows
 * and to ArrangeNaturalPorts elsewhere. Both first drop empty names and case-insensitive
 * duplicates, keeping the first spelling met.
 */
#include "port_list.h"

#include <QRegularExpression>
#include <QSerialPortInfo>

#include <algorithm>

namespace {

QStringList WithoutCaseDuplicates(const QStringList& names) {
    QStringList out;
    for (const QString& name : names)
        if (!name.isEmpty() && !out.contains(name, Qt::CaseInsensitive))
            out.append(name);
    return out;
}

// COM0..COM99 give their number; every other name -1.
int ComNumber(const QString& name) {
    // Leading zeros do not match: COM05 gives -1 and sorts among the other names, while COM5 gives
    // 5.
    static const QRegularExpression com(QStringLiteral("^COM(0|[1-9]\\d?)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(name);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Digit runs compare as numbers, everything else letter by letter without case.
bool NaturalLess(const QString& a, const QString& b) {
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            int ei = i;
            int ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // Without leading zeros a longer run is a larger number: 12 beats 9 on length before
            // any digit is compared, and 007 equals 7, so tty007 and tty7 sort as equal.
            const QString na = a.mid(i, ei - i).remove(QRegularExpression(QStringLiteral("^0+")));
            const QString nb = b.mid(j, ej - j).remove(QRegularExpression(QStringLiteral("^0+")));
            if (na.size() != nb.size())
                return na.size() < nb.size();
            if (na != nb)
                return na < nb;
            i = ei;
            j = ej;
            continue;
        }
        const QChar ca = a[i].toLower();
        const QChar cb = b[j].toLower();
        if (ca != cb)
            return ca < cb;
        ++i;
        ++j;
    }
    // One name ran out; the one with fewer characters left is less, so tty1 comes before tty1a.
    return a.size() - i < b.size() - j;
}

QStringList SystemPortNames() {
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names.append(info.portName());
    return names;
}

} // namespace

QStringList ArrangeWindowsPorts(const QStringList& names) {
    QStringList all =
        WithoutCaseDuplicates(names + QStringList{QStringLiteral("COM1"), QStringLiteral("COM2"),
                                                  QStringLiteral("COM3"), QStringLiteral("COM4")});
    // Input {COM10, ttyX} comes out COM1, COM2, COM3, COM4, COM10, ttyX: the passes below take
    // COM0..COM99 by number, then the rest in this case-insensitive order.
    std::sort(all.begin(), all.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QStringList out;
    for (int n = 0; n <= 99; ++n)
        for (const QString& name : all)
            if (ComNumber(name) == n)
                out.append(name);
    for (const QString& name : all)
        if (ComNumber(name) < 0)
            out.append(name);
    return out;
}

QStringList ArrangeNaturalPorts(const QStringList& names) {
    QStringList out = WithoutCaseDuplicates(names);
    std::sort(out.begin(), out.end(), NaturalLess);
    return out;
}

QString FirstStartPort() {
#ifdef Q_OS_WIN
    return QStringLiteral("COM3");
#else
    // Empty when the system lists no port, through value(0).
    return ArrangeNaturalPorts(SystemPortNames()).value(0);
#endif
}

QStringList ComPortList(const QString& current, const QStringList& kept) {
    // This order decides which spelling survives a case-only clash: the system's first, then a
    // kept one, then the current one.
    QStringList names = SystemPortNames();
    names.append(kept);
    if (!current.isEmpty())
        names.append(current);
#ifdef Q_OS_WIN
    return ArrangeWindowsPorts(names);
#else
    return ArrangeNaturalPorts(names);
#endif
}
