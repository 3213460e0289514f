// The remote list as the installers' CSV, with zvctl's format and rules.
#include "app/page_parts/status_strip.h"
#include "controls/message_box.h"
#include "controls/my_panel.h"
#include "files/remote_csv.h"
#include "files/settings_store.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "main_window.h"
#include "safe_save/safe_save.h"

#include <QFileInfo>

namespace {

QString CsvFilter() {
    return QStringLiteral("CSV (*.csv)");
}

// Gives the bare file name in double quotes, e.g. "/tmp/a.csv" becomes "a.csv" with quotes; used
// as the title of every box about that file.
QString FileTitle(const QString& fileName) {
    return QLatin1Char('"') + QFileInfo(fileName).fileName() + QLatin1Char('"');
}

void SayAboutFile(const QString& fileName, const QString& text) {
    ShowWideOkMessage(FileTitle(fileName), text);
}

} // namespace

void TForm1::MP_CsvOutClick() {
    // An open menu is folded and this entry deselected before the file dialog comes up.
    if (MenuOpen()) {
        SetMenuOpen(false);
        MP_CsvOut->SetSelected(false);
    }
    const QString chosen = AskSaveFileIn(
        FileKind::Csv, project_.ExportFileName(QStringLiteral("piloty"), QStringLiteral("csv")),
        CsvFilter(), QStringLiteral("csv"));
    // An empty name means the dialog was cancelled, so nothing is written and nothing is reported.
    if (chosen.isEmpty())
        return;
    QString error;
    // The list is written with a BOM. SayFileResult reports both outcomes; a failure also opens a
    // box with the error text from SaveFileSafely.
    const bool saved = SaveFileSafely(chosen, RemotesToCsv(project_.PltList, CsvBom::With),
                                      FileAccess::UserUmask, &error);
    SayFileResult(chosen, saved);
    if (!saved)
        SayAboutFile(chosen, ResourceText(Text::SaveFailed) + QLatin1Char('\n') + error);
}

void TForm1::MP_CsvInClick() {
    if (MenuOpen()) {
        SetMenuOpen(false);
        MP_CsvIn->SetSelected(false);
    }
    // Refused while a transfer holds the project; RefusedDuringTransfer already shows why in the
    // status strip.
    if (RefusedDuringTransfer())
        return;
    const QString chosen = AskOpenFileIn(FileKind::Csv, CsvFilter(), QStringLiteral("csv"));
    if (chosen.isEmpty())
        return;
    // How an earlier import ended says nothing about this one, least of all under its question.
    Label_status->EndPassing();
    const auto refuse = [this, &chosen](const QString& why) {
        Label_status->Say(ResourceText(Text::ImportRefused), StatusStrip::Tone::Failed);
        SayAboutFile(chosen, why);
    };
    if (!QFileInfo(chosen).isFile()) {
        refuse(ResourceText(Text::OpenFailed));
        return;
    }
    // What was wrong and on which line; the list stays as it was.
    const CsvRead read = ReadRemoteCsvFile(chosen);
    // A nonzero refusal.text marks a refused file; its message goes to the user and nothing is
    // added.
    if (read.refusal.text != 0) {
        refuse(read.refusal.message);
        return;
    }
    // An empty question means nothing needs asking, and the import goes straight on.
    const QString question = ShortenQuestionText(read.remotes);
    if (!question.isEmpty() &&
        ShowSuperMessage2(FileTitle(chosen), question, ResourceText(Text::Add),
                          ResourceText(Text::Abort), 2) != TMyRes::_mrBtn1)
        return;
    int added = 0;
    // The lambda reports the CsvImportStep text only when at least one remote was added; with none
    // added it returns an empty text.
    project_.EditList([&](PltList& list) {
        added = AddCsvRemotes(read.remotes, list).added;
        return added > 0 ? CountText(Text::CsvImportStep, added) : QString();
    });
    Label_status->Say(CountText(Text::NewRemotesAdded, added), StatusStrip::Tone::Done);
    // The box gives both counts, e.g. 10 remotes read of which AddCsvRemotes takes 3 shows 10 and
    // 3, while the strip shows only the 3.
    ShowOkMessage(ResourceText(Text::ImportRemotesTitle),
                  CountText(Text::RemotesReadFromFile, int(read.remotes.size())) +
                      QLatin1Char('\n') + CountText(Text::NewRemotesAdded, added));
}
