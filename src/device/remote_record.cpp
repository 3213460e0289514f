/*
 * Reads and writes the fields of one 30-byte remote record held in dt. dt_bck is a copy taken at
 * construction or at CopyDt2bck, and the Edited methods compare against it. The constructor pads
 * short input, so a constructed record always passes Valid. The key masks for keys 0..7 are single
 * bytes at offsets 13 down to 6, just before the name.
 */
#include "remote_record.h"

#include "ansi_text.h"
#include "hex_dump.h"

#include <QStringList>

namespace {

constexpr int KeyZeroOffset = 13;

// Key 0 sits at byte 13 and key 7 at byte 6, so the masks run backwards.
int KeyOffset(int key) {
    return KeyZeroOffset - key;
}

bool KeyInRange(int key) {
    return key >= 0 && key <= 7;
}

} // namespace

TpilotClass::TpilotClass(const QByteArray& bts, TypeSupplier ZV_typ)
    : dt(bts)
    , fZVtyp(std::move(ZV_typ)) {
    // Zero-pads to 30 bytes; longer input is kept whole. dt_bck starts equal to dt, so a new
    // record reads as unedited.
    if (dt.size() < RecordSize)
        dt.append(QByteArray(RecordSize - dt.size(), '\0'));
    dt_bck = dt;
}

uint16_t TpilotClass::idx() const {
    if (!Valid())
        return 0;
    // The index is big-endian in bytes 0..1, unlike the serial: bytes 01 2C give 300.
    return uint16_t((uint8_t(dt[0]) << 8) | uint8_t(dt[1]));
}

void TpilotClass::SetIndex(uint16_t idx) {
    if (!Valid())
        return;
    dt[0] = char(idx >> 8);
    dt[1] = char(idx & 0xFF);
}

uint32_t TpilotClass::sn() const {
    if (!Valid())
        return 0;
    uint32_t value = 0;
    // Builds the value from byte 5 down to byte 2: bytes 2..5 = 78 56 34 12 give 0x12345678.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | uint8_t(dt[SerialOffset + i]);
    return value;
}

void TpilotClass::setSn(uint32_t value) {
    if (!Valid())
        return;
    for (int i = 0; i < 4; ++i)
        dt[SerialOffset + i] = char((value >> (8 * i)) & 0xFF);
}

QString TpilotClass::nazwa() const {
    if (!Valid())
        return QString();
    const QByteArray field = dt.mid(NameOffset, NameSize);
    // A name that fills all 16 bytes has no terminator and is taken whole.
    const int end = field.indexOf('\0');
    return AnsiToText(end < 0 ? field : field.left(end));
}

void TpilotClass::setNazwa(const QString& name) {
    if (!Valid())
        return;
    const QByteArray bytes = TextToAnsi(name).left(NameSize);
    // The encoded text is cut to 16 bytes and the remainder is zero-filled, so no characters of a
    // longer old name remain.
    for (int i = 0; i < NameSize; ++i)
        dt[NameOffset + i] = i < bytes.size() ? bytes[i] : '\0';
}

QString TpilotClass::StrData() const {
    return HexText(dt);
}

QString TpilotClass::SnStr() const {
    const uint32_t value = sn();
    // Serial 0 marks an empty slot and shows as blank.
    return value == 0 ? QString() : QString::number(value);
}

uint8_t TpilotClass::MxOuts() const {
    // Without a supplier the record assumes 4 outputs.
    return fZVtyp ? fZVtyp() : 4;
}

uint8_t TpilotClass::KeyMask(int k) const {
    if (!Valid() || !KeyInRange(k))
        return 0;
    return uint8_t(dt[KeyOffset(k)]);
}

QString TpilotClass::GetKeyStr(int k) const {
    const int n = MxOuts();
    const uint8_t m = KeyMask(k);
    // A mask with none of its low four bits set shows as blank. Otherwise the set outputs are
    // listed from 1: mask 0x05 with 4 outputs gives "1,3".
    if (n == 0 || n > 8 || (m & 0x0F) == 0)
        return QString();
    QStringList outputs;
    for (int i = 0; i < n; ++i)
        if (m & (1u << i))
            outputs.append(QString::number(i + 1));
    return outputs.join(QLatin1Char(','));
}

void TpilotClass::SetKeyStr(int key, const QString& ss) {
    if (!Valid() || !KeyInRange(key))
        return;
    const int n = MxOuts();
    uint8_t m = 0;
    // Each digit 1..n found anywhere in the text sets its bit, so "1,3" and "31" both give 0x05.
    // Digits above the output count are ignored.
    for (int i = 1; i <= n && i <= 8; ++i)
        if (ss.contains(QChar(u'0' + i)))
            m |= uint8_t(1u << (i - 1));
    dt[KeyOffset(key)] = char(m);
}

bool TpilotClass::RangeDiffers(int offset, int length) const {
    if (!Valid())
        return false;
    // Compares dt with the backup taken at construction or at the last CopyDt2bck.
    return dt.mid(offset, length) != dt_bck.mid(offset, length);
}

bool TpilotClass::SnEdited() const {
    return RangeDiffers(SerialOffset, 4);
}

bool TpilotClass::NameEdited() const {
    return RangeDiffers(NameOffset, NameSize);
}

bool TpilotClass::KeyEdited(int key) const {
    if (!KeyInRange(key))
        return false;
    return RangeDiffers(KeyOffset(key), 1);
}
