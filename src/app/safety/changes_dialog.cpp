/*
 * Turns a ProjectDiff comparison into the counts line and the rows of the page shown before a
 * write, and builds that page. ChangeRows lists configuration fields first, then added, removed
 * and edited remotes, then one row per MoveGroup. ChangeCounts gives five counts in that same
 * order. A TFormChanges is filled with Fill, can take ShowListNotRead after it and an optional
 * position offer, and is then shown with Confirm. Fill rewrites the counts label, so each later
 * Fill, including one from a checkbox toggle, replaces the text ShowListNotRead put there.
 */
#include "changes_dialog.h"

#include "app/page_parts/dialog_parts.h"
#include "controls/my_bit_btn.h"
#include "controls/painted_controls.h"
#include "controls/panel_dialog.h"
#include "lang/formatted_text.h"
#include "lang/list_texts.h"
#include "lang/text_ids.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTextDocument>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>

using namespace DialogParts;
using namespace ProjectDiff;
using ListTexts::ShownPosition;

namespace {

// Fixed page size in pixels; the list, the checkbox and the two buttons are all placed from its
// edges.
constexpr int PageWidth = 760;
constexpr int PageHeight = 480;
// Room for the counts label when it wraps onto a second line; it starts at y 50, so the list at
// ListTop sits 4 pixels below it.
constexpr int CountsHeight = 46;
constexpr int ListTop = 100;
// Narrowest the subject column gets: FitSubjectColumn only ever widens it beyond this.
constexpr int SubjectWidth = 290;

// Every changed value is shown as its old and new text joined by an arrow.
QString Arrow(const QString& before, const QString& after) {
    return before + QStringLiteral(" \u2192 ") + after;
}

// Names a remote by the position word, its shown position, its serial number and its trimmed name;
// an edited remote passes its after facts, so the new position is shown.
QString Subject(const RemoteFacts& r) {
    return QStringLiteral("%1 %2  %3  %4")
        .arg(ResourceText(Text::Position))
        .arg(ShownPosition(r.position))
        .arg(r.sn)
        .arg(r.name.trimmed());
}

// One part per changed field, always in the order position, name, then keys in order, joined by ";
// "; for example, PositionField set and changedKeys 0b101 give a position part, then a part for
// the first key and one for the third.
QString ChangeDetail(const RemoteChange& c) {
    QStringList parts;
    if (c.fields & PositionField)
        parts.append(ResourceText(Text::Position) + QLatin1Char(' ') +
                     Arrow(QString::number(ShownPosition(c.before.position)),
                           QString::number(ShownPosition(c.after.position))));
    if (c.fields & NameField)
        parts.append(ResourceText(Text::Name) + QLatin1Char(' ') +
                     Arrow(c.before.name.trimmed(), c.after.name.trimmed()));
    // Bit k of changedKeys marks key k, shown with title k + 1, so bit 0 is the first key and only
    // the low 8 bits are read.
    for (int k = 0; k < 8; ++k)
        if (c.changedKeys & (1u << k))
            parts.append(
                ListTexts::KeyTitle(k + 1) + QLatin1Char(' ') +
                Arrow(OutputsText(c.before.keys[size_t(k)]), OutputsText(c.after.keys[size_t(k)])));
    return parts.join(QStringLiteral("; "));
}

// A negative distance is a move up; for example, by = -2 over 3 remotes gives MovedUp with count 3
// and distance 2.
QString MoveSubject(const MoveGroup& group) {
    // The count of remotes takes the plural form; the distance is an abbreviated "positions".
    return FormattedCountText(group.by < 0 ? Text::MovedUp : Text::MovedDown, group.count,
                              std::abs(group.by));
}

// The positions the moved remotes held.
QString MoveDetail(const MoveGroup& group) {
    // A group from one position shows that position alone; otherwise the first and last held
    // positions are joined by a dash.
    QString held = QString::number(ShownPosition(group.firstBefore));
    if (group.lastBefore != group.firstBefore)
        held += QStringLiteral("\u2013") + QString::number(ShownPosition(group.lastBefore));
    return ResourceText(Text::Position) + QLatin1Char(' ') + held;
}

// Counts the changed remotes that are not only moved; ChangeCounts takes the rest of
// comparison.changed as the moved ones.
int EditedCount(const Comparison& comparison) {
    return int(std::count_if(comparison.changed.begin(), comparison.changed.end(),
                             [](const RemoteChange& c) { return !OnlyMoved(c); }));
}

// Name, Password and Lock have their own titles; any other field is taken as a run time numbered
// from Time1, so Time1 shows 1 and the enumerator after it shows 2, which needs the run-time
// fields to follow Time1 in order.
QString FieldTitle(ConfigField field) {
    switch (field) {
    case ConfigField::Name:
        return ResourceText(Text::Name);
    case ConfigField::Password:
        return ResourceText(Text::LinkPassword);
    case ConfigField::Lock:
        return ResourceText(Text::ButtonProgrammingLock);
    default: {
        // One text with the number, so each language orders the words and keeps its capitals.
        const int nr = int(field) - int(ConfigField::Time1);
        return FormattedText(Text::OutputRunTime, nr + 1);
    }
    }
}

// The password gives an empty detail, so its row says only that it changed and shows no value.
QString ConfigDetail(const ConfigChange& c) {
    if (c.field == ConfigField::Password)
        return QString();
    // The lock shows a check mark for "on" and a dash for any other value, before and after alike.
    if (c.field == ConfigField::Lock)
        return Arrow(
            c.before == QLatin1String("on") ? QStringLiteral("\u2713") : QStringLiteral("-"),
            c.after == QLatin1String("on") ? QStringLiteral("\u2713") : QStringLiteral("-"));
    if (c.field == ConfigField::Name)
        return Arrow(c.before.trimmed(), c.after.trimmed());
    // The remaining fields are run times: both values get the seconds unit appended.
    const QString unit = QLatin1Char(' ') + ResourceText(Text::Seconds);
    return Arrow(c.before + unit, c.after + unit);
}

// Changed breaks out of the switch to the same return that any value outside the four kinds
// reaches.
QString KindMark(ChangeRow::Kind kind) {
    switch (kind) {
    case ChangeRow::Added:
        return ResourceText(Text::AddedMark);
    case ChangeRow::Removed:
        return ResourceText(Text::RemovedMark);
    case ChangeRow::Moved:
        return ResourceText(Text::MovedMark);
    case ChangeRow::Changed:
        break;
    }
    return ResourceText(Text::ChangedMark);
}

// Same layout as KindMark: the colour after the switch serves Changed and any other value.
QColor KindColour(ChangeRow::Kind kind) {
    switch (kind) {
    case ChangeRow::Added:
        return QColor(0x1E, 0x8E, 0x3E);
    case ChangeRow::Removed:
        return QColor(0xC6, 0x28, 0x28);
    case ChangeRow::Moved:
        return QColor(0x75, 0x75, 0x75);
    case ChangeRow::Changed:
        break;
    }
    return QColor(0xB2, 0x6A, 0x00);
}

} // namespace

// Builds the rows in fixed order. A remote whose entry is not only a move gets a Changed row built
// from its after facts. The moved rows come from the groups MoveGroups forms over
// comparison.changed.
QList<ChangeRow> ChangeRows(const Comparison& comparison) {
    QList<ChangeRow> rows;
    for (const ConfigChange& c : comparison.config)
        rows.append({ChangeRow::Changed, FieldTitle(c.field), ConfigDetail(c)});
    for (const RemoteFacts& r : comparison.added)
        rows.append({ChangeRow::Added, Subject(r), QString()});
    for (const RemoteFacts& r : comparison.removed)
        rows.append({ChangeRow::Removed, Subject(r), QString()});
    for (const RemoteChange& c : comparison.changed)
        if (!OnlyMoved(c))
            rows.append({ChangeRow::Changed, Subject(c.after), ChangeDetail(c)});
    for (const MoveGroup& group : MoveGroups(comparison.changed))
        rows.append({ChangeRow::Moved, MoveSubject(group), MoveDetail(group)});
    return rows;
}

// The moved count is what EditedCount leaves of comparison.changed; for example, 5 changed entries
// of which 2 are only moves give 3 edited and 2 moved.
QString ChangeCounts(const Comparison& comparison) {
    const int edited = EditedCount(comparison);
    QStringList counts{CountText(Text::ConfigChangedCount, comparison.config.size()),
                       CountText(Text::AddedCount, comparison.added.size()),
                       CountText(Text::RemovedCount, comparison.removed.size()),
                       CountText(Text::ChangedCount, edited),
                       CountText(Text::MovedCount, comparison.changed.size() - edited)};
    // The line wraps between counts, never between a number and its words.
    for (QString& count : counts)
        count.replace(QLatin1Char(' '), QChar::Nbsp);
    // The separators stay ordinary spaces, so the label can only break between counts.
    return counts.join(QStringLiteral("   "));
}

// Lays out the page on Panel_Changes, which Confirm shows. The save button carries result 1 and
// cancel carries 2. The checkbox is created hidden, so KeptPositions stays false until
// OfferKeptPositions runs.
TFormChanges::TFormChanges(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormChanges"));
    Panel_Changes = WhitePage(this, "Panel_Changes", PageWidth, PageHeight);
    auto* title = Title(Panel_Changes, "Label_title");
    title->setText(ResourceText(Text::ChangesTitle));
    title->setGeometry(20, 16, PageWidth - 40, 32);
    Label_counts = Caption(Panel_Changes, "Label_counts", 17);
    // Five counts take two lines where the words are long.
    Label_counts->setWordWrap(true);
    Label_counts->setGeometry(20, 50, PageWidth - 40, CountsHeight);

    // The list ends 56 pixels above the page bottom, which leaves the row of buttons placed 43
    // pixels from the bottom clear.
    TV_changes = ListView(
        Panel_Changes, "TV_changes", QRect(20, ListTop, PageWidth - 40, PageHeight - ListTop - 56),
        {QCoreApplication::translate("TFORMCHANGES", "Zmiana", "TV_changes.Columns0"),
         QCoreApplication::translate("TFORMCHANGES", "Pilot / ustawienie", "TV_changes.Columns1"),
         QCoreApplication::translate("TFORMCHANGES", "Szczegóły", "TV_changes.Columns2")});
    // The list only shows changes: no row can be selected or take the focus.
    TV_changes->setSelectionMode(QAbstractItemView::NoSelection);
    TV_changes->setFocusPolicy(Qt::NoFocus);
    TV_changes->setColumnWidth(0, 100);
    TV_changes->setColumnWidth(1, SubjectWidth);

    MBB_save = TextButton(Panel_Changes, "MBB_save", ResourceText(Text::WriteButton), 1);
    // The buttons are 145 pixels apart, with the cancel button 5 pixels from the right edge.
    MBB_save->move(PageWidth - 2 * 145 - 5, PageHeight - 43);
    MBB_cancel = TextButton(Panel_Changes, "MBB_cancel", ResourceText(Text::Cancel), 2);
    MBB_cancel->move(PageWidth - 145 - 5, PageHeight - 43);
    CB_keepPositions = new TMyCheckBox(Panel_Changes);
    CB_keepPositions->setObjectName(QStringLiteral("CB_keepPositions"));
    CB_keepPositions->hide();
}

// Each call takes another Row from the list height and connects another toggle handler, so a page
// takes this call once.
void TFormChanges::OfferKeptPositions(int keptSeconds, int renumberedSeconds, bool kept,
                                      std::function<Comparison(bool kept)> changes) {
    CB_keepPositions->setText(FormattedText(Text::KeepPositions, keptSeconds, renumberedSeconds));
    // The state is set before the connection below, so setting the starting value does not refill
    // the list.
    CB_keepPositions->setChecked(kept);
    // Under the list, the page's whole width: the sentence is long in some languages.
    constexpr int Row = 32;
    // Only the height shrinks: the list keeps its top and width, and the checkbox takes the freed
    // strip 4 pixels below it.
    QRect list = TV_changes->geometry();
    list.setHeight(list.height() - Row);
    TV_changes->setGeometry(list);
    CB_keepPositions->setGeometry(list.left(), list.bottom() + 4, list.width(), Row - 4);
    CB_keepPositions->show();
    // The handler keeps its own copy of changes. Each toggle asks it for the comparison of the new
    // choice and runs Fill again, which also redoes the counts line.
    connect(CB_keepPositions, &QCheckBox::toggled, this,
            [this, changes](bool keep) { Fill(changes(keep)); });
}

// A hidden checkbox counts as not kept, whatever its checked state.
bool TFormChanges::KeptPositions() const {
    return !CB_keepPositions->isHidden() && CB_keepPositions->isChecked();
}

// Blocks until the panel closes; only the save button's result 1 counts as going on.
bool TFormChanges::Confirm() {
    return ShowPanelDialog(Panel_Changes) == 1;
}

// Clears and rebuilds every row, so calling it again after a toggle leaves no old rows. Column 0
// gets the kind's mark, colour and a bold font.
void TFormChanges::Fill(const Comparison& comparison) {
    Label_counts->setText(ChangeCounts(comparison));
    TV_changes->clear();
    for (const ChangeRow& row : ChangeRows(comparison)) {
        auto* item = new QTreeWidgetItem(TV_changes, {KindMark(row.kind), row.subject, row.detail});
        item->setForeground(0, KindColour(row.kind));
        QFont bold = TV_changes->font();
        bold.setBold(true);
        item->setFont(0, bold);
        // A tool tip that might be markup is drawn as markup: escape the names in it.
        item->setToolTip(2, Qt::convertFromPlainText(row.detail));
    }
    FitSubjectColumn();
}

// The subject column takes up to its content width, but no more than the room the details leave.
// For example, with room 600 and detail 200, a subject hint of 350 gives 350. With detail 400 it
// gives max(290, 200) = 290, and the subject is cut.
void TFormChanges::FitSubjectColumn() {
    // A long subject ("1014 pilotów przesuniętych o 1 poz. w górę listy") takes the room the
    // details leave; it is cut only where both need more than the list has.
    const int room = TV_changes->width() - 2 * TV_changes->frameWidth() -
                     TV_changes->verticalScrollBar()->sizeHint().width() -
                     TV_changes->columnWidth(0);
    const QAbstractItemView* view = TV_changes; // where the hint is public
    const int subject = view->sizeHintForColumn(1);
    const int detail = view->sizeHintForColumn(2);
    TV_changes->setColumnWidth(1, std::max(SubjectWidth, std::min(subject, room - detail)));
}

// Replaces the counts line; a later Fill writes the counts back over it.
void TFormChanges::ShowListNotRead(int cleared) {
    Label_counts->setText(FormattedText(Text::ListNotRead, cleared));
}
