#pragma once

#include "device/config_record.h"
#include "device/status_record.h"
#include "files/project_lock.h"
#include "model/remote_list.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

// Why the project changed. The window's project keeps its unsaved mark and undo steps by it.
enum class ProjectChange {
    Opened,   // replaced by a file: nothing left to save
    Saved,    // now on disk: nothing left to save
    Edited,   // a person changed it: to be saved
    Read,     // the controller's configuration or list replaced part of it
    Written,  // the controller now holds it
    Reading,  // a list read under way appended records (nothing final yet)
    Arranged, // the list put as a write sends it (no empty remotes, renumbered)
    Marks,    // the controller's live marks (status, LV bits) that the grid shows
    Undone,   // a person's change undone or redone: the pages show the project again
};

// Which part of the project a change touched.
enum class ProjectPart { Config = 1, List = 2, Whole = 3 };

inline bool Touches(ProjectPart changed, ProjectPart part) {
    return (int(changed) & int(part)) != 0;
}

// The project as a document: the controller's configuration and status, its remote list with
// the slot and LV bits, and the file it belongs to. It opens and saves its file and takes
// what the link brought or sent, saying each change through `changed`. The parts stay
// readable as fields; whatever changes them goes through the calls below. zvctl works on it
// as it is; the window's Project adds the person's edits and their undo steps.
class ProjectDocument : public QObject {
    Q_OBJECT
public:
    explicit ProjectDocument(QObject* parent = nullptr);

    TStatClass ZvStatus;
    TCfgClass ZVcfg;
    // Knows the controller type from the status, for the keys a type has.
    ::PltList PltList{[this] { return ZvStatus.Typ(); }};
    QString ZVfilename;
    // The list is the controller's own: read from it or written to it since it was opened.
    bool PltListSync = false;
    QByteArray PltBitList;
    QByteArray Plt_LV_List;
    // The opened file's remote records were damaged: PltList holds only the whole remotes
    // read, of PltListCounted the file named (-1: none named).
    bool PltListDamaged = false;
    int PltListCounted = -1;
    // The controller the project was read from or last written to (the status of the file
    // it was opened from, until then) and that controller's name: a write to another one
    // asks first. Empty for a project no controller has given anything.
    TStatClass SourceStatus;
    QString SourceName;
    void TakeSourceFrom(const TStatClass& status, const QString& name) {
        SourceStatus = status;
        SourceName = name.trimmed();
    }

    // The file (project_file_side.cpp).
    struct OpenResult {
        bool opened = false;
        bool damaged = false; // opened with only the whole remotes before the damage
        int counted = -1;     // remotes the damaged file named, -1 when it names none
    };
    // Reads the file aside: one that does not open leaves the project as it was.
    OpenResult Open(const QString& fileName, const QString& key);
    // Writes the project to `fileName`, which it then belongs to; false with why, the file
    // on disk as it was.
    bool SaveTo(const QString& fileName, const QString& key, QString* error);
    // Its own file was written over (by zvctl, another window) since it opened or saved it.
    bool ChangedOnDisk(const QString& fileName) const;
    // Its file's name, or the one a first save proposes; empty when there is neither.
    QString DisplayName() const;
    // A file named as the project is, with `suffix` for its ".zv"; `fallback` when unnamed.
    QString ExportFileName(const QString& fallback, const QString& suffix) const;
    // The list shown in another order (no edit: nothing to save or undo).
    void SortListBy(const QString& sortType, bool descending);
    // The pattern remote stays within the list: the first one once the list got shorter.
    void KeepPatternInList() {
        if (PltList.Defidx >= PltList.size())
            PltList.Defidx = 0;
    }
    // Learning into a full list makes room: the remotes marked for deletion leave and the
    // rest are numbered anew, as a write would send them.
    void MakeRoomInFullList();

    // What the link brought or sent (project_link_results.cpp).
    void TakeStatus(const QByteArray& answer);
    void TakeMarks(const QByteArray& lvBits);
    void TakeConfigRead(const QByteArray& answer);
    // A list read under way: the slot bits (first, when given) replace the list, the
    // records append to it.
    void TakeListPart(const QByteArray& bits, const QList<QByteArray>& records);
    void TakeListRead();
    // The list as a write sends it, before the first byte goes.
    void TakeArranged(const ::PltList& planned);
    void TakeConfigWritten(const QByteArray& sent);
    // Records read back as written stop counting as edited; true when the controller now
    // holds the list as the project has it (`configDiffers`: its configuration does not).
    bool TakeListWritten(const QHash<int, QByteArray>& expected, const QList<int>& differing,
                         bool configDiffers);
    // The list in memory is not (or no longer) the controller's: the next write sends it
    // whole.
    void ForgetListSync() { PltListSync = false; }
    // The configuration is not the connected controller's until it is read again.
    void ForgetConfigRead() { ZVcfg.setWasRead(false); }

    // Records a change and says it. `differs` says whether a read or write left the project
    // different from what is on disk (a configuration read that matches changes nothing).
    virtual void Changed(ProjectChange why, ProjectPart part, bool differs = true);

signals:
    void changed(ProjectChange why, ProjectPart part);

protected:
    // A list from a file or the controller comes in position order: the grid's sort arrow
    // must not go on naming an order the rows are no longer in.
    void PutReplacedListInPositionOrder(ProjectChange why, ProjectPart part);

private:
    // Its file as it was when opened or saved here: a save over a changed one asks first.
    DiskStamp savedStamp_;
};
