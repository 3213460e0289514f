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
#include <QStringList>
#include <QUndoStack>
#include <functional>
#include <optional>

// Why the project changed. The unsaved mark follows from it in Project::Changed.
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

// A change that left the project with something to save.
struct UnsavedCause {
    ProjectChange why;
    ProjectPart part;
    bool operator==(const UnsavedCause& other) const {
        return why == other.why && part == other.part;
    }
};

// The document the window works on: the controller's configuration and status, its remote
// list with the slot and LV bits, and the file it belongs to. It is the one door to them:
// it opens and saves its file, takes a person's edits as undo steps and what the link brought
// or sent, and says each change through `changed`, which the pages and the window observe.
// The parts stay readable as fields; whatever changes them goes through the calls below.
class Project : public QObject {
    Q_OBJECT
public:
    explicit Project(QObject* parent = nullptr);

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
    // The unsaved-work question: what is not on disk and why, the edits by their steps' names.
    QString UnsavedWorkText() const;

    // A person's change: `change` makes it and names it for the undo list ("usunięcie pilota
    // 3100000"), which records it as one step; it names nothing when it changed nothing.
    // `continued`: it goes on the latest step when that step has the same name and nothing
    // was saved since (the keystrokes typed into one field).
    void EditList(const std::function<QString(::PltList&)>& change, bool continued = false);
    void EditConfig(const std::function<QString(TCfgClass&)>& change, bool continued = false);

    // The list shown in another order (no edit: nothing to save or undo).
    void SortListBy(const QString& sortType, bool descending);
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

    // Not saved to disk since it was opened or saved: a step away from the saved one on the
    // undo stack, or what a transfer brought or the steps it cleared.
    bool needsave() const { return unsavedBeyondSteps_ || !undo_.isClean(); }
    // What left something to save since the project was opened or saved, the latest first,
    // each once: the unsaved-work question names them.
    QList<UnsavedCause> UnsavedCauses() const;
    // The named steps that make up the unsaved edits, latest first, each once.
    QStringList UnsavedStepNames() const;

    // Records a change. `differs` says whether a read or write left the project different
    // from what is on disk (a configuration read that matches changes nothing to save).
    void Changed(ProjectChange why, ProjectPart part, bool differs = true);
    // The password the person gave when connecting is the controller's, not an edit: it goes
    // into the configuration and into every step's image of it, so no undo or redo puts the
    // old one back and a later write sends the one given.
    void TakePassword(const QString& password);

    // The person's changes as steps to undo and redo. Transfers and opening a file start
    // anew; saving marks the clean step.
    QUndoStack& UndoStack() { return undo_; }
    const QUndoStack& UndoStack() const { return undo_; }

    // What a person can change: the list (records, pattern) and the configuration. A step
    // holds only the parts it touched, so it can put back nothing else.
    struct EditState {
        std::optional<::PltList> list;
        std::optional<TCfgClass> cfg;
    };

signals:
    void changed(ProjectChange why, ProjectPart part);

private:
    friend class EditStep;

    // Records the person's change just made as one undo step.
    void Edited(ProjectPart part, const QString& action, bool continued);

    EditState Present() const { return {PltList, ZVcfg}; }
    // Puts back the parts a step held; the list keeps the order it is shown in now.
    void Restore(const EditState& state);
    // A change no step can undo: what is unsaved stays so, and the steps start anew.
    void StartSteps(bool unsaved);
    void ShowListInPositionOrder();
    void NoteCause(ProjectChange why, ProjectPart part);

    QUndoStack undo_;
    // The state as of the latest step: the next step's "before".
    EditState recorded_;
    // Unsaved work the undo stack does not hold: a transfer's, or steps it cleared.
    bool unsavedBeyondSteps_ = false;
    // The parts steps put back, said once the stack stands at its new step.
    std::optional<ProjectPart> restored_;
    QList<UnsavedCause> unsavedCauses_;
    // Its file as it was when opened or saved here: a save over a changed one asks first.
    DiskStamp savedStamp_;
};
