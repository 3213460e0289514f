#pragma once

#include "model/project_diff.h"

#include <QDialog>
#include <functional>

class QLabel;
class QTreeWidget;
class TDialogPage;
class TMyBitBtn;
class TMyCheckBox;

// One line of the changes page: what kind of change, which remote or field, and how.
struct ChangeRow {
    enum Kind { Added, Removed, Changed, Moved };
    Kind kind;
    QString subject;
    QString detail;
};

// The lines of the changes page for a comparison, what the user changed first: the
// configuration fields (the password only as changed), added, removed and edited remotes;
// then one line per distance for the remotes that only moved (the write renumbers).
QList<ChangeRow> ChangeRows(const ProjectDiff::Comparison& comparison);
// The counts on top, in the same order.
QString ChangeCounts(const ProjectDiff::Comparison& comparison);

// The page shown before a write: counts on top, then every change; "Wyślij dane" writes
// (modal result 1), "Zrezygnuj" writes nothing.
class TFormChanges : public QDialog {
    Q_OBJECT
public:
    explicit TFormChanges(QWidget* parent = nullptr);
    void Fill(const ProjectDiff::Comparison& comparison);
    // The controller's list was not read: the counts line says so and how many remotes the
    // write clears (from the controller's slot bits) instead of claiming nothing is removed.
    void ShowListNotRead(int cleared);
    // Offers to leave every remote at its position instead of renumbering the list, with
    // what each costs on the line; `changes` gives the comparison for either choice.
    void OfferKeptPositions(int keptSeconds, int renumberedSeconds, bool kept,
                            std::function<ProjectDiff::Comparison(bool kept)> changes);
    bool KeptPositions() const;
    // Shows the page until it is closed; true when "Wyślij dane" was pressed.
    bool Confirm();

private:
    void FitSubjectColumn();

    TDialogPage* Panel_Changes = nullptr;
    QLabel* Label_counts = nullptr;
    QTreeWidget* TV_changes = nullptr;
    TMyBitBtn* MBB_save = nullptr;
    TMyBitBtn* MBB_cancel = nullptr;
    TMyCheckBox* CB_keepPositions = nullptr; // hidden unless offered
};
