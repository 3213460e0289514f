/*
 * Works out what a write would change on a controller by comparing two remote lists and two
 * configuration records into a Comparison. CompareRemotes reduces each list to RemoteFacts for
 * remotes with a nonzero serial number, sorted by position. PairBySerial then takes matching
 * serial numbers out of both lists. What stays in the old list is reported as removed, and what
 * stays in the new one as added. MoveGroups condenses the changed remotes that only moved, and
 * CompareConfigs appends the differing configuration fields as text, with OutputsText and FieldKey
 * supplying report wording.
 */
#include "project_diff.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace ProjectDiff {

// keys[k] holds the output mask of key k + 1, read for key indexes 0 to 7.
RemoteFacts RemoteFacts::Of(const TpilotClass& remote) {
    RemoteFacts facts;
    facts.position = remote.idx();
    facts.sn = remote.sn();
    facts.name = remote.nazwa();
    for (int k = 0; k < 8; ++k)
        facts.keys[size_t(k)] = remote.KeyMask(k);
    return facts;
}

namespace {

QList<RemoteFacts> Present(const PltList& list) {
    QList<RemoteFacts> out;
    for (const TpilotClass& remote : list.Items())
        if (remote.sn() != 0)
            out.append(RemoteFacts::Of(remote));
    // Sorting here makes the removed and added lists come out in position order, because
    // PairBySerial keeps the order of what it leaves behind.
    std::sort(out.begin(), out.end(),
              [](const RemoteFacts& a, const RemoteFacts& b) { return a.position < b.position; });
    return out;
}

// The serial number is not compared, because pairing already made it equal. For example, if key
// indexes 0 and 2 differ, changedKeys becomes 0b101 = 5 and KeysField is set.
RemoteChange Change(const RemoteFacts& before, const RemoteFacts& after) {
    RemoteChange change{before, after};
    if (before.position != after.position)
        change.fields |= PositionField;
    if (before.name != after.name)
        change.fields |= NameField;
    for (int k = 0; k < 8; ++k)
        if (before.keys[size_t(k)] != after.keys[size_t(k)])
            change.changedKeys |= uint8_t(1u << k);
    if (change.changedKeys)
        change.fields |= KeysField;
    return change;
}

// Pairs the remotes with the same serial number and removes them from both lists. Never by
// position: a deleted remote's place taken by a new one is not one remote changed.
void PairBySerial(QList<RemoteFacts>& before, QList<RemoteFacts>& after,
                  QList<RemoteChange>& changed) {
    // i advances only when no partner is found. On a match, removeAt(i) shifts the next entry into
    // slot i, so the same index is examined again. Each old entry takes the first new entry with
    // its serial number.
    for (int i = 0; i < before.size();) {
        const auto match = std::find_if(after.begin(), after.end(),
                                        [&](const RemoteFacts& a) { return a.sn == before[i].sn; });
        if (match == after.end()) {
            ++i;
            continue;
        }
        const RemoteChange change = Change(before[i], *match);
        // A pair with no difference leaves every result list, so an unchanged remote is reported
        // nowhere.
        if (change.fields)
            changed.append(change);
        after.erase(match);
        before.removeAt(i);
    }
}

} // namespace

void CompareRemotes(const PltList& before, const PltList& after, Comparison& out) {
    QList<RemoteFacts> old = Present(before);
    QList<RemoteFacts> now = Present(after);
    QList<RemoteChange> changed;
    PairBySerial(old, now, changed);
    // Changes are ordered by their new position.
    std::sort(changed.begin(), changed.end(), [](const RemoteChange& a, const RemoteChange& b) {
        return a.after.position < b.after.position;
    });
    // The results are appended, so entries already in out are kept.
    out.changed += changed;
    out.removed += old;
    out.added += now;
}

bool OnlyMoved(const RemoteChange& change) {
    return change.fields == PositionField;
}

QList<MoveGroup> MoveGroups(const QList<RemoteChange>& changed) {
    QList<MoveGroup> groups;
    for (const RemoteChange& c : changed) {
        if (!OnlyMoved(c))
            continue;
        // For example, a remote that moved from 5 to 3 gives by = -2 and at = 5.
        const int by = c.after.position - c.before.position;
        const int at = c.before.position;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [by](const MoveGroup& g) { return g.by == by; });
        if (group == groups.end()) {
            // A new group starts with count 1 and both bounds at this remote's old position.
            groups.append({by, 1, at, at});
            continue;
        }
        ++group->count;
        group->firstBefore = std::min(group->firstBefore, at);
        group->lastBefore = std::max(group->lastBefore, at);
    }
    // Groups are ordered by absolute distance and then by sign, so by values 3, -1, 1, -3 sort to
    // -1, 1, -3, 3.
    std::sort(groups.begin(), groups.end(), [](const MoveGroup& a, const MoveGroup& b) {
        return std::abs(a.by) != std::abs(b.by) ? std::abs(a.by) < std::abs(b.by) : a.by < b.by;
    });
    return groups;
}

void CompareConfigs(const TCfgClass& before, const TCfgClass& after, Comparison& out) {
    // If either side is invalid, no configuration entry is added at all.
    if (!before.Valid() || !after.Valid())
        return;
    const auto add = [&out](ConfigField field, const QString& a, const QString& b) {
        if (a != b)
            out.config.append({field, a, b});
    };
    add(ConfigField::Name, before.nazwa(), after.nazwa());
    // The password is compared, but both values stay empty in the result.
    if (before.haslo() != after.haslo())
        out.config.append({ConfigField::Password, QString(), QString()});
    const ConfigField times[] = {ConfigField::Time1, ConfigField::Time2, ConfigField::Time3,
                                 ConfigField::Time4};
    // Tmn is numbered from 1, hence times[nr - 1]; each time is compared as its decimal text.
    for (int nr = 1; nr <= 4; ++nr)
        add(times[nr - 1], QString::number(before.Tmn(nr)), QString::number(after.Tmn(nr)));
    // The lock is compared as "on" or "off" text, so a report can show it directly.
    const auto lock = [](const TCfgClass& cfg) {
        return cfg.block() ? QStringLiteral("on") : QStringLiteral("off");
    };
    add(ConfigField::Lock, lock(before), lock(after));
}

// Bit i maps to output i + 1, and only bits 0 to 3 are read. For example, mask 5 gives "1,3" and
// mask 0 gives "-".
QString OutputsText(uint8_t mask) {
    QStringList outputs;
    for (int i = 0; i < 4; ++i)
        if (mask & (1u << i))
            outputs.append(QString::number(i + 1));
    return outputs.isEmpty() ? QStringLiteral("-") : outputs.join(QLatin1Char(','));
}

QString FieldKey(ConfigField field) {
    switch (field) {
    case ConfigField::Name:
        return QStringLiteral("name");
    case ConfigField::Password:
        return QStringLiteral("password");
    case ConfigField::Time1:
    case ConfigField::Time2:
    case ConfigField::Time3:
    case ConfigField::Time4:
        // This relies on Time1 to Time4 being consecutive enumerators: Time3 gives 3 - 1 + 1 = 3,
        // which yields "time3".
        return QStringLiteral("time%1").arg(int(field) - int(ConfigField::Time1) + 1);
    case ConfigField::Lock:
        return QStringLiteral("lock");
    }
    // This is reached only for a value outside the named enumerators.
    return QString();
}

} // namespace ProjectDiff
