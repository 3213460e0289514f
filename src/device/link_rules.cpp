/*
 * Makes protocol decisions on top of the raw link. It checks whether a configuration answer admits
 * the program's password and whether a status reply names firmware the program refuses. It also
 * packs a remote list into a tagged slot stream and cuts that stream back into a bit list and
 * records. ComposeListWrite emits one bit-list entry followed by record entries. TakeListEntries
 * consumes that layout from the front of a growing buffer and leaves any incomplete tail for a
 * later call.
 */
#include "link_rules.h"

#include "config_record.h"
#include "link_constants.h"
#include "remote_record.h"
#include "slot_bits.h"
#include "status_record.h"

namespace LinkRules {

QString ControllerPassword(const QByteArray& answer) {
    return TCfgClass::haslo_buf(answer);
}

// Refused only when the answer is shorter than a configuration record. A controller password that
// is blank after trimming accepts any program password; otherwise it must equal haslo or
// haslo_bck.
PasswordCheck CheckCommPassword(const QByteArray& answer, const QString& haslo,
                                const QString& haslo_bck) {
    if (answer.size() < TCfgClass::RecordSize)
        return PasswordCheck::Refused;
    const QString controller = ControllerPassword(answer).trimmed();
    if (controller.isEmpty() || controller == haslo || controller == haslo_bck)
        return PasswordCheck::Accepted;
    return PasswordCheck::Differs;
}

bool FirmwareRefused(const QByteArray& statusAnswer) {
    TStatClass status;
    status.SetData(statusAnswer, false);
    // A status that does not parse counts as not refused, so only a valid reply with unsupported
    // firmware returns true.
    return status.ValidData() && !status.FirmwareSupported();
}

QByteArray ListBits(const QList<TpilotClass>& list) {
    QByteArray bits = SlotBits::Empty();
    // Entries past position 1023 get no bit. A serial of 0 leaves its bit clear: serials 5, 0, 9
    // set bits 0 and 2.
    for (int i = 0; i < list.size() && i < SlotBits::Positions; ++i)
        if (list[i].sn() != 0)
            SlotBits::Set(bits, i);
    return bits;
}

QByteArray ComposeListWrite(const QList<TpilotClass>& list, bool writeAll) {
    QByteArray out = LinkConst::BitListTag + ListBits(list);
    for (const TpilotClass& remote : list)
        if (writeAll || remote.Edited())
            out += LinkConst::RecordTag + remote.GetData().left(TpilotClass::RecordSize);
    return out;
}

void TakeListEntries(QByteArray& slot, QByteArray& bits, QList<QByteArray>& records) {
    constexpr int MinimumLook = 20;
    constexpr int BitEntry = SlotBits::ListBytes + 1;
    constexpr int RecordEntry = TpilotClass::RecordSize + 1;
    // Every entry is longer than 20 bytes, so a shorter remainder cannot hold a whole one.
    while (slot.size() >= MinimumLook) {
        const char tag = slot[0];
        if (tag == LinkConst::BitListTag) {
            // An incomplete entry stays at the front of slot so a later call can finish it once
            // more bytes have arrived.
            if (slot.size() < BitEntry)
                return;
            bits = slot.mid(1, SlotBits::ListBytes);
            // A new bit list starts a new list, so records gathered before it are dropped.
            records.clear();
            slot.remove(0, BitEntry);
        } else if (tag == LinkConst::RecordTag) {
            if (slot.size() < RecordEntry)
                return;
            records.append(slot.mid(1, TpilotClass::RecordSize));
            slot.remove(0, RecordEntry);
        } else {
            // Unknown bytes are skipped one at a time until a tag lines up again.
            slot.remove(0, 1);
        }
    }
}

} // namespace LinkRules
