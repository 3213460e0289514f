/*
 * Keeps the 42-byte configuration as raw bytes in fdt, with a copy in fdt_bck. Getters and setters
 * read and write fixed offsets, and the *_ed checks compare the same range in both copies. SetData
 * loads a record and resets the copy; SetDt2bck accepts the edits. While fdt holds fewer than 42
 * bytes, every accessor does nothing or returns empty, 0 or false.
 */
#include "config_record.h"

#include "ansi_text.h"

#include <algorithm>

namespace {

constexpr uint16_t DefaultTenths = 10;

// Output nr's time sits at 2 x nr - 1 as two little-endian bytes: offsets 1, 3, 5 and 7.
int TimeOffset(int nr) {
    return 2 * nr - 1;
}

bool OutputInRange(int nr) {
    return nr >= 1 && nr <= 4;
}

bool IsBlankOrControl(char c) {
    return uint8_t(c) <= 0x20;
}

} // namespace

TCfgClass::TCfgClass()
    : fdt(RecordSize, '\0') {
    for (int nr = 1; nr <= 4; ++nr)
        fdt[TimeOffset(nr)] = char(DefaultTenths);
    fdt_bck = fdt;
}

uint16_t TCfgClass::Tmn(int nr) const {
    if (!Valid() || !OutputInRange(nr))
        return 0;
    const int offset = TimeOffset(nr);
    const int tenths = uint8_t(fdt[offset]) | (uint8_t(fdt[offset + 1]) << 8);
    // Tenths become whole seconds, truncated and clamped to 1..3600; the default of 10 tenths
    // reads as 1 second.
    return uint16_t(std::clamp(tenths / 10, 1, MaxSeconds));
}

void TCfgClass::SetTmn(int nr, uint16_t seconds) {
    if (!Valid() || !OutputInRange(nr))
        return;
    // At most 3600 seconds, which is 36000 tenths and fits in the two bytes.
    const int tenths = std::min<int>(seconds, MaxSeconds) * 10;
    fdt[TimeOffset(nr)] = char(tenths & 0xFF);
    fdt[TimeOffset(nr) + 1] = char(tenths >> 8);
}

QString TCfgClass::nazwa() const {
    if (!Valid())
        return QString();
    const QByteArray field = fdt.mid(NameOffset, NameSize);
    const int end = field.indexOf('\0');
    return AnsiToText(end < 0 ? field : field.left(end));
}

void TCfgClass::WriteField(int offset, int size, const QString& text) {
    if (!Valid())
        return;
    const QByteArray bytes = TextToAnsi(text).left(size);
    // The text is cut to the field size and the rest of the field is filled with zero bytes, so a
    // shorter text leaves no old bytes behind.
    for (int i = 0; i < size; ++i)
        fdt[offset + i] = i < bytes.size() ? bytes[i] : '\0';
}

void TCfgClass::setNazwa(const QString& name) {
    WriteField(NameOffset, NameSize, name);
}

void TCfgClass::setHaslo(const QString& password) {
    WriteField(PasswordOffset, PasswordSize, password);
}

bool TCfgClass::block() const {
    return Valid() && uint8_t(fdt[LockOffset]) == LockedValue;
}

void TCfgClass::setBlock(bool locked) {
    if (Valid())
        fdt[LockOffset] = char(locked ? LockedValue : 0x00);
}

void TCfgClass::SetData(const QByteArray& bts) {
    // A block of the wrong size leaves fdt empty, so the record becomes invalid, while fdt_bck and
    // FwasRead keep their former values.
    fdt.clear();
    if (bts.size() != RecordSize)
        return;
    fdt = bts;
    fdt_bck = bts;
    FwasRead = true;
}

bool TCfgClass::RangeEdited(int offset, int length) const {
    if (fdt.isEmpty())
        return false;
    return fdt.mid(offset, length) != fdt_bck.mid(offset, length);
}

bool TCfgClass::Tmn_ed(int nr) const {
    return OutputInRange(nr) && RangeEdited(TimeOffset(nr), 2);
}

bool TCfgClass::block_ed() const {
    if (fdt.isEmpty())
        return false;
    const bool lockedBefore =
        fdt_bck.size() > LockOffset && uint8_t(fdt_bck[LockOffset]) == LockedValue;
    return block() != lockedBefore;
}

QString TCfgClass::haslo_buf(const QByteArray& buf) {
    if (buf.size() < RecordSize)
        return QString();
    QByteArray password;
    for (int i = PasswordOffset; i < PasswordOffset + PasswordSize; ++i) {
        if (uint8_t(buf[i]) < 0x14)
            break;
        password.append(buf[i]);
    }
    while (!password.isEmpty() && IsBlankOrControl(password.front()))
        password.remove(0, 1);
    while (!password.isEmpty() && IsBlankOrControl(password.back()))
        password.chop(1);
    return AnsiToText(password);
}
