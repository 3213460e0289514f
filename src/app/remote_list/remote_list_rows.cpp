// The remote list page's work on many rows: the selected remotes, deleting them, copying
// them to the clipboard and pasting rows from it.
#include "list_texts.h"
#include "message_box.h"
#include "my_bit_btn.h"
#include "painted_controls.h"
#include "plt_edit_names.h"
#include "remote_csv.h"
#include "remote_list.h"
#include "remote_list_page.h"
#include "text_table.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>

using namespace PltGrid;
using ListTexts::ShownPosition;

namespace {

constexpr int DeleteTitle = 64810;
constexpr int DeleteManyTitle = 65125;
constexpr int DeleteManyQuestion = 65124;
constexpr int DeletedManyAction = 65121;
constexpr int PastedAction = 65122;
constexpr int PasteTitle = 65126;
constexpr int SkippedText = 65127;
constexpr int FullText = 65128;
constexpr int NoRowsText = 65129;
constexpr int ReadText = 65047;
constexpr int AddedText = 64773;
constexpr int RemoteText = 64809;
constexpr int DeleteText = 64832; // the verb of the title and the button
constexpr int GiveUpText = 64838;
constexpr int OkText = 64853;
constexpr int AddText = 64856;
constexpr int CancelText = 64851;

void Say(const QString& title, const QString& text) {
    ShowSuperMessage2(title, text, QStringLiteral(" "), ResourceText(OkText), 2);
}

} // namespace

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
    const int count = int(rows.size());
    QString title = ResourceText(DeleteManyTitle);
    QString text = CountText(DeleteManyQuestion, count);
    QString action = CountText(DeletedManyAction, count);
    if (count == 1) {
        const TpilotClass& remote = list_[rows.first()];
        title = ResourceText(DeleteTitle);
        // "sn:" never ends a line apart from its number (a no-break space between them).
        text = ResourceText(RemoteText) + QStringLiteral(":  %1 \"%2\", sn:\u00A0%3.")
                                              .arg(QString::number(ShownPosition(remote.idx())),
                                                   remote.nazwa(), QString::number(remote.sn()));
        action = PltEditNames::Deleted(remote.sn());
    }
    if (ShowSuperMessage2(title, text, ResourceText(DeleteText), ResourceText(GiveUpText), 2) ==
        _mrBtn1) {
        for (const int row : rows)
            list_[row].setSn(0);
        emit Edited(action);
        SelectCell(RowAfterDelete(list_, rows.last()), SelectedColumn());
    }
    Repaint();
}

void RemoteListPage::CopyRows() {
    const QList<int> rows = SelectedRemoteRows();
    if (rows.isEmpty()) {
        QApplication::beep();
        return;
    }
    QGuiApplication::clipboard()->setText(RemoteRowsText(list_, rows));
}

void RemoteListPage::PasteRows() {
    if (RefusedWhileHeld())
        return;
    const QString title = ResourceText(PasteTitle);
    const CsvRead read = RemotesFromText(QGuiApplication::clipboard()->text());
    if (read.refusal.text != 0 || read.remotes.isEmpty()) {
        QString why = ResourceText(NoRowsText);
        if (read.refusal.text != 0)
            why += QLatin1Char('\n') + read.refusal.message;
        Say(title, why);
        return;
    }
    const QString question = ShortenQuestionText(read.remotes);
    if (!question.isEmpty() && ShowSuperMessage2(title, question, ResourceText(AddText),
                                                 ResourceText(CancelText), 2) != _mrBtn1)
        return;
    const CsvAdded counts = AddCsvRemotes(read.remotes, list_);
    if (counts.added > 0)
        emit Edited(CountText(PastedAction, counts.added));
    Repaint();
    QStringList lines{CountText(ReadText, int(read.remotes.size())),
                      CountText(AddedText, counts.added)};
    if (counts.duplicates > 0)
        lines.append(CountText(SkippedText, counts.duplicates));
    if (counts.full > 0)
        lines.append(CountText(FullText, counts.full));
    Say(title, lines.join(QLatin1Char('\n')));
}
