// The remote list as the installers' CSV, with zvctl's format and rules.
#include "main_window.h"
#include "message_box.h"
#include "my_panel.h"
#include "remote_csv.h"
#include "safe_save.h"
#include "settings_store.h"
#include "text_table.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {

constexpr int ImportTitle = 64771;
constexpr int ReadCountText = 64772;
constexpr int AddedCountText = 64773;
constexpr int OpenFailedText = 64855;
constexpr int SaveFailedText = 64880;
constexpr int OkText = 64853;

QString CsvFilter() {
    return QStringLiteral("CSV (*.csv)");
}

// Shows the file's name in quotes as the title, with the given text below it.
void SayAboutFile(const QString& fileName, const QString& text) {
    ShowSuperMessage(QLatin1Char('"') + QFileInfo(fileName).fileName() + QLatin1Char('"'), text,
                     QStringLiteral(" "), QStringLiteral(" "), ResourceText(OkText), 2);
}

} // namespace

// Closes the open menu first, as the import below does too.
void TForm1::MP_CsvOutClick() {
    if (MenuOpen()) {
        SetMenuOpen(false);
        MP_CsvOut->SetSelected(false);
    }
    // Proposes the project's base name with .csv, or piloty.csv when there is none.
    const QString chosen = AskSaveFileIn(
        GetDataFilePath(), ExportFileName(QStringLiteral("piloty"), QStringLiteral("csv")),
        CsvFilter(), QStringLiteral("csv"));
    if (chosen.isEmpty())
        return;
    QString error;
    // A failed save names the file and gives the reason.
    if (!SaveFileSafely(chosen, RemotesToCsv(PltList), FileAccess::UserUmask, &error))
        SayAboutFile(chosen, ResourceText(SaveFailedText) + QLatin1Char('\n') + error);
}

void TForm1::MP_CsvInClick() {
    if (MenuOpen()) {
        SetMenuOpen(false);
        MP_CsvIn->SetSelected(false);
    }
    QString chosen;
    // A question set in fileQuestions_ answers instead of the dialog.
    if (fileQuestions_.openFile) {
        chosen = fileQuestions_.openFile(this, GetDataFilePath(), CsvFilter());
    } else {
        chosen = QFileDialog::getOpenFileName(this, QString(), GetDataFilePath(), CsvFilter());
    }
    if (chosen.isEmpty())
        return;
    QFile file(chosen);
    QList<CsvRemote> rows;
    QString error;
    // A folder or an unreadable file fails before parsing; without a parser message, only the
    // open-failed text is shown.
    if (!QFileInfo(chosen).isFile() || !file.open(QIODevice::ReadOnly) ||
        !RemotesFromCsv(file.readAll(), rows, error)) {
        // The line that was not understood is named; the list stays as it was.
        SayAboutFile(chosen, error.isEmpty()
                                 ? ResourceText(OpenFailedText)
                                 : ResourceText(OpenFailedText) + QLatin1Char('\n') + error);
        return;
    }
    // AddCsvRemotes returns how many rows went into the list; needsave and the repaint follow only
    // when at least one did.
    const int added = AddCsvRemotes(rows, PltList);
    if (added > 0) {
        needsave = true;
        emit PltListRepaint();
    }
    // Both counts are shown even when none was added, e.g. 10 read and 7 added.
    ShowSuperMessage2(ResourceText(ImportTitle),
                      CountText(ReadCountText, int(rows.size())) + QLatin1Char('\n') +
                          CountText(AddedCountText, added),
                      QStringLiteral(" "), ResourceText(OkText), 2);
}
