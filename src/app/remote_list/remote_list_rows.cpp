// The remote list page's work on many rows: the selected remotes, deleting them, copying
// them to the clipboard and pasting rows from it.
#include "app/project/project.h"
#include "controls/message_box.h"
#include "controls/my_bit_btn.h"
#include "controls/painted_controls.h"
#include "files/remote_csv.h"
#include "lang/list_texts.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "model/remote_list.h"
#include "plt_edit_names.h"
#include "remote_list_page.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>

using namespace PltGrid;
using ListTexts::ShownPosition;

// The selection is read range by range, and rows hidden by the filter are skipped. When nothing is
// selected, the current cell's row stands in, so a single focused cell can still be deleted or
// copied. The grid rows go through RemoteRows, whose result is returned.
QList<int> RemoteListPage::SelectedRemoteRows() const {
    QList<int> rows;
    // By ranges: a whole list selected is 1024 rows, not 14 000 cells.
    for (const QItemSelectionRange& range : SG_plt->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (!SG_plt->isRowHidden(row))
                rows.append(row);
    if (rows.isEmpty() && SG_plt->currentIndex().isValid())
        rows.append(SG_plt->currentIndex().row());
    return RemoteRows(list_, rows);
}

void RemoteListPage::MBB_delClick() {
    if (RefusedWhileHeld())
        return;
    const QList<int> rows = SelectedRemoteRows();
    if (rows.isEmpty())
        return;
    // With more than one remote, the counted texts are used. With exactly one, they are swapped
    // for that remote's own position, name and serial number.
    const int count = int(rows.size());
    QString title = ResourceText(Text::DeleteManyTitle);
    QString text = CountText(Text::DeleteManyQuestion, count);
    QString action = CountText(Text::DeletedManyStep, count);
    if (count == 1) {
        const TpilotClass& remote = list_[rows.first()];
        title = ResourceText(Text::DeleteRemoteTitle);
        // "sn:" never ends a line apart from its number (a no-break space between them).
        text = ResourceText(Text::Remote) + QStringLiteral(":  %1 \"%2\", sn:\u00A0%3.")
                                                .arg(QString::number(ShownPosition(remote.idx())),
                                                     remote.nazwa(), QString::number(remote.sn()));
        action = PltEditNames::Deleted(remote.sn());
    }
    // Only the first button, "Delete", goes on. Cancelling or closing the box leaves the list
    // unchanged.
    if (ShowSuperMessage2(title, text, ResourceText(Text::Delete), ResourceText(Text::Cancel), 2) ==
        TMyRes::_mrBtn1) {
        // One EditList call gives the whole deletion a single undo step, named by `action`. A
        // remote is marked deleted by setting its serial number to 0.
        project_.EditList([&rows, &action](PltList& list) {
            for (const int row : rows)
                list[row].setSn(0);
            return action;
        });
        // The new current cell is found from the last selected row, and the column is kept. This
        // leaves the cursor near where the deletion happened.
        SelectCell(RowAfterDelete(list_, rows.last()), SelectedColumn());
    }
}

void RemoteListPage::CopyRows() {
    const QList<int> rows = SelectedRemoteRows();
    if (rows.isEmpty()) {
        // An empty selection only beeps, and the clipboard is left as it was.
        QApplication::beep();
        return;
    }
    QGuiApplication::clipboard()->setText(RemoteRowsText(list_, rows));
}

void RemoteListPage::PasteRows() {
    if (RefusedWhileHeld())
        return;
    const QString title = ResourceText(Text::PasteTitle);
    const CsvRead read = RemotesFromText(QGuiApplication::clipboard()->text());
    // A refused read shows its reason under the "no rows" text. An empty read shows that text
    // alone.
    if (read.refusal.text != 0 || read.remotes.isEmpty()) {
        QString why = ResourceText(Text::NoRows);
        if (read.refusal.text != 0)
            why += QLatin1Char('\n') + read.refusal.message;
        ShowOkMessage(title, why);
        return;
    }
    const QString question = ShortenQuestionText(read.remotes);
    // An empty question means nothing needs confirming. Otherwise pasting goes on only through the
    // first button.
    if (!question.isEmpty() && ShowSuperMessage2(title, question, ResourceText(Text::Add),
                                                 ResourceText(Text::Abort), 2) != TMyRes::_mrBtn1)
        return;
    CsvAdded counts;
    // `counts` is filled inside the edit so the message after it can report the numbers. When
    // nothing was added, the step name is empty.
    project_.EditList([&](PltList& list) {
        counts = AddCsvRemotes(read.remotes, list);
        return counts.added > 0 ? CountText(Text::PastedStep, counts.added) : QString();
    });
    // The read and added lines always appear. The skipped and full lines appear only when their
    // count is nonzero. For example, 5 read, 3 added and 2 duplicates give three lines.
    QStringList lines{CountText(Text::RemotesRead, int(read.remotes.size())),
                      CountText(Text::NewRemotesAdded, counts.added)};
    if (counts.duplicates > 0)
        lines.append(CountText(Text::Skipped, counts.duplicates));
    if (counts.full > 0)
        lines.append(CountText(Text::ListFull, counts.full));
    ShowOkMessage(title, lines.join(QLatin1Char('\n')));
}
