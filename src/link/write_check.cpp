/*
 * Compares a list or configuration write with what the controller returns afterwards, and builds
 * the remainder of a list write. Requests and read-backs are unpacked by
 * LinkRules::TakeListEntries into a slot bit list and records. Compare gathers differing positions
 * in a set, so each comes out once and in ascending order.
 */
#include "write_check.h"

#include "device/remote_record.h"
#include "device/slot_bits.h"
#include "link_constants.h"
#include "link_rules.h"

#include <QStringList>

#include <algorithm>
#include <set>

namespace WriteCheck {
namespace {

// Each entry is one byte longer than its data; RestOfWrite relies on these sizes to step over
// whole entries.
constexpr int BitEntry = SlotBits::ListBytes + 1;
constexpr int RecordEntry = TpilotClass::RecordSize + 1;

} // namespace

SentList Sent(const QByteArray& request) {
    SentList out;
    QByteArray entries = request;
    LinkRules::TakeListEntries(entries, out.bits, out.records);
    return out;
}

ListMismatch Compare(const SentList& sent, const QByteArray& readBits,
                     const QList<QByteArray>& readRecords) {
    std::set<int> positions;
    for (int n = 0; n < SlotBits::Positions; ++n)
        if (SlotBits::Test(sent.bits, n) != SlotBits::Test(readBits, n))
            positions.insert(n);
    ListMismatch out;
    out.bitsDiffer = !positions.empty();
    for (int i = 0; i < sent.records.size(); ++i)
        if (i >= readRecords.size() || readRecords[i] != sent.records[i])
            positions.insert(TpilotClass(sent.records[i]).idx());
    out.positions = QList<int>(positions.begin(), positions.end());
    return out;
}

ListMismatch CheckList(const QByteArray& request, QByteArray readBack) {
    QByteArray bits;
    QList<QByteArray> records;
    LinkRules::TakeListEntries(readBack, bits, records);
    return Compare(Sent(request), bits, records);
}

QString PositionsText(const QList<int>& positions, int first) {
    QStringList runs;
    for (int i = 0; i < positions.size();) {
        int last = i;
        // Extends the run while positions step by one: {3, 7, 10, 11, 12} gives "3, 7, 10-12", or
        // "4, 8, 11-13" with first 1.
        while (last + 1 < positions.size() && positions[last + 1] == positions[last] + 1)
            ++last;
        runs.append(
            last == i
                ? QString::number(positions[i] + first)
                : QStringLiteral("%1-%2").arg(positions[i] + first).arg(positions[last] + first));
        i = last + 1;
    }
    return runs.join(QStringLiteral(", "));
}

int SameLead(const QByteArray& request, QByteArray readBack) {
    const QList<QByteArray> sent = Sent(request).records;
    QByteArray bits;
    QList<QByteArray> read;
    LinkRules::TakeListEntries(readBack, bits, read);
    int same = 0;
    while (same < sent.size() && same < read.size() && sent[same] == read[same])
        ++same;
    return same;
}

QByteArray RestOfWrite(const QByteArray& request, int acknowledged) {
    // A request that does not start with a bit list entry is returned whole. Otherwise, with
    // acknowledged 2 it keeps the bit list and skips 2 * RecordEntry bytes; a negative count acts
    // as 0.
    if (request.size() < BitEntry || request[0] != LinkConst::BitListTag)
        return request;
    return request.left(BitEntry) + request.mid(BitEntry + std::max(0, acknowledged) * RecordEntry);
}

QList<int> ConfigDifferences(const QByteArray& writeRequest, const QByteArray& readAnswer) {
    QList<int> out;
    const int size = std::max(writeRequest.size(), readAnswer.size());
    // Offset 0 is skipped, and bytes past the end of either side differ: a 10-byte request against
    // an 8-byte answer adds offsets 8 and 9.
    for (int i = 1; i < size; ++i)
        if (i >= writeRequest.size() || i >= readAnswer.size() || writeRequest[i] != readAnswer[i])
            out.append(i);
    return out;
}

} // namespace WriteCheck
