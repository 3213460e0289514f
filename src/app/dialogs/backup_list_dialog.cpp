/*
 * Lists backup files in four columns and returns the one chosen. Fill reads the folder once
 * through Backups::List, describes each entry under the key into entries_, and records the
 * connected controller's tag. Relist rebuilds the tree from entries_, keeping only that
 * controller's files unless the "all" box is ticked, and runs again on each toggle. Each row keeps
 * its file name as data of the date cell, which ChooseBackup returns when the page ends with
 * result 1. Fill must run before ChooseBackup, or the list is empty.
 */
#include "backup_list_dialog.h"

#include "app/page_parts/dialog_parts.h"
#include "controls/my_bit_btn.h"
#include "controls/painted_controls.h"
#include "controls/panel_dialog.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTreeWidget>

using namespace DialogParts;

namespace {

constexpr int PageWidth = 720;
constexpr int PageHeight = 420;
// The file name is stored as data of the date cell under this role, so the visible cells hold only
// readable values.
constexpr int FileRole = Qt::UserRole;

// The order matches the captions given to ListView, and each row's cells from Cells follow it.
enum Column { DateColumn, ControllerColumn, SiteColumn, RemotesColumn };

// A file that does not open under the key still lists: its controller from the name.
QStringList Cells(const Backups::Entry& entry) {
    // In this PC's time, whatever offset the name carries.
    const QString when = entry.when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!entry.opened)
        return {when, Backups::ReadablePart(entry.controller), ResourceText(Text::Unreadable)};
    // A remotes count below zero leaves its cell blank rather than showing a negative number.
    return {when, entry.controllerName, entry.site,
            entry.remotes < 0 ? QString() : QString::number(entry.remotes)};
}

} // namespace

TFormBackups::TFormBackups(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormBackups"));
    Panel_Backups = WhitePage(this, "Panel_Backups", PageWidth, PageHeight);
    auto* title = Title(Panel_Backups, "Label_title");
    title->setText(ResourceText(Text::Backups));
    title->setGeometry(20, 16, PageWidth - 40, 32);

    CB_all = new QCheckBox(ResourceText(Text::AllControllers), Panel_Backups);
    CB_all->setObjectName(QStringLiteral("CB_all"));
    CB_all->setGeometry(20, 56, PageWidth - 40, 24);
    // The toggled state is ignored; Relist reads the box itself.
    connect(CB_all, &QCheckBox::toggled, this, [this] { Relist(); });

    TV_backups =
        ListView(Panel_Backups, "TV_backups", QRect(20, 88, PageWidth - 40, PageHeight - 88 - 56),
                 {QCoreApplication::translate("TFORMBACKUPS", "Data", "TV_backups.Columns0"),
                  QCoreApplication::translate("TFORMBACKUPS", "Moduł", "TV_backups.Columns1"),
                  ResourceText(Text::Site), ResourceText(Text::Remotes)});
    TV_backups->setAccessibleName(title->text());
    TV_backups->setColumnWidth(DateColumn, 160);
    TV_backups->setColumnWidth(ControllerColumn, 230);
    TV_backups->setColumnWidth(SiteColumn, 180); // leaves the count column room for its caption
    CB_all->setFont(TV_backups->font());
    // A double click takes the same path as pressing Open.
    connect(TV_backups, &QTreeWidget::itemDoubleClicked, this, [this] { MBB_open->click(); });

    MBB_open = TextButton(Panel_Backups, "MBB_open", ResourceText(Text::Open), 1);
    // Open starts at x 425 and Cancel at 570, both 43 px above the page's bottom edge.
    MBB_open->move(PageWidth - 2 * 145 - 5, PageHeight - 43);
    MBB_cancel = TextButton(Panel_Backups, "MBB_cancel", ResourceText(Text::Cancel), 2);
    MBB_cancel->move(PageWidth - 145 - 5, PageHeight - 43);
}

void TFormBackups::Fill(const QString& folder, const QString& controllerTag,
                        const QString& keyText) {
    // Each file is read once here; ticking "Wszystkie moduły" only filters.
    entries_ = Backups::List(folder);
    for (Backups::Entry& entry : entries_)
        Backups::Describe(entry, keyText);
    tag_ = controllerTag;
    // With no controller connected the box is ticked and disabled, so every backup is listed and
    // the list cannot be narrowed to a missing tag.
    CB_all->setEnabled(!tag_.isEmpty());
    CB_all->setChecked(tag_.isEmpty());
    // Called directly because setChecked emits toggled only when the state changes.
    Relist();
}

void TFormBackups::Relist() {
    TV_backups->clear();
    for (const Backups::Entry& entry : entries_) {
        // The tag is compared exactly, case included.
        if (!CB_all->isChecked() && entry.controller != tag_)
            continue;
        auto* item = new QTreeWidgetItem(TV_backups, Cells(entry));
        item->setTextAlignment(RemotesColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(DateColumn, FileRole, entry.fileName);
    }
    // The first row becomes current, so Open works without a click; with no rows Open is disabled
    // and only Cancel remains.
    if (TV_backups->topLevelItemCount() > 0)
        TV_backups->setCurrentItem(TV_backups->topLevelItem(0));
    MBB_open->setEnabled(TV_backups->topLevelItemCount() > 0);
}

QString TFormBackups::ChooseBackup() {
    // Any other result gives an empty name, as does a list with no current row.
    return ShowPanelDialog(Panel_Backups) == 1 ? SelectedFile() : QString();
}

QString TFormBackups::SelectedFile() const {
    const QTreeWidgetItem* item = TV_backups->currentItem();
    return item ? item->data(DateColumn, FileRole).toString() : QString();
}
