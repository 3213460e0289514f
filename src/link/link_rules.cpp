/*
 * Applies the link rules the window and zvctl share: password comparison against a configuration
 * answer, firmware and identity checks on status records, and building and parsing the tagged byte
 * streams of list transfers. A list stream is one bit list entry (the tag 0x80 and the slot bits)
 * followed by record entries (the tag 0x1E and one record). ComposeListWrite and
 * ComposeListChanges produce that layout for the worker, and TakeListEntries reads it back from a
 * result slot piece by piece as it grows.
 */
#include "link_rules.h"

#include "device/config_record.h"
#include "device/remote_record.h"
#include "device/slot_bits.h"
#include "device/status_record.h"
#include "link_constants.h"

#include <QHash>

namespace LinkRules {

QString ControllerPassword(const QByteArray& answer) {
    return TCfgClass::haslo_buf(answer);
}

PasswordCheck CheckCommPassword(const QByteArray& answer, const QString& haslo,
                                const QString& haslo_bck) {
    // Too short to reach the password field, so the answer is refused rather than read.
    if (answer.size() < TCfgClass::RecordSize)
        return PasswordCheck::Refused;
    const QString controller = ControllerPassword(answer).trimmed();
    // Trimmed, so padding in the field does not count; a controller with no password accepts any
    // project.
    if (controller.isEmpty() || controller == haslo || controller == haslo_bck)
        return PasswordCheck::Accepted;
    return PasswordCheck::Differs;
}

bool FirmwareRefused(const QByteArray& statusAnswer) {
    TStatClass status;
    status.SetData(statusAnswer, false);
    // An invalid status answer is never reported as refused firmware.
    return status.ValidData() && !status.FirmwareSupported();
}

bool AnotherController(const TStatClass& source, const TStatClass& connected) {
    // A source that never identified itself is never another controller.
    return source.Identified() &&
           (source.Typ() != connected.Typ() || source.ZVsn() != connected.ZVsn());
}

QString ControllerIdentity(const TStatClass& status, const QString& name) {
    const QString shown = status.Typstr() + QLatin1Char(' ') + status.ShownZVsn();
    const QString site = name.trimmed();
    return site.isEmpty() ? shown : shown + QStringLiteral(" (") + site + QLatin1Char(')');
}

QByteArray ListBits(const QList<TpilotClass>& list) {
    QByteArray bits = SlotBits::Empty();
    for (const TpilotClass& remote : list)
        if (remote.sn() != 0 && remote.idx() < SlotBits::Positions)
            SlotBits::Set(bits, remote.idx());
    return bits;
}

QByteArray ComposeListWrite(const QList<TpilotClass>& list, bool writeAll) {
    // Each record is cut to RecordSize, so every record entry is RecordSize + 1 bytes, the step
    // the worker removes per write.
    QByteArray out = LinkConst::BitListTag + ListBits(list);
    for (const TpilotClass& remote : list)
        if (writeAll || remote.Edited())
            out += LinkConst::RecordTag + remote.GetData().left(TpilotClass::RecordSize);
    return out;
}

QByteArray ComposeListChanges(const QList<TpilotClass>& list, const QList<QByteArray>& held) {
    QHash<int, QByteArray> heldAt;
    // Keyed by position; insert replaces, so a later held record at the same position wins.
    for (const QByteArray& record : held)
        heldAt.insert(TpilotClass(record).idx(), record.left(TpilotClass::RecordSize));
    QByteArray out = LinkConst::BitListTag + ListBits(list);
    for (const TpilotClass& remote : list) {
        const QByteArray record = remote.GetData().left(TpilotClass::RecordSize);
        // A position the controller does not hold yields an empty value, so its remote differs and
        // is sent; remotes without a serial number are never sent.
        if (remote.sn() != 0 && heldAt.value(remote.idx()) != record)
            out += LinkConst::RecordTag + record;
    }
    return out;
}

void TakeListEntries(QByteArray& slot, QByteArray& bits, QList<QByteArray>& records) {
    // Below 20 bytes nothing is taken, and the bytes wait for the next call.
    constexpr int MinimumLook = 20;
    constexpr int BitEntry = SlotBits::ListBytes + 1;
    constexpr int RecordEntry = TpilotClass::RecordSize + 1;
    while (slot.size() >= MinimumLook) {
        const char tag = slot[0];
        if (tag == LinkConst::BitListTag) {
            // Incomplete entry: left in place, with the bytes after it, until more arrive.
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
            // Unknown byte: dropping just one byte lets the scan resynchronise on the next tag.
            slot.remove(0, 1);
        }
    }
}

} // namespace LinkRules
