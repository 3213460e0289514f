/*
 * Decodes the 29-byte status reply. Byte 1 holds the type, bytes 2..8 the version and date, 9..20
 * the identification, 21 the state bits, 22..25 the output modes, 26..27 the last index and 28 the
 * last key. Each decoder returns a placeholder when no valid record is held. SetData also records
 * the arrival time for TimeOuted. It latches a change of the receiver bit into frx, which Rx_cng
 * reports once and then clears.
 */
#include "status_record.h"

#include "ansi_text.h"
#include "clock.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"

namespace {

constexpr int StateOffset = 21;
constexpr int LastIndexOffset = 26;

QString Hex2(uint8_t b) {
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

void TStatClass::SetData(const QByteArray& bts, bool fresh) {
    // Read before sdt is replaced so frx compares the old receiver bit with the new one. A reply
    // of the wrong size clears sdt and leaves fttm and frx as they were.
    const bool rxBefore = Rx_on();
    sdt.clear();
    if (bts.size() != RecordSize)
        return;
    sdt = bts;
    fttm = fresh ? CurrentClock().Now().count() : 0;
    frx = Rx_on() != rxBefore;
}

bool TStatClass::TimeOuted() const {
    if (fttm == 0)
        return true;
    // Division rounds down: 5999 ms gives 5 and the status is still fresh, while 6000 ms gives 6
    // and it is stale.
    const long long wholeSeconds = (CurrentClock().Now().count() - fttm) / 1000;
    return wholeSeconds > StaleSeconds;
}

uint8_t TStatClass::Typ() const {
    // With no data the type reads as 4.
    return ValidData() ? Byte(1) : 4;
}

QString TStatClass::Typstr() const {
    const int type = Typ();
    if (type == 1 || type == 2 || type == 4)
        return QStringLiteral("ZV-%1").arg(type);
    return QStringLiteral("---");
}

QString TStatClass::Ver() const {
    if (!ValidData())
        return QStringLiteral("x.xx");
    // Three bytes printed in decimal: 1, 0, 2 give "1.02".
    return QStringLiteral("%1.%2%3").arg(Byte(2)).arg(Byte(3)).arg(Byte(4));
}

QString TStatClass::verdate() const {
    if (!ValidData())
        return QStringLiteral("x.xx xxxx-xx-xx");
    // Bytes 5..8 are printed as two hex digits each, with bytes 5 and 6 joined into the first
    // group.
    return QStringLiteral("%1 %2%3-%4-%5")
        .arg(Ver(), Hex2(Byte(5)), Hex2(Byte(6)), Hex2(Byte(7)), Hex2(Byte(8)));
}

QString TStatClass::ZVsn() const {
    if (!ValidData())
        return QString();
    QByteArray chars;
    // The identification characters are taken in reverse, from byte 15 down to byte 9.
    for (int i = 15; i >= 9; --i)
        chars.append(sdt[i]);
    // Both numbers are little-endian 16-bit values: bytes 19, 20 = 34 12 give 4660.
    const int a = Byte(19) | (Byte(20) << 8);
    const int b = Byte(17) | (Byte(18) << 8);
    return QStringLiteral("%1.%2.%3.%4").arg(a).arg(b).arg(Byte(16)).arg(AnsiToText(chars));
}

QString TStatClass::ShownZVsn() const {
    const QString zvsn = ZVsn();
    // Only the trailing character part can hold a NUL, so the cut drops the unused end of the
    // identification.
    const int nul = zvsn.indexOf(QChar(u'\0'));
    return nul < 0 ? zvsn : zvsn.left(nul);
}

bool TStatClass::Identified() const {
    constexpr int First = 9, Last = 20;
    if (!ValidData())
        return false;
    for (int i = First; i <= Last; ++i)
        if (Byte(i) != 0)
            return true;
    return false;
}

bool TStatClass::FirmwareSupported() const {
    // Without data verdate starts with "x", which sorts above "1", so an empty status is never
    // supported.
    return verdate().compare(QLatin1String(NewestFirmware)) <= 0;
}

uint8_t TStatClass::Tryb(int onr) const {
    // Outputs the controller type lacks return 255: a ZV-2 answers only outputs 1 and 2.
    if (!ValidData() || onr < 1 || onr > 4 || onr > Typ())
        return 255;
    return Byte(StateOffset + onr);
}

QString TStatClass::Trybstr(int onr) const {
    switch (Tryb(onr)) {
    case 0:
        return ResourceText(Text::OutputPulse);
    case 1:
        return ResourceText(Text::OutputMonostable);
    case 2:
        return ResourceText(Text::OutputBistable);
    default:
        return QStringLiteral("---");
    }
}

bool TStatClass::StateBit(int bit) const {
    return ValidData() && (Byte(StateOffset) & (1u << bit));
}

bool TStatClass::Wy_Cx_NC(int x) const {
    // Outputs 1..4 use state bits 3..6.
    return x >= 1 && x <= 4 && StateBit(x + 2);
}

bool TStatClass::Rx_cng() {
    const bool changed = frx;
    frx = false;
    return changed;
}

int16_t TStatClass::LastIDX() const {
    if (!ValidData())
        return -1;
    // Big-endian, so 0xFFFF reads as -1, the same as no data; ClrLastIDX writes exactly that.
    return int16_t((Byte(LastIndexOffset) << 8) | Byte(LastIndexOffset + 1));
}

void TStatClass::ClrLastIDX() {
    if (!ValidData())
        return;
    sdt[LastIndexOffset] = char(0xFF);
    sdt[LastIndexOffset + 1] = char(0xFF);
}

uint8_t TStatClass::LastKey() const {
    // The stored key is 0-based; this returns it counted from 1.
    return ValidData() ? uint8_t(Byte(28) + 1) : 0;
}
