/*
 * Runs the search window. Prepare stores the data folder and key and lists the folders. The find
 * button runs finder_ on a worker thread, and ChooseRemote shows the page and gives the selected
 * hit. The worker shares stop_ and reports only through queued calls to this thread. Each call
 * carries a run number, so calls from an older run are dropped. hits_ and the tree rows are
 * appended together, and each row stores its index into hits_.
 */
#include "search_window.h"

#include "app/page_parts/dialog_parts.h"
#include "controls/my_bit_btn.h"
#include "controls/panel_dialog.h"
#include "files/file_places.h"
#include "found_remote_row.h"
#include "lang/formatted_text.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "search_entry.h"
#include "search_folders.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <QTreeWidget>
#include <algorithm>
#include <iterator>

using namespace DialogParts;

namespace {

constexpr int PageWidth = 1000;
constexpr int PageHeight = 580;
constexpr int Margin = 20;
constexpr int MinControllerWidth = 150;
// The side buttons sit in a column 140 pixels wide at the right; the entry and folder list end one
// margin before it.
constexpr int SideButtonX = PageWidth - Margin - 140;
constexpr int FieldWidth = SideButtonX - 2 * Margin;
// Both roles have the same value, which is safe because they are set on items of two different
// trees.
constexpr int HitRole = Qt::UserRole;    // index into the hits found
constexpr int FolderRole = Qt::UserRole; // a listed folder's path; none for the data folder
// The longest text typed: a name is 16 characters, a serial number 10 digits.
constexpr int EntryLength = 40;
const QColor BackupInk(110, 110, 110);
const QColor UnreadableInk(198, 40, 40);

// The default folder chooser, held in chooseFolder_ and called by MBB_addFolderClick.
QString ChooseFolderDialog(QWidget* owner, const QString& start) {
    return QFileDialog::getExistingDirectory(owner, ResourceText(Text::AddFolder), start);
}

// The counts at the end of a search: what was found (or that nothing was), what did not open.
QString SummaryText(const SearchSummary& summary) {
    QStringList parts;
    if (summary.cancelled)
        parts.append(ResourceText(Text::SearchCancelled));
    if (summary.hits > 0 || summary.cancelled)
        parts.append(CountText(Text::Found, summary.hits));
    else
        parts.append(ResourceText(Text::NothingFound));
    if (!summary.unopened.isEmpty())
        parts.append(CountText(Text::Unopened, int(summary.unopened.size())));
    return parts.join(QLatin1Char(' '));
}

// The folders searched, then each file that did not open with the reason and each folder
// that could not be read.
QString SearchedText(const QStringList& folders, const SearchSummary& summary) {
    // The blank line that splits the folders from the failures is added only when something
    // failed.
    QStringList lines;
    for (const QString& folder : folders)
        lines.append(QDir::toNativeSeparators(QDir::cleanPath(folder)));
    QStringList unsearched;
    for (const UnopenedFile& file : summary.unopened)
        unsearched.append(QDir::toNativeSeparators(file.fileName) + QStringLiteral(" \u2013 ") +
                          StateText(file.reason));
    for (const QString& folder : summary.unreadableFolders)
        unsearched.append(folder + QLatin1Char(' ') + ResourceText(Text::Unreadable));
    if (!unsearched.isEmpty())
        lines += QStringList{QString()} + unsearched;
    return lines.join(QLatin1Char('\n'));
}

// A tool tip shows a name or a path as written, never as markup.
QString PlainTip(const QString& text) {
    // Keeps an empty text empty, so the item gets no tool tip.
    return text.isEmpty() ? text : Qt::convertFromPlainText(text);
}

} // namespace

// Builds the page. The stop button sits where the find button is, and SetRunning shows one of the
// two.
TFormSearch::TFormSearch(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , chooseFolder_(ChooseFolderDialog) {
    setObjectName(QStringLiteral("FormSearch"));
    Panel_Search = WhitePage(this, "Panel_Search", PageWidth, PageHeight);
    auto* title = Title(Panel_Search, "Label_title");
    title->setText(ResourceText(Text::SearchTitle));
    title->setGeometry(Margin, 16, PageWidth - 2 * Margin, 32);

    Edit_find = Entry(Panel_Search, "Edit_find", EntryLength);
    Edit_find->setGeometry(Margin, 64, FieldWidth, 30);
    Edit_find->setPlaceholderText(ResourceText(Text::SearchHint));
    Edit_find->setToolTip(ResourceText(Text::SearchHint));
    Edit_find->setAccessibleName(ResourceText(Text::SearchHint));
    MBB_find = TextButton(Panel_Search, "MBB_find", ResourceText(Text::Search), 0);
    MBB_find->move(SideButtonX, 63);
    // Enter in the entry field searches.
    MBB_find->setDefault(true);
    connect(MBB_find, &QPushButton::clicked, this, &TFormSearch::MBB_findClick);
    MBB_stop = TextButton(Panel_Search, "MBB_stop", ResourceText(Text::Stop), 0);
    MBB_stop->move(SideButtonX, 63);
    MBB_stop->hide();
    connect(MBB_stop, &QPushButton::clicked, this, &TFormSearch::MBB_stopClick);

    Label_state = Caption(Panel_Search, "Label_state", 15);
    Label_state->setGeometry(Margin, 102, PageWidth - 2 * Margin, 22);
    Label_state->setWordWrap(false);

    TV_hits = ListView(Panel_Search, "TV_hits", QRect(Margin, 128, PageWidth - 2 * Margin, 282),
                       FoundRemoteRow::Headers());
    // Starting widths of the first six columns; the date column gets none here. For example, a
    // serial caption 110 pixels wide raises 85 to 110, grown becomes 25 and the controller column
    // drops from 260 to 235, though never below MinControllerWidth.
    int widths[] = {245, 260, 40, 85, 130, 75};
    // Never narrower than its caption ("Seriennummer" is longer than the numbers under it);
    // the controller column, the widest, gives back what the captions took.
    int grown = 0;
    for (int column = 0; column < int(std::size(widths)); ++column) {
        const int caption = TV_hits->header()->sectionSizeHint(column);
        grown += std::max(0, caption - widths[column]);
        widths[column] = std::max(widths[column], caption);
    }
    widths[FoundRemoteRow::ControllerColumn] =
        std::max(widths[FoundRemoteRow::ControllerColumn] - grown, MinControllerWidth);
    for (int column = 0; column < int(std::size(widths)); ++column)
        TV_hits->setColumnWidth(column, widths[column]);
    TV_hits->setAllColumnsShowFocus(true);
    TV_hits->setAccessibleName(ResourceText(Text::SearchTitle));
    // A double click acts as the open button, closing the page with result 1.
    connect(TV_hits, &QTreeWidget::itemDoubleClicked, this, [this] { MBB_open->click(); });
    connect(TV_hits, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });

    TV_folders =
        ListView(Panel_Search, "TV_folders", QRect(Margin, 424, FieldWidth, 84), {QString()});
    TV_folders->setHeaderHidden(true);
    TV_folders->setAccessibleName(ResourceText(Text::AddFolder));
    connect(TV_folders, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    MBB_addFolder = TextButton(Panel_Search, "MBB_addFolder", ResourceText(Text::AddFolder), 0);
    MBB_addFolder->move(SideButtonX, 424);
    connect(MBB_addFolder, &QPushButton::clicked, this, &TFormSearch::MBB_addFolderClick);
    MBB_delFolder = TextButton(Panel_Search, "MBB_delFolder", ResourceText(Text::RemoveFolder), 0);
    MBB_delFolder->move(SideButtonX, 460);
    connect(MBB_delFolder, &QPushButton::clicked, this, &TFormSearch::MBB_delFolderClick);

    MBB_open = TextButton(Panel_Search, "MBB_open", ResourceText(Text::Open), 1);
    MBB_open->move(PageWidth - 2 * 145 - 5, PageHeight - 43);
    MBB_cancel = TextButton(Panel_Search, "MBB_cancel", ResourceText(Text::Cancel), 2);
    MBB_cancel->move(PageWidth - 145 - 5, PageHeight - 43);
    UpdateButtons();
}

TFormSearch::~TFormSearch() {
    StopWorker();
}

void TFormSearch::Prepare(const QString& dataFolder, const QString& keyText) {
    dataFolder_ = dataFolder;
    keyText_ = keyText;
    ListFolders();
    Edit_find->setFocus();
    Edit_find->selectAll();
}

const RemoteHit* TFormSearch::SelectedHit() const {
    const QTreeWidgetItem* item = TV_hits->currentItem();
    if (!item)
        return nullptr;
    // The index is checked against hits_ as well as being read.
    const int index = item->data(0, HitRole).toInt();
    return index >= 0 && index < hits_.size() ? &hits_[index] : nullptr;
}

std::optional<RemoteHit> TFormSearch::ChooseRemote() {
    // Gives a copy of the hit, so it outlives the dialog; cancelling or having no row selected
    // gives nothing.
    if (ShowPanelDialog(Panel_Search) != 1 || !SelectedHit())
        return std::nullopt;
    return *SelectedHit();
}

// A second press while a thread runs does nothing. An invalid query only beeps and leaves the last
// results. The data folder is always the first folder searched.
void TFormSearch::MBB_findClick() {
    if (Running())
        return;
    SearchRequest request{QStringList{dataFolder_} + SearchFoldersBesideData(dataFolder_), keyText_,
                          QueryFromEntry(Edit_find->text())};
    if (!request.query.Valid()) {
        QApplication::beep();
        return;
    }
    hits_.clear();
    TV_hits->clear();
    unreadableFolders_.clear();
    ListFolders();
    // stop_ is cleared and run_ raised before the thread starts, so a stop from an earlier run
    // cannot end this one, and calls still queued from it are ignored.
    stop_ = false;
    const int run = ++run_;
    // The worker hands everything over through queued calls: the list is this thread's.
    SearchCallbacks callbacks;
    // These callbacks run on the worker thread; they only queue a call here with copies of their
    // values.
    callbacks.hit = [this, run](const RemoteHit& hit) {
        QMetaObject::invokeMethod(
            this, [this, run, hit] { AddHit(run, hit); }, Qt::QueuedConnection);
    };
    callbacks.progress = [this, run](int done, int total) {
        QMetaObject::invokeMethod(
            this, [this, run, done, total] { ShowProgress(run, done, total); },
            Qt::QueuedConnection);
    };
    // Kept for the tool tip Finish shows, since the stored folders may change before the run ends.
    searchedFolders_ = request.folders;
    // The thread works on its own copies of request and callbacks but shares finder_ and stop_
    // with this object; Run reads stop_ through the pointer.
    worker_ = QThread::create([this, run, request, callbacks] {
        const SearchSummary summary = finder_.Run(request, callbacks, &stop_);
        QMetaObject::invokeMethod(
            this, [this, run, summary] { Finish(run, summary); }, Qt::QueuedConnection);
    });
    worker_->setObjectName(QStringLiteral("SearchWorker"));
    worker_->setParent(this);
    SetRunning(true);
    Label_state->clear();
    Label_state->setToolTip(QString());
    worker_->start();
}

// Only raises the flag; the thread ends when Run returns, and its result still comes through
// Finish.
void TFormSearch::MBB_stopClick() {
    stop_ = true;
    MBB_stop->setEnabled(false);
}

// hits_ and the rows grow together, so the index stored in the row matches the hit's place in
// hits_. The first hit becomes the current row, which enables the open button.
void TFormSearch::AddHit(int run, const RemoteHit& hit) {
    if (run != run_)
        return;
    hits_.append(hit);
    auto* item = new QTreeWidgetItem(TV_hits, FoundRemoteRow::Cells(hit));
    item->setData(0, HitRole, int(hits_.size() - 1));
    for (int column = 0; column < FoundRemoteRow::ColumnCount; ++column) {
        item->setToolTip(column, PlainTip(FoundRemoteRow::Tip(hit, column)));
        if (hit.backup)
            item->setForeground(column, BackupInk);
    }
    for (int column : {FoundRemoteRow::PositionColumn, FoundRemoteRow::SerialColumn})
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    if (!TV_hits->currentItem())
        TV_hits->setCurrentItem(item);
}

void TFormSearch::ShowProgress(int run, int done, int total) {
    if (run != run_)
        return;
    Label_state->setText(FormattedText(Text::SearchProgress, done, total));
    Label_state->setToolTip(QString());
}

// StopWorker waits for the thread, which has already queued this call and is ending. Folders
// reported as unreadable are then marked in the folder list.
void TFormSearch::Finish(int run, const SearchSummary& summary) {
    if (run != run_)
        return;
    StopWorker();
    Label_state->setText(SummaryText(summary));
    Label_state->setToolTip(PlainTip(SearchedText(searchedFolders_, summary)));
    unreadableFolders_ = summary.unreadableFolders;
    ListFolders();
}

// Reports whether a thread was running. It raises stop_, then blocks until Run returns before
// deleting the thread; called by Finish, done and the destructor.
bool TFormSearch::StopWorker() {
    if (!worker_)
        return false;
    stop_ = true;
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
    SetRunning(false);
    return true;
}

// Closing during a search stops the thread and waits for it.
void TFormSearch::done(int result) {
    if (StopWorker()) {
        // What the stopped run still has on its way is dropped; the list says it was cut short.
        ++run_;
        Label_state->setText(ResourceText(Text::SearchCancelled) + QLatin1Char(' ') +
                             CountText(Text::Found, int(hits_.size())));
    }
    QDialog::done(result);
}

// Running() presumably follows worker_, which is set before this call and cleared before the call
// from StopWorker, so UpdateButtons sees the new state.
void TFormSearch::SetRunning(bool running) {
    MBB_find->setVisible(!running);
    MBB_stop->setVisible(running);
    MBB_stop->setEnabled(running);
    UpdateButtons();
}

// No folder can be added or removed while a search runs. The data folder's row carries no
// FolderRole data, so it can never be removed.
void TFormSearch::UpdateButtons() {
    MBB_open->setEnabled(SelectedHit() != nullptr);
    const QTreeWidgetItem* folder = TV_folders->currentItem();
    MBB_addFolder->setEnabled(!Running());
    MBB_delFolder->setEnabled(!Running() && folder && !folder->data(0, FolderRole).isNull());
}

// Rebuilt from the settings on each call. A folder is marked unreadable only when its text matches
// a path reported by the finder exactly.
void TFormSearch::ListFolders() {
    TV_folders->clear();
    const auto row = [this](const QString& text, const QString& folder) {
        auto* item = new QTreeWidgetItem(TV_folders, {text});
        item->setToolTip(0, PlainTip(folder));
        if (unreadableFolders_.contains(folder)) {
            item->setText(0, text + QLatin1Char(' ') + ResourceText(Text::Unreadable));
            item->setForeground(0, UnreadableInk);
        }
        return item;
    };
    // The data folder's row is only enabled, not selectable, so a click cannot make it the row to
    // remove.
    const QString data = QDir::toNativeSeparators(dataFolder_);
    // The data folder is always searched: it shows, but cannot be chosen for removal.
    row(WithColon(ResourceText(Text::DataFolder)) + QLatin1Char(' ') + data, data)
        ->setFlags(Qt::ItemIsEnabled);
    for (const QString& folder : SearchFoldersBesideData(dataFolder_))
        row(folder, folder)->setData(0, FolderRole, folder);
    UpdateButtons();
}

// The chooser starts in the last listed folder, or in the documents folder when none is listed; a
// cancelled chooser gives an empty text and changes nothing.
void TFormSearch::MBB_addFolderClick() {
    const QStringList folders = SearchFoldersBesideData(dataFolder_);
    const QString chosen =
        chooseFolder_(this, folders.isEmpty() ? DocumentsFolder() : folders.last());
    if (chosen.isEmpty())
        return;
    AddSearchFolder(chosen, dataFolder_);
    ListFolders();
}

// Checks the same conditions UpdateButtons uses to enable the button before it removes anything.
void TFormSearch::MBB_delFolderClick() {
    const QTreeWidgetItem* item = TV_folders->currentItem();
    if (Running() || !item || item->data(0, FolderRole).isNull())
        return;
    RemoveSearchFolder(item->data(0, FolderRole).toString());
    ListFolders();
}
