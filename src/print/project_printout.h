#pragma once

#include "device/config_record.h"
#include "device/status_record.h"
#include "model/remote_list.h"

#include <QDateTime>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// What a printed list shows: the controller and its outputs, when and from which file, then
// the remotes in position order.
struct ProjectPrintout {
    const TCfgClass& cfg;
    const TStatClass& status;
    const PltList& remotes;
    QString projectFile;
    QDateTime when;
};

// The printed list as a document: a header, then one table row per remote (remotes without
// a serial number are left out), the table's header row repeated on every page.
std::unique_ptr<QTextDocument> BuildPrintoutDocument(const ProjectPrintout& printout);
// Sets A4 pages on the device (a printer or a PDF writer) and lays the document out for them,
// measured with the device's own fonts.
std::unique_ptr<QTextDocument> LayOutPrintout(const ProjectPrintout& printout,
                                              QPagedPaintDevice& device);
// Lays the document out on A4 pages of the device and paints it.
void PaintPrintout(const ProjectPrintout& printout, QPagedPaintDevice& device);
// Writes the printed list as a PDF file with SaveFileSafely; false, with the reason in error
// when given, when the file cannot be written (a previous file then stays as it was).
bool WritePrintoutPdf(const ProjectPrintout& printout, const QString& fileName,
                      QString* error = nullptr);
