#pragma once

#include "device/config_record.h"
#include "remote_list.h"

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

// What a write would change on a controller: the remotes added, removed and changed and the
// configuration fields changed, comparing what the controller holds with what is written.
namespace ProjectDiff {

// One remote as the comparison sees it.
struct RemoteFacts {
    int position = 0;
    uint32_t sn = 0;
    QString name;
    std::array<uint8_t, 8> keys{}; // output masks of keys 1 to 8

    static RemoteFacts Of(const TpilotClass& remote);
};

// Bits of RemoteChange::fields.
enum RemoteField : unsigned {
    PositionField = 1,
    NameField = 4,
    KeysField = 8,
};

struct RemoteChange {
    RemoteFacts before;
    RemoteFacts after;
    unsigned fields = 0;     // RemoteField bits
    uint8_t changedKeys = 0; // bit k-1 set when key k drives other outputs
};

enum class ConfigField { Name, Password, Time1, Time2, Time3, Time4, Lock };

// Field values as text; the password's values are left empty so no report shows them.
struct ConfigChange {
    ConfigField field;
    QString before;
    QString after;
};

struct Comparison {
    QList<RemoteFacts> added;
    QList<RemoteFacts> removed;
    QList<RemoteChange> changed;
    QList<ConfigChange> config;

    bool Empty() const {
        return added.isEmpty() && removed.isEmpty() && changed.isEmpty() && config.isEmpty();
    }
};

// Remotes without a serial number count as absent. A remote is the same one on both sides
// when the serial number matches; what remains was added or removed, so a new remote in a
// deleted remote's place is one removed and one added. Results are in position order.
void CompareRemotes(const PltList& before, const PltList& after, Comparison& out);

// A changed remote whose only change is its position, as when the write renumbers the list
// after a deletion.
bool OnlyMoved(const RemoteChange& change);

// Remotes that only moved, by how far: by = after - before position, negative up the list.
struct MoveGroup {
    int by = 0;
    int count = 0;
    int firstBefore = 0; // the lowest and highest position they held
    int lastBefore = 0;
};
// One group per distance, the shortest first (up before down at equal distance).
QList<MoveGroup> MoveGroups(const QList<RemoteChange>& changed);

// Configuration fields in the order name, password, times 1 to 4, lock. An invalid side
// (nothing read) compares as no change.
void CompareConfigs(const TCfgClass& before, const TCfgClass& after, Comparison& out);

// The outputs a key mask drives, such as "1,3"; "-" for none.
QString OutputsText(uint8_t mask);

// The name of a configuration field in reports ("name", "password", "time1" ... "lock").
QString FieldKey(ConfigField field);

} // namespace ProjectDiff
