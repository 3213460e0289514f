#pragma once

#include "device/config_record.h"
#include "device/status_record.h"
#include "model/remote_list.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// What a write is to send and how: the configuration, the list or both, with the project's
// facts its questions depend on and the policies the caller chose.
struct WritePlan {
    std::optional<TCfgClass> config;
    std::optional<PltList> list;
    // The list is the controller's, edited since (only edits go), or not known to be.
    bool listSync = false;
    bool listDamaged = false;
    int listCounted = -1;
    bool listPartial = false;
    // The controller the project was read from or last written to, and its name.
    TStatClass sourceStatus;
    QString sourceName;

    bool verify = true;         // read back what was written and compare
    bool backupListRead = true; // read the list into the backup unless the held one matches
    bool showChanges = false;   // the changes page comes before the write
    bool keepPositions = false; // leave every remote at its position instead of renumbering
    bool resume = false;        // the list write goes on after what the controller holds of it
    QString backupFolder;
    QString backupKey;
};

// How a configuration write ended.
struct ConfigWriteResult {
    QByteArray sent;      // the configuration record written
    QList<int> differing; // data bytes read back otherwise (offsets from 1)
    bool verified = false;
};

// How a list write ended.
struct ListWriteResult {
    QByteArray bits;                 // the slot bit list sent
    QList<QByteArray> planned;       // the list as planned
    int sentRecords = 0;             // records the request held
    QHash<int, QByteArray> expected; // what each position holds once written
    QList<int> differing;            // positions read back otherwise, 0-based
    bool verified = false;
};

// A write or read cut short by the line.
struct TransferCut {
    enum class What { ListRead, ListWrite, ConfigWrite, Check };
    What what = What::ListRead;
    int acknowledged = 0; // a list write: records the controller acknowledged of `total`
    int total = 0;
};
