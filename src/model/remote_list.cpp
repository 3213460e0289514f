#include "remote_list.h"

#include "default_remote_name.h"

#include <algorithm>

namespace {

constexpr int MaxShortString = 255;
constexpr int KeyCount = 8;
constexpr int DefaultKeys = 4;

// The name field up to its first zero byte, viewed in place: sorting compares thousands.
QByteArrayView NameBytes(const QByteArray& record) {
    const QByteArrayView field =
        QByteArrayView(record).sliced(TpilotClass::NameOffset, TpilotClass::NameSize);
    const qsizetype end = field.indexOf('\0');
    return end < 0 ? field : field.first(end);
}

} // namespace

PltList::PltList(TpilotClass::TypeSupplier typeSource)
    : typeSource(std::move(typeSource)) {}

void PltList::Append(const QByteArray& record) {
    items.append(TpilotClass(record, typeSource));
}

int PltList::GenerateNewPlt(uint32_t sn, const QString& name) {
    const int position = NextFreePosition();
    if (position < 0)
        return -1;
    return AddNewRemote(position, sn, name);
}

int PltList::GenerateNewPltAt(int position, uint32_t sn, const QString& name) {
    if (position < 0 || position >= MaxRemotes || items.size() >= MaxRemotes ||
        PositionTaken(position))
        return -1;
    return AddNewRemote(position, sn, name);
}

bool PltList::PositionTaken(int position) const {
    for (const TpilotClass& remote : items)
        if (remote.idx() == position)
            return true;
    return false;
}

int PltList::AddNewRemote(int position, uint32_t sn, const QString& name) {
    TpilotClass remote(QByteArray(), typeSource);
    if (!items.isEmpty() && Defidx >= 0 && Defidx < items.size()) {
        for (int k = 0; k < KeyCount; ++k)
            remote.SetKeyStr(k, items[Defidx].GetKeyStr(k));
    } else {
        for (int k = 0; k < DefaultKeys; ++k)
            remote.SetKeyStr(k, QString::number(k + 1));
    }
    remote.SetIndex(uint16_t(position));
    remote.setSn(sn);
    QString label = name;
    if (label.isEmpty()) {
        const uint32_t number = sn != 0 ? sn : uint32_t(position + 1);
        label = DefaultRemoteName(QStringLiteral("%1 ").arg(number, 4));
    }
    remote.setNazwa(label.left(MaxShortString));
    items.append(remote);
    return items.size() - 1;
}

uint16_t PltList::FindSerial(uint32_t sn, int skip) const {
    if (sn == 0)
        return ZeroSerial;
    for (int i = 0; i < items.size(); ++i)
        if (i != skip && items[i].sn() == sn)
            return uint16_t(i);
    return NotFound;
}

int PltList::HighestPositionPlusOne() const {
    int next = 0;
    for (const TpilotClass& remote : items)
        next = std::max(next, remote.idx() + 1);
    return next;
}

int PltList::NextFreePosition() {
    if (items.size() >= MaxRemotes)
        return -1;
    int next = HighestPositionPlusOne();
    if (next >= MaxRemotes) {
        Renumber();
        next = HighestPositionPlusOne();
    }
    return next;
}

void PltList::RemoveEmpty() {
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const TpilotClass& remote) { return remote.sn() == 0; }),
                items.end());
}

void PltList::Renumber() {
    SortList(QString());
    for (int i = 0; i < items.size(); ++i)
        items[i].SetIndex(uint16_t(i));
    SortList(sortType);
}

void PltList::SortList(const QString& key) {
    if (key == QLatin1String("sn")) {
        std::sort(items.begin(), items.end(),
                  [](const TpilotClass& a, const TpilotClass& b) { return a.sn() < b.sn(); });
    } else if (key == QLatin1String("name")) {
        std::sort(items.begin(), items.end(), [](const TpilotClass& a, const TpilotClass& b) {
            const QByteArray da = a.GetData();
            const QByteArray db = b.GetData();
            return NameBytes(da) < NameBytes(db);
        });
    } else {
        std::sort(items.begin(), items.end(),
                  [](const TpilotClass& a, const TpilotClass& b) { return a.idx() < b.idx(); });
    }
}

bool PltList::AnyEdited() const {
    return std::any_of(items.begin(), items.end(),
                       [](const TpilotClass& remote) { return remote.Edited(); });
}
