// The printed list of the project: on a printer through the print dialog, or as a PDF file.
#include "controls/message_box.h"
#include "controls/my_panel.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "main_window.h"
#include "print/project_printout.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace {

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
    // "Print to file" is a PDF file like any other: written through the safe save, never by
    // the printer straight over a previous file.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        SavePrintoutPdf(printer.outputFileName());
        return;
    }
    PaintPrintout(PrintoutOf(project_), printer);
}

void TForm1::SavePrintoutPdf(const QString& fileName) {
    QString error;
    const bool saved = WritePrintoutPdf(PrintoutOf(project_), fileName, &error);
    SayFileResult(fileName, saved);
    if (!saved)
        ShowWideOkMessage(QLatin1Char('"') + QFileInfo(fileName).fileName() + QLatin1Char('"'),
                          ResourceText(Text::SaveFailed) + QLatin1Char('\n') + error);
}

void TForm1::MP_PdfClick() {
    if (MenuOpen()) {
        SetMenuOpen(false);
        MP_Pdf->SetSelected(false);
    }
    const QString chosen = AskSaveFileIn(
        FileKind::Pdf, project_.ExportFileName(QStringLiteral("lista"), QStringLiteral("pdf")),
        QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (!chosen.isEmpty())
        SavePrintoutPdf(chosen);
}
