#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <map>

// What an emulated controller holds: the raw status, configuration and remote records and
// the LV list, loaded from and dumped to a JSON state.
struct SimState {
    QByteArray status = DefaultStatus(); // 29 bytes, code 0x00 first
    QByteArray config;                   // 42 bytes, code 0x02 first
    std::map<int, QByteArray> remotes;   // index -> 30-byte record
    QByteArray lvBits;                   // 128 bytes

    SimState();
    static QByteArray DefaultStatus();

    // Reads a state; fields that are absent keep their defaults. False with `error` set
    // when the text is not a JSON object or a field is out of range.
    bool FromJson(const QJsonObject& json, QString* error);
    QJsonObject ToJson() const;

    QByteArray UsedBits() const;
    int IndexOfSerial(uint32_t serial) const; // 1024 when no remote has it
    // Adds `count` remotes at positions first.. with serials from `firstSerial` (demos).
    void AddRemotes(int first, int count, uint32_t firstSerial);
};

bool LoadSimState(const QString& path, SimState& state, QString* error);
