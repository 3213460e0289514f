#pragma once

#include "device/status_record.h"

#include <QByteArray>
#include <QString>

#include <memory>

class DtCipher;

// What a search needs of one project or backup file, decrypted. It is held in memory only
// and wiped when dropped: the projects are encrypted by the user's choice.
struct ProjectFacts {
    enum class State {
        Opened,
        OtherKey, // whole records that pass the check neither under the key nor in plain
        Damaged,  // too short or broken before its status record can be checked
        NoAccess, // the file cannot be opened for reading
    };

    ProjectFacts() = default;
    ~ProjectFacts();
    ProjectFacts(const ProjectFacts&) = delete;
    ProjectFacts& operator=(const ProjectFacts&) = delete;

    State state = State::Damaged;
    QString controllerName; // the configuration's name, trimmed
    TStatClass status;
    // The whole remote records, as the program opens them, TpilotClass::RecordSize bytes
    // each (the first bytes of a longer record), and their names folded (FoldedNames).
    QByteArray remotes;
    QByteArray names;

    int RemoteCount() const;
    const char* Remote(int i) const;
};

// Why a file did not open, for people (the numbered texts).
QString StateText(ProjectFacts::State state);

// The most bytes read of one file. A project the program writes is at most some 35 kB;
// records beyond the limit count as missing, so a hostile file costs no more than this.
constexpr qint64 MaxFactsBytes = 1 << 20;

// Reads a file with the program's open rules: under the key (cipher), else in plain for a
// file saved without one; the remotes as far as they are whole, at most PltList::MaxRemotes.
std::shared_ptr<const ProjectFacts> ReadProjectFacts(const QString& fileName, DtCipher& cipher);
