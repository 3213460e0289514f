/*
 * Keeps a controller's remotes as TpilotClass records in display order and does the list
 * bookkeeping: adding remotes, finding serial numbers, dropping empty remotes, renumbering and
 * sorting. Each remote carries its own position (idx), separate from its list index. A new remote
 * takes the position after the highest one. When that position reaches MaxRemotes, Renumber packs
 * the positions to 0..n-1 in position order and then restores the chosen sort. Defidx is a list
 * index, so SortList remaps it after every reorder.
 */
#include "remote_list.h"

#include "device/default_remote_name.h"
#include "lang/text_case.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace {

// Names are cut to this many characters.
constexpr int MaxShortString = 255;
constexpr int KeyCount = 8;
constexpr int DefaultKeys = 4;

// Gives -1, 0 or 1 using only operator<.
template <typename T> int Compare(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The names' sort keys, made once per sort: a collator compares thousands of times.
std::vector<QCollatorSortKey> NameKeys(const QList<TpilotClass>& items) {
    const QCollator collator = NameCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(items.size()));
    for (const TpilotClass& remote : items)
        keys.push_back(collator.sortKey(remote.nazwa()));
    return keys;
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
    // items.size() >= MaxRemotes means the list is full, even when the requested position itself
    // is free.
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
    // With Defidx in range, all eight key strings are copied from the pattern. Otherwise keys 1 to
    // 4 get "1" to "4" and keys 5 to 8 are not set.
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
        // For example, serial number 0 at position 9 gives the number 10, which arg pads on the
        // left to width 4, giving "  10 ".
        const uint32_t number = sn != 0 ? sn : uint32_t(position + 1);
        label = DefaultRemoteName(QStringLiteral("%1 ").arg(number, 4));
    }
    remote.setNazwa(label.left(MaxShortString));
    items.append(remote);
    // The remote is appended at the end without re-sorting, so the returned index is always the
    // last one.
    return items.size() - 1;
}

uint16_t PltList::FindSerial(uint32_t sn, int skip) const {
    // Serial number 0 is never searched for. The separate ZeroSerial answer keeps it apart from
    // NotFound, which is one past the last index a full list can have.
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
    // For example, three remotes at positions 0, 5 and 1023 give next = 1024. Renumber makes the
    // positions 0, 1, 2, so next becomes 3. Because size < MaxRemotes was checked first, the
    // renumbered result always fits.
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
    // Sorting by position first means index i receives the i-th old position. The second sort then
    // puts back the order the list is kept in.
    SortList(QString());
    for (int i = 0; i < items.size(); ++i)
        items[i].SetIndex(uint16_t(i));
    SortList(sortType, sortDescending);
}

void PltList::SortList(const QString& key, bool descending) {
    std::vector<QCollatorSortKey> names;
    std::function<int(int, int)> primary;
    if (key == QLatin1String("sn")) {
        primary = [this](int a, int b) { return Compare(items[a].sn(), items[b].sn()); };
    } else if (key == QLatin1String("name")) {
        names = NameKeys(items);
        // names is captured by reference and outlives the sort, which finishes before this
        // function returns.
        primary = [&names](int a, int b) { return names[size_t(a)].compare(names[size_t(b)]); };
    } else {
        primary = [this](int a, int b) { return Compare(items[a].idx(), items[b].idx()); };
    }
    std::vector<int> order(size_t(items.size()));
    std::iota(order.begin(), order.end(), 0);
    // Ties fall back to ascending position even when descending. stable_sort keeps the list order
    // among equal positions.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int by = primary(a, b);
        if (by != 0)
            return descending ? by > 0 : by < 0;
        return items[a].idx() < items[b].idx();
    });
    QList<TpilotClass> sorted;
    sorted.reserve(items.size());
    for (int i : order)
        sorted.append(std::move(items[i]));
    items = std::move(sorted);
    // order[new index] holds the old index, so finding Defidx in order gives its new index. For
    // example, order {2, 0, 1} with Defidx 0 gives 1. An out-of-range Defidx is left as it is.
    const auto pattern = std::find(order.begin(), order.end(), Defidx);
    if (pattern != order.end())
        Defidx = int(pattern - order.begin());
}

QList<QByteArray> PltList::Records() const {
    QList<QByteArray> records;
    records.reserve(items.size());
    for (const TpilotClass& remote : items)
        records.append(remote.GetData());
    return records;
}

bool PltList::AnyEdited() const {
    return std::any_of(items.begin(), items.end(),
                       [](const TpilotClass& remote) { return remote.Edited(); });
}
