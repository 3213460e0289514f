// The printed list of the project: on a printer through the print dialog, or as a PDF file.
#include "main_window.h"
#include "message_box.h"
#include "my_panel.h"
#include "project_printout.h"
#include "text_table.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace {

constexpr int SaveFailedText = 64880;
constexpr int OkText = 64853;

ProjectPrintout PrintoutOf(const Project& project) {
    return {project.ZVcfg, project.ZvStatus, project.PltList,
            project.ZVfilename.isEmpty()
                ? QString()
                : QDir::toNativeSeparators(QFileInfo(project.ZVfilename).absoluteFilePath()),
            QDateTime::currentDateTime()};
}

} // namespace

void TForm1::MP_PrintClick() {
    if (MenuOpen()) {
        SetMenuOpen(false);
        MP_Print->SetSelected(false);
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PaintPrintout(PrintoutOf(project_), printer);
}

void TForm1::MP_PdfClick() {
    if (MenuOpen()) {
        SetMenuOpen(false);
        MP_Pdf->SetSelected(false);
    }
    const QString chosen =
        AskSaveFileIn(FileKind::Pdf, ExportFileName(QStringLiteral("lista"), QStringLiteral("pdf")),
                      QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (chosen.isEmpty())
        return;
    QString error;
    const bool saved = WritePrintoutPdf(PrintoutOf(project_), chosen, &error);
    SayFileResult(chosen, saved);
    if (!saved)
        ShowSuperMessage(QLatin1Char('"') + QFileInfo(chosen).fileName() + QLatin1Char('"'),
                         ResourceText(SaveFailedText) + QLatin1Char('\n') + error,
                         QStringLiteral(" "), QStringLiteral(" "), ResourceText(OkText), 2);
}
