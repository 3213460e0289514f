#pragma once

#include "device/remote_record.h"

#include <QList>
#include <QString>
#include <cstdint>

// The remote list of one controller, in display order, with the pattern remote whose key
// assignment new remotes copy. Shared by the window's grid, the import and zvctl.
class PltList {
public:
    static constexpr int MaxRemotes = 1024;
    // Answers of FindSerial.
    static constexpr uint16_t NotFound = 1024;
    static constexpr uint16_t ZeroSerial = 0xFFFF;

    explicit PltList(TpilotClass::TypeSupplier typeSource = {});

    int size() const { return items.size(); }
    bool isEmpty() const { return items.isEmpty(); }
    TpilotClass& operator[](int i) { return items[i]; }
    const TpilotClass& operator[](int i) const { return items[i]; }
    const QList<TpilotClass>& Items() const { return items; }
    void clear() { items.clear(); }
    // Adds a record as it stands, giving it the list's controller type source.
    void Append(const QByteArray& record);

    const TpilotClass::TypeSupplier& TypeSource() const { return typeSource; }

    // List index of the pattern remote.
    int Defidx = 0;
    // "", "sn" or "name": the order the list is kept in, descending when sortDescending.
    QString sortType;
    bool sortDescending = false;

    // Adds a remote at the next free position with the pattern's keys (or keys 1 to 4)
    // and returns its list index; -1 when the list is full. An empty name gives
    // "Pilot" and the serial number (or position + 1 when the serial number is 0).
    int GenerateNewPlt(uint32_t sn = 0, const QString& name = QString());
    // The same at a chosen position (0..1023) that no remote holds; -1 when it is taken,
    // out of range or the list is full.
    int GenerateNewPltAt(int position, uint32_t sn = 0, const QString& name = QString());
    bool PositionTaken(int position) const;
    // List index of the first remote other than skip with this serial number.
    uint16_t FindSerial(uint32_t sn, int skip = -1) const;
    // -1 when the list is full; renumbers when the highest position leaves no room.
    int NextFreePosition();
    void RemoveEmpty();
    // Positions 0, 1, 2 ... in the old position order; the list keeps its sort order.
    void Renumber();
    // By position (""), serial number ("sn") or name ("name": letters without case, digit
    // runs as numbers); equal keys by position. The pattern stays the same remote.
    void SortList(const QString& key, bool descending = false);
    bool AnyEdited() const;
    // Every remote's record in list order, as a write compares and a backup keeps them.
    QList<QByteArray> Records() const;

private:
    int AddNewRemote(int position, uint32_t sn, const QString& name);
    int HighestPositionPlusOne() const;

    QList<TpilotClass> items;
    TpilotClass::TypeSupplier typeSource;
};
