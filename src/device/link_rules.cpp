#include "link_rules.h"

#include "config_record.h"
#include "link_constants.h"
#include "remote_record.h"
#include "slot_bits.h"
#include "status_record.h"

#include <algorithm>

namespace LinkRules {

QString ControllerPassword(const QByteArray& answer) {
    return TCfgClass::haslo_buf(answer);
}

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
    return status.ValidData() && !status.FirmwareSupported();
}

QByteArray ComposeListWrite(const std::vector<TpilotClass>& list, bool writeAll) {
    QByteArray bits = SlotBits::Empty();
    for (size_t i = 0; i < list.size() && i < size_t(SlotBits::Positions); ++i)
        if (list[i].sn() != 0)
            SlotBits::Set(bits, int(i));
    QByteArray out = LinkConst::BitListTag + bits;
    for (const TpilotClass& remote : list)
        if (writeAll || remote.Edited())
            out += LinkConst::RecordTag + remote.GetData().left(TpilotClass::RecordSize);
    return out;
}

void DropEmptyAndRenumber(std::vector<TpilotClass>& list) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const TpilotClass& r) { return r.sn() == 0; }),
        list.end());
    std::stable_sort(list.begin(), list.end(),
                     [](const TpilotClass& a, const TpilotClass& b) { return a.idx() < b.idx(); });
    for (size_t i = 0; i < list.size(); ++i)
        list[i].SetIndex(uint16_t(i));
}

} // namespace LinkRules
