/*
 * Builds the remote list page: a TStringGrid over PltTableModel with a PltHeaderView, and below it
 * the buttons, the search box with its not-found note, and the filter check box. List changes go
 * through Project::EditList or the project's sort. The page redraws when the project reports a
 * change touching the list, and each redraw reapplies the filter, because hidden rows are list
 * positions. While the list is held, add and delete are disabled and edits, add and import are
 * refused through RefusedWhileHeld. Adding a remote either appends a blank one or runs learning
 * through the add dialog with callbacks.
 */
#include "remote_list_page.h"

#include "app/learning/new_remote_notice.h"
#include "app/page_parts/key_hint.h"
#include "app/project/project.h"
#include "controls/control_accessibility.h"
#include "controls/file_dialog.h"
#include "controls/focus_ring.h"
#include "controls/message_box.h"
#include "controls/my_bit_btn.h"
#include "controls/painted_controls.h"
#include "files/file_places.h"
#include "files/remote_import.h"
#include "lang/formatted_text.h"
#include "lang/list_texts.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "link/conversation.h"
#include "link/exchange_slots.h"
#include "model/remote_list.h"
#include "plt_edit_names.h"
#include "plt_grid_delegate.h"
#include "plt_header_view.h"
#include "plt_pictures.h"
#include "plt_table_model.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

using namespace PltGrid;
using ListTexts::ShownPosition;

namespace {

constexpr int GridFontPixels = 14;
constexpr int ButtonHeight = 36;
const QColor SearchNoteInk(200, 0, 0);

// A key that would start editing the current cell: text typed, or the edit key.
bool TypesIntoCell(const QKeyEvent& key) {
    // Ctrl or Alt make a key a command, so only F2 or unmodified printable text counts as typing.
    // A lone space trims to empty and does not count.
    const bool command = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    return key.key() == Qt::Key_F2 || (!command && !key.text().trimmed().isEmpty());
}

} // namespace

RemoteListPage::RemoteListPage(Project& project, bool serviceMode, QWidget* parent)
    : QWidget(parent)
    , project_(project)
    , list_(project.PltList)
    , sources_{project.PltList, project.ZvStatus, project.PltBitList, project.Plt_LV_List}
    , serviceMode_(serviceMode) {
    setObjectName(QStringLiteral("RemoteListPage"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(12, 12, 12, 10);
    page->setSpacing(8);
    // BuildGrid must run before BuildButtons, which puts SG_plt first in the tab order. Both must
    // run before SetTexts, which fills in the widgets they create.
    BuildGrid();
    page->addWidget(SG_plt, 1);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    BuildButtons(row);
    page->addLayout(row);
    SetTexts();
    // Connected last, once EditSR and the grid exist, because ProjectChanged uses both.
    connect(&project_, &Project::changed, this, &RemoteListPage::ProjectChanged);
}

void RemoteListPage::ProjectChanged(ProjectChange why, ProjectPart part) {
    // What was searched for, and not found, in the list before is no news about this one.
    if (why == ProjectChange::Opened)
        EditSR->clear();
    // Changes to other project parts leave the grid alone.
    if (Touches(part, ProjectPart::List))
        Repaint();
}

void RemoteListPage::BuildGrid() {
    SG_plt = new TStringGrid(this);
    SG_plt->setObjectName(QStringLiteral("SG_plt"));
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(GridFontPixels);
    SG_plt->setFont(font);
    // The model shares sources_ and project_ with the page, and the header reads list_ to find the
    // sort column.
    Model = new PltTableModel(sources_, project_, serviceMode_, this);
    auto* header = new PltHeaderView(list_, SG_plt);
    header->setFont(font);
    SG_plt->setHorizontalHeader(header);
    SG_plt->setModel(Model);
    SG_plt->setItemDelegate(new PltGridDelegate(SG_plt));
    SG_plt->verticalHeader()->hide();
    SG_plt->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows keep a fixed RowHeight; the hidden vertical header still holds the row sizes.
    SG_plt->verticalHeader()->setMinimumSectionSize(RowHeight);
    SG_plt->verticalHeader()->setDefaultSectionSize(RowHeight);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setMinimumSectionSize(8);
    // A column grows for a translated caption longer than it.
    for (int c = 0; c < Model->columnCount(); ++c)
        SG_plt->setColumnWidth(c, std::max(ColumnWidth(c), header->WholeCaptionWidth(c)));
    SG_plt->setFrameShape(QFrame::NoFrame);
    // Shift and Ctrl select several cells; a press on "Lp." selects whole rows.
    SG_plt->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SG_plt->setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed lets typing start an edit. While the list is held, eventFilter swallows such
    // keys before the view sees them.
    SG_plt->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    SG_plt->setWordWrap(false);
    SG_plt->setCornerButtonEnabled(false);
    // The arrows move between cells; Tab goes on to the buttons.
    SG_plt->setTabKeyNavigation(false);
    // The grid's own key presses are filtered for held-list refusals and for Space on the pattern
    // column. Its viewport's mouse presses set the selection mode.
    SG_plt->installEventFilter(this);
    connect(SG_plt, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // A double click on any column but ColNo could start an edit, so while the list is held it
        // brings a refusal.
        if (index.column() != ColNo)
            RefusedWhileHeld();
    });
    SG_plt->viewport()->installEventFilter(this);

    // A header click sorts; it does not select the column's cells, as the view would.
    QObject::disconnect(header, &QHeaderView::sectionPressed, SG_plt, nullptr);
    QObject::disconnect(header, &QHeaderView::sectionEntered, SG_plt, nullptr);
    // sectionClicked still reaches SortBy after the view's pressed and entered handlers are cut
    // off.
    connect(header, &QHeaderView::sectionClicked, this, &RemoteListPage::SortBy);
    connect(SG_plt, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) {
        // Shift and Ctrl add to the selection; they never move the pattern.
        if (index.column() == ColPattern &&
            !(pressModifiers_ & (Qt::ShiftModifier | Qt::ControlModifier)))
            ChoosePattern(index.row());
    });
    // A key typed into one of the selected remote rows goes to all of them; typed elsewhere, it
    // goes to that row alone. With rows 2 and 5 selected, typing in row 5 changes both, while
    // typing in row 7 changes only row 7.
    Model->KeyRows = [this](int row) {
        const QList<int> rows = SelectedRemoteRows();
        return rows.contains(row) ? rows : QList<int>{row};
    };
    connect(Model, &PltTableModel::MemoLine, this, &RemoteListPage::MemoLine);
    // Queued, so the message box opens after setData has returned.
    connect(Model, &PltTableModel::KeyRefused, this, &RemoteListPage::SayKeyRefused,
            Qt::QueuedConnection);
    // Checked once the editor has closed, so that the question is not asked inside it.
    connect(Model, &PltTableModel::SerialTyped, this, &RemoteListPage::CheckTypedSerial,
            Qt::QueuedConnection);
}

void RemoteListPage::BuildButtons(QHBoxLayout* row) {
    const auto button = [this](const char* name, const char* picture, int width) {
        auto* b = new TMyBitBtn(this);
        b->setObjectName(QLatin1String(name));
        ApplyActionButtonStyle(b, PltPicture(QLatin1String(picture), Qt::white));
        b->setFixedSize(width, ButtonHeight);
        return b;
    };
    MBB_add = button("MBB_add", "add", 120);
    MBB_del = button("MBB_del", "del", 120);
    // The search button has only a picture, so it is 44 pixels wide (ButtonHeight plus 8).
    MBB_search = button("MBB_search", "search", ButtonHeight + 8);
    MBB_import = button("MBB_import", "import", 120);
    EditSR = new TEdit(this);
    EditSR->setObjectName(QStringLiteral("EditSR"));
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(16);
    EditSR->setFont(font);
    EditSR->setFixedSize(220, ButtonHeight - 6);
    // The clear mark is a trailing action of the box. ShowSearchNote later looks for a QToolButton
    // child to place the note to its left.
    auto* clear = EditSR->addAction(QIcon(QPixmap::fromImage(PltPicture(QStringLiteral("x2")))),
                                    QLineEdit::TrailingPosition);
    clear->setObjectName(QStringLiteral("EditSR_clear"));
    connect(clear, &QAction::triggered, EditSR, &QLineEdit::clear);
    // A child of EditSR, so the note is drawn inside the box and moves with it.
    Label_search = new QLabel(EditSR);
    Label_search->setObjectName(QStringLiteral("Label_search"));
    QFont noteFont(QStringLiteral("Calibri"));
    noteFont.setPixelSize(13);
    Label_search->setFont(noteFont);
    QPalette notePalette = Label_search->palette();
    notePalette.setColor(QPalette::WindowText, SearchNoteInk);
    Label_search->setPalette(notePalette);
    Label_search->hide();
    MarkAnnounced(Label_search);
    CB_filter = new TMyCheckBox(this);
    CB_filter->setObjectName(QStringLiteral("CB_filter"));

    row->addWidget(MBB_add);
    row->addWidget(MBB_del);
    row->addStretch(1);
    row->addWidget(EditSR);
    row->addWidget(MBB_search);
    row->addWidget(CB_filter);
    row->addSpacing(16);
    row->addWidget(MBB_import);

    // Each widget tabs to the next one in this list.
    QWidget* const order[] = {SG_plt, MBB_add, MBB_del, EditSR, MBB_search, CB_filter, MBB_import};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(MBB_add, &QPushButton::clicked, this, &RemoteListPage::MBB_addClick);
    connect(MBB_del, &QPushButton::clicked, this, &RemoteListPage::MBB_delClick);
    connect(MBB_search, &QPushButton::clicked, this, &RemoteListPage::MBB_searchClick);
    connect(MBB_import, &QPushButton::clicked, this, &RemoteListPage::MBB_importClick);
    EditSR->installEventFilter(this);
    // Any edit of the search text hides the not-found note. With the filter on, the rows are
    // refiltered at once.
    connect(EditSR, &QLineEdit::textChanged, this, [this] {
        ShowSearchNote(false);
        if (CB_filter->isChecked())
            ApplyFilter();
    });
    connect(CB_filter, &QCheckBox::toggled, this, &RemoteListPage::ApplyFilter);
}

void RemoteListPage::SetTexts() {
    MBB_add->setText(ResourceText(Text::Add));
    MBB_del->setText(ResourceText(Text::Delete));
    MBB_import->setText(FirstUpper(ResourceText(Text::Import)));
    EditSR->setPlaceholderText(QCoreApplication::translate("TFORM1", "Szukaj", "EditSR.TextHint"));
    Label_search->setText(ResourceText(Text::NotFound));
    Label_search->adjustSize();
    CB_filter->setText(ResourceText(Text::Filter));
    CB_filter->setToolTip(ResourceText(Text::FilterHint));
    // The grid is read as the page's list; its cells say what they hold.
    SG_plt->setAccessibleName(ResourceText(Text::RemoteList));
    // The box's accessible name is its placeholder, so it must be set after the placeholder above.
    EditSR->setAccessibleName(EditSR->placeholderText());
    MBB_search->setAccessibleName(ResourceText(Text::Search));
}

void RemoteListPage::Repaint() {
    ApplyFilter(); // rows are list indexes: the list may have changed under them
    Model->Repaint();
    // The header is repainted separately, since its bold caption and arrow follow list_.sortType.
    SG_plt->horizontalHeader()->viewport()->update();
}

void RemoteListPage::SetListHeld(bool held) {
    held_ = held;
    // The model refuses every edit as well, including ones already under way in an editor.
    Model->SetReadOnly(held);
    MBB_add->setEnabled(!held);
    MBB_del->setEnabled(!held);
}

// Returns held_ so callers can stop right away; the signal fires only when the list is held.
bool RemoteListPage::RefusedWhileHeld() {
    if (held_)
        emit EditRefused();
    return held_;
}

int RemoteListPage::SelectedRow() const {
    const QModelIndex current = SG_plt->currentIndex();
    // Without a current cell, both row and column read 0, so a search starts at the top left.
    return current.isValid() ? current.row() : 0;
}

int RemoteListPage::SelectedColumn() const {
    const QModelIndex current = SG_plt->currentIndex();
    return current.isValid() ? current.column() : 0;
}

void RemoteListPage::SelectCell(int row, int column, QAbstractItemView::ScrollHint hint) {
    const QModelIndex index = Model->index(row, column);
    // ClearAndSelect drops any multiple selection and leaves only this cell.
    SG_plt->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    SG_plt->scrollTo(index, hint);
}

void RemoteListPage::PressAdd() {
    MBB_add->click();
}

void RemoteListPage::PressDelete() {
    MBB_del->click();
}

void RemoteListPage::FocusSearch() {
    EditSR->setFocus(Qt::ShortcutFocusReason);
    EditSR->selectAll();
}

void RemoteListPage::AddGridKey(QAction* action) {
    action->setShortcutContext(Qt::WidgetShortcut);
    SG_plt->addAction(action);
}

void RemoteListPage::CommitCellEdit() {
    QWidget* focus = QApplication::focusWidget();
    // Moving focus from an open cell editor back to the grid makes the view close the editor and
    // commit its text.
    if (focus && SG_plt->viewport()->isAncestorOf(focus))
        SG_plt->setFocus(Qt::OtherFocusReason);
}

void RemoteListPage::ShowKeys(const QList<QKeySequence>& add, const QList<QKeySequence>& remove,
                              const QList<QKeySequence>& find) {
    MBB_add->setToolTip(KeyHint::WithKeys(MBB_add->text(), add));
    MBB_del->setToolTip(KeyHint::WithKeys(MBB_del->text(), remove));
    // The search box and its button share one tooltip, built from the placeholder and the find
    // keys.
    const QString search = KeyHint::WithKeys(EditSR->placeholderText(), find);
    EditSR->setToolTip(search);
    MBB_search->setToolTip(search);
}

int RemoteListPage::GenerateNewPlt(uint32_t sn, const QString& name, bool repaint) {
    int added = -1;
    // The grid redraws at the project's news; `repaint` asks for it when nothing was added too.
    project_.EditList([&](PltList& list) {
        added = list.GenerateNewPlt(sn, name);
        // An empty step name is returned when nothing was added.
        return added >= 0 ? PltEditNames::Added(sn, list[added].idx()) : QString();
    });
    if (added >= 0)
        SelectCell(list_.size() - 1, SelectedColumn());
    else if (repaint)
        Repaint();
    return added;
}

void RemoteListPage::SetLink(Conversation* link) {
    link_ = link;
    // Only the latest notice is kept; GetIdxSn takes it and leaves heard_ empty.
    connect(link_, &Conversation::RemoteHeard, this,
            [this](const QByteArray& notice) { heard_ = notice; });
}

NewRemoteCallbacks RemoteListPage::Callbacks() {
    NewRemoteCallbacks callbacks;
    callbacks.IsUniqueSN = [this](uint32_t sn) {
        const uint16_t found = list_.FindSerial(sn);
        // Returns the matching remote's idx, or FindSerial's own not-found value when no remote
        // holds sn.
        return found < list_.size() ? list_[found].idx() : found;
    };
    callbacks.Get_IDX_SN = [this](uint16_t& index, uint32_t& sn, uint16_t& count) {
        GetIdxSn(index, sn, count);
    };
    callbacks.SetNewPlt = [this](uint32_t sn, const QString& name) {
        GenerateNewPlt(sn, name, true);
    };
    return callbacks;
}

void RemoteListPage::GetIdxSn(uint16_t& index, uint32_t& sn, uint16_t& count) {
    sn = 0;
    // std::exchange takes the notice and clears heard_, so each notice is parsed at most once. An
    // invalid notice leaves index as the caller gave it and sn at 0.
    const NewRemoteNotice notice = ParseNewRemoteNotice(std::exchange(heard_, QByteArray()));
    if (notice.valid) {
        index = uint16_t(notice.index);
        sn = notice.serial;
    }
    // Room is made before the size is read, so count is the size after MakeRoomInFullList.
    project_.MakeRoomInFullList();
    count = uint16_t(list_.size());
}

void RemoteListPage::MBB_addClick() {
    if (RefusedWhileHeld())
        return;
    if (list_.size() >= PltList::MaxRemotes) {
        // Remotes marked for deletion keep their places until the write leaves them out.
        const int marked = int(std::count_if(list_.Items().begin(), list_.Items().end(),
                                             [](const TpilotClass& r) { return r.sn() == 0; }));
        QString text = ResourceText(Text::NoRoomForRemote);
        if (marked > 0)
            text += QLatin1Char('\n') + FormattedCountText(Text::MarkedForDeletion, marked,
                                                           ResourceText(Text::WriteButton));
        ShowOkMessage(ResourceText(Text::AddRemotesTitle), text);
        return;
    }
    // Without a running link or an add dialog, a blank remote with serial 0 and no name is added
    // at once.
    if (!link_ || !link_->Running() || !addDialog_) {
        GenerateNewPlt(0, QString(), true);
        return;
    }
    // An old notice is dropped before learning starts. The dialog runs between StartLearning and
    // StopLearning, and the grid redraws afterwards whatever was added.
    heard_.clear();
    link_->StartLearning();
    addDialog_(Callbacks());
    link_->StopLearning();
    Repaint();
}

void RemoteListPage::MBB_searchClick() {
    const QString text = EditSR->text();
    if (text.isEmpty()) {
        QApplication::beep();
        return;
    }
    // The search starts from the current cell and is given search_, which is kept between clicks.
    const SearchHit hit = SearchStep(list_, text, SelectedRow(), SelectedColumn(), search_);
    // A miss shows the note and beeps; a hit hides the note and centres the found cell.
    ShowSearchNote(hit.row < 0);
    if (hit.row < 0) {
        QApplication::beep();
        return;
    }
    SelectCell(hit.row, hit.column, QAbstractItemView::PositionAtCenter);
}

void RemoteListPage::ShowSearchNote(bool shown) {
    // "Nie znaleziono" is said for every search that finds nothing.
    if (shown && Label_search->isVisibleTo(this))
        Announce(Label_search);
    // Margins change only when visibility changes, so they never grow twice. With a 60-pixel note,
    // the right margin grows by 64 on showing and shrinks by 64 on hiding; max keeps it from going
    // below 0.
    if (shown == !Label_search->isHidden())
        return;
    // Inside the box, between the text and the clear mark; the text keeps clear of it.
    QMargins margins = EditSR->textMargins();
    const int room = Label_search->width() + 4;
    margins.setRight(std::max(0, margins.right() + (shown ? room : -room)));
    EditSR->setTextMargins(margins);
    if (shown) {
        const auto* clear = EditSR->findChild<QToolButton*>();
        // Without the clear button, the note is placed against the box's right edge.
        const int right = clear ? clear->geometry().left() : EditSR->width();
        Label_search->move(right - Label_search->width() - 2,
                           (EditSR->height() - Label_search->height()) / 2);
    }
    Label_search->setVisible(shown);
    // Announces a note that has just appeared; the first check covers a note that was already
    // shown.
    if (shown && Label_search->isVisible())
        Announce(Label_search);
}

void RemoteListPage::ApplyFilter() {
    // With the filter off the text is empty, and the early return skips the loop when nothing was
    // filtered and nothing is to be.
    const QString text = CB_filter->isChecked() ? EditSR->text() : QString();
    if (text.isEmpty() && !filtered_)
        return;
    filtered_ = !text.isEmpty();
    bool any = false;
    // All DataRows rows are visited, not just the remotes; while filtering, only rows that Matches
    // accepts stay visible.
    for (int row = 0; row < DataRows; ++row) {
        const bool shown = !filtered_ || Matches(list_, row, text);
        any = any || shown;
        SG_plt->setRowHidden(row, !shown);
    }
    // The note shows only when no row remains visible; unfiltered, every row shows, so the note
    // hides.
    ShowSearchNote(!any);
}

void RemoteListPage::SayKeyRefused(const QString& missing, int outputs) {
    // For example, 8 outputs names the type ZV-8.
    const QString type = QStringLiteral("ZV-%1").arg(outputs);
    ShowOkMessage(ResourceText(Text::RemoteOutputs),
                  FormattedText(Text::OutputsMissing, type, missing, OutputRange(outputs)));
}

void RemoteListPage::MBB_importClick() {
    if (RefusedWhileHeld())
        return;
    const QString title = ResourceText(Text::ImportRemotesTitle);
    const QString kind = ResourceText(Text::ControllerData);
    // Two filter entries, each matching upper- and lower-case extensions.
    const QString filter = kind + QStringLiteral(" KQ2/KQ4 (*.KQ? *.kq?);;") + kind +
                           QStringLiteral(" ZV (*.ZV *.zv)");
    const QString folder = StartFolder(FileKind::KeyfobList);
    const QString file =
        importQuestion_ ? importQuestion_(this, title, folder, filter)
                        : AskFileToOpen(window(), title, folder, filter, QStringLiteral("KQ2"));
    if (file.isEmpty())
        return;
    // The folder is remembered before reading, even if the import then adds nothing.
    RememberFolder(FileKind::KeyfobList, file);
    ImportCounts counts;
    project_.EditList([&](PltList& list) {
        counts = ImportRemotesFrom(file, fileKey_ ? fileKey_() : QString(), list);
        // Only an import that added remotes returns a step name.
        return counts.added > 0 ? PltEditNames::Imported(counts.added) : QString();
    });
    // The two lines are joined by one line break.
    ShowOkMessage(title, CountText(Text::RemotesReadFromFile, counts.read) + QLatin1Char('\n') +
                             CountText(Text::NewRemotesAdded, counts.added));
}

void RemoteListPage::CheckTypedSerial(int row) {
    // Acts only on the typing that set EditRow to row plus 1 and only while the row holds a
    // remote; any other queued call does nothing.
    if (Model->EditRow != row + 1 || !HoldsRemote(list_, row))
        return;
    // Reset first, so the check runs once for each typed serial.
    Model->EditRow = 0;
    const uint32_t sn = list_[row].sn();
    const uint16_t other = list_.FindSerial(sn, row);
    // A result at or above PltList::NotFound means no duplicate was found.
    if (other >= PltList::NotFound)
        return;
    ShowWideOkMessage(HeaderText(ColSn) + QStringLiteral(": ") + list_[row].SnStr(),
                      ResourceText(Text::SerialRegisteredAt) +
                          QStringLiteral(" %1.").arg(ShownPosition(list_[other].idx())));
    // Cleared as part of the typing: one undo brings back the serial number it replaced.
    project_.EditList(
        [row](PltList& list) {
            list[row].setSn(0);
            return PltEditNames::CellEdit(ColSn, list[row].idx());
        },
        true);
}

void RemoteListPage::ChoosePattern(int row) {
    // Choosing the current pattern or an empty row does nothing and sends no refusal; the held
    // check comes last.
    if (!HoldsRemote(list_, row) || row == list_.Defidx || RefusedWhileHeld())
        return;
    project_.EditList([row](PltList& list) {
        list.Defidx = row;
        return PltEditNames::Pattern(list[row].idx());
    });
}

void RemoteListPage::SortBy(int column) {
    // Only columns up to ColName sort; clicks on later headers are ignored.
    if (column > ColName)
        return;
    // A second click on the column that sets the order turns the order round.
    const bool turned = column == SortColumn(list_.sortType);
    // The current cell stays on its remote.
    const QModelIndex current = SG_plt->currentIndex();
    const int position =
        current.isValid() && HoldsRemote(list_, current.row()) ? list_[current.row()].idx() : -1;
    project_.SortListBy(turned ? list_.sortType : SortTypeOf(column),
                        turned && !list_.sortDescending);
    const auto& items = list_.Items();
    const auto moved = std::find_if(items.begin(), items.end(), [position](const TpilotClass& r) {
        return r.idx() == position;
    });
    // The current cell moves only when its remote has changed row.
    if (position >= 0 && moved != items.end() && moved - items.begin() != current.row())
        SelectCell(int(moved - items.begin()), current.column());
    Repaint();
}

bool RemoteListPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SG_plt->viewport() && event->type() == QEvent::MouseButtonPress) {
        // "Lp." is the rows' header: a press there selects whole rows, elsewhere cells.
        const auto* press = static_cast<QMouseEvent*>(event);
        // Stored for the pressed handler, which runs after this filter and needs the modifiers of
        // the same press.
        pressModifiers_ = press->modifiers();
        const bool header = SG_plt->indexAt(press->position().toPoint()).column() == ColNo;
        // Set on every press before the view handles it, so the selection follows where this press
        // landed.
        SG_plt->setSelectionBehavior(header ? QAbstractItemView::SelectRows
                                            : QAbstractItemView::SelectItems);
    }
    if (watched == EditSR && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            MBB_searchClick();
            return true; // swallowed: it searches and nothing else
        }
    }
    // While the list is held, typing is swallowed and refused, so no editor opens.
    if (watched == SG_plt && event->type() == QEvent::KeyPress && held_ &&
        TypesIntoCell(*static_cast<QKeyEvent*>(event))) {
        RefusedWhileHeld();
        return true;
    }
    if (watched == SG_plt && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && SelectedColumn() == ColPattern) {
        ChoosePattern(SelectedRow());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool RemoteListPage::focusNextPrevChild(bool next) {
    // MoveFocusWithin is tried first; Qt's own tab chain is used when it does not move focus.
    return MoveFocusWithin(this, next) || QWidget::focusNextPrevChild(next);
}
