#pragma once

#include "app/learning/new_remote_callbacks.h"
#include "plt_grid_rules.h"

#include <QAbstractItemView>
#include <QKeySequence>
#include <QWidget>
#include <functional>

class Conversation;
class PltList;
class Project;
class PltTableModel;
class QAction;
class QByteArray;
class QHBoxLayout;
class QLabel;
class TEdit;
class TMyBitBtn;
class TMyCheckBox;
class TStringGrid;
enum class ProjectChange;
enum class ProjectPart;

// The remote list page "Lista pilotów": the grid SG_plt over the window's remote list,
// the add, delete, search and import buttons, the search box with its note when nothing
// matches, and "filtruj", which shows only the remotes matching the box as it is typed.
class RemoteListPage : public QWidget {
    Q_OBJECT
public:
    // Shows the add-remotes dialog with the callbacks and returns when it has closed.
    using AddDialog = std::function<void(const NewRemoteCallbacks&)>;
    // Asks for the file to import; an empty name cancels. Tests answer without a dialog.
    using ImportQuestion = std::function<QString(QWidget* owner, const QString& title,
                                                 const QString& folder, const QString& filter)>;

    // Shows the project's list and makes every change of it through the project, as an undo
    // step; redraws whenever the project says its list changed.
    RemoteListPage(Project& project, bool serviceMode, QWidget* parent = nullptr);

    // Learning hears remotes through the conversation; their notices wait here for the dialog.
    void SetLink(Conversation* link);
    // The latest notice of a remote heard, waiting for the learning dialog's next look.
    QByteArray HeardNotice() const { return heard_; }
    void SetAddDialog(AddDialog dialog) { addDialog_ = std::move(dialog); }
    void SetImportQuestion(ImportQuestion question) { importQuestion_ = std::move(question); }
    // The file key under which project files are imported.
    void SetFileKey(std::function<QString()> key) { fileKey_ = std::move(key); }

    // Redraws every cell and the header from the list.
    void Repaint();
    // While a transfer runs the list holds still: its cells are read-only, "Dodaj" and
    // "Usuń" are off, and every other change is refused with EditRefused.
    void SetListHeld(bool held);
    bool ListHeld() const { return held_; }

    // Adds a remote at the next free position and selects its row; -1 when the list is full.
    int GenerateNewPlt(uint32_t sn, const QString& name, bool repaint);
    // The callbacks given to the add-remotes dialog.
    NewRemoteCallbacks Callbacks();

    void MBB_addClick();
    // Asks once and marks the selected remotes for deletion (SelectedRemoteRows).
    void MBB_delClick();
    void MBB_searchClick();
    void MBB_importClick();

    // Ctrl+C: the selected remotes as the CSV columns with tabs, for a spreadsheet or another
    // project of the program, through the system clipboard.
    void CopyRows();
    // Ctrl+V: the clipboard's rows added as the CSV import adds them, with a message of
    // what was read, added, skipped and left out of a full list.
    void PasteRows();
    // The list indexes of the remotes with a selected cell, or of the current cell when
    // nothing is selected; rows hidden by the filter and deleted remotes left out.
    QList<int> SelectedRemoteRows() const;

    // List index and column of the current cell (0, 0 when none).
    int SelectedRow() const;
    int SelectedColumn() const;
    void SelectCell(int row, int column,
                    QAbstractItemView::ScrollHint hint = QAbstractItemView::EnsureVisible);

    // "Dodaj" and "Usuń" pressed from the keyboard: nothing while the button is disabled.
    void PressAdd();
    void PressDelete();
    // Ctrl+F: the search box takes the focus with its text selected, to be typed over.
    void FocusSearch();
    // A key of the grid: it acts only while the grid has the focus, not while a cell is edited.
    void AddGridKey(QAction* action);
    // A cell being edited takes its text into the list, as it does when the focus leaves it.
    void CommitCellEdit();
    // The hints of "Dodaj", "Usuń" and the search name the window's keys that do the same.
    void ShowKeys(const QList<QKeySequence>& add, const QList<QKeySequence>& remove,
                  const QList<QKeySequence>& find);

signals:
    // A line for the window's hidden diagnostic memo.
    void MemoLine(const QString& line);
    // A change was asked for while the list is held: the window says why nothing happened.
    void EditRefused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab goes round the page's controls: grid, buttons, search box, in the order they show.
    bool focusNextPrevChild(bool next) override;

private:
    void BuildGrid();
    void ProjectChanged(ProjectChange why, ProjectPart part);
    void BuildButtons(QHBoxLayout* row);
    void SetTexts();
    // The duplicate check after a serial number was typed into the row.
    void CheckTypedSerial(int row);
    void GetIdxSn(uint16_t& index, uint32_t& sn, uint16_t& count);
    void ChoosePattern(int row);
    void SortBy(int column);
    void ShowSearchNote(bool shown);
    // Hides the rows that do not match the search box while "filtruj" is on.
    void ApplyFilter();
    void SayKeyRefused(const QString& missing, int outputs);
    // True (after EditRefused) when the list is held.
    bool RefusedWhileHeld();

    TStringGrid* SG_plt = nullptr;
    PltTableModel* Model = nullptr;
    TMyBitBtn* MBB_add = nullptr;
    TMyBitBtn* MBB_del = nullptr;
    TMyBitBtn* MBB_search = nullptr;
    TMyBitBtn* MBB_import = nullptr;
    TEdit* EditSR = nullptr;
    QLabel* Label_search = nullptr; // inside EditSR: nothing matches
    TMyCheckBox* CB_filter = nullptr;
    Project& project_;
    const PltList& list_;
    PltGrid::Sources sources_;
    bool serviceMode_;
    Conversation* link_ = nullptr;
    QByteArray heard_; // the latest learn notice not yet taken
    AddDialog addDialog_;
    ImportQuestion importQuestion_;
    std::function<QString()> fileKey_;
    PltGrid::SearchMemory search_;
    bool filtered_ = false; // some rows are hidden
    bool held_ = false;
    // Of the last mouse press in the grid: Shift and Ctrl select, they choose no pattern.
    Qt::KeyboardModifiers pressModifiers_;
};
