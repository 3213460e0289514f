/*
 * Builds the printed remote list as a QTextDocument and sends it to a printer or a PDF file.
 * BuildPrintoutDocument writes a title, a borderless two-column table of controller facts, and a
 * bordered table with one row per remote. LayOutPrintout sets A4 portrait pages with 15 mm margins
 * on the device, then sizes the document to that device. PaintPrintout prints the laid-out
 * document. WritePrintoutPdf runs PaintPrintout with a QPdfWriter on the device that
 * SaveFileSafely hands it.
 */
#include "project_printout.h"

#include "lang/list_texts.h"
#include "lang/text_ids.h"
#include "safe_save/safe_save.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>

namespace {

constexpr int KeyCount = 8;
constexpr int FixedColumns = 3; // position, serial number, name
constexpr int MaxOutputs = 4;
constexpr qreal PageMarginMm = 15;
constexpr qreal BodyPointSize = 9;

// Types 1, 2 and 4 give that many output rows in the header, and any other type gives MaxOutputs.
int OutputCount(const TStatClass& status) {
    const int type = status.Typ();
    return type == 1 || type == 2 || type == 4 ? type : MaxOutputs;
}

void SetCell(QTextTable* table, int row, int column, const QString& text,
             const QTextCharFormat& format = {}) {
    // The text goes at the start of the cell. The default empty format leaves the document's font
    // in use.
    table->cellAt(row, column).firstCursorPosition().insertText(text, format);
}

QTextTableFormat TableFormat(qreal border) {
    QTextTableFormat format;
    format.setBorder(border);
    // A zero border also turns off the border style, so the facts table prints without lines.
    format.setBorderStyle(border > 0 ? QTextFrameFormat::BorderStyle_Solid
                                     : QTextFrameFormat::BorderStyle_None);
    format.setBorderCollapse(true);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    return format;
}

void InsertHeader(QTextCursor& cursor, const ProjectPrintout& p) {
    QTextCharFormat title;
    title.setFontPointSize(16);
    title.setFontWeight(QFont::Bold);
    cursor.insertText(ResourceText(Text::RemoteList), title);

    QList<QPair<QString, QString>> facts{
        {ResourceText(Text::ControllerType), p.status.Typstr()},
        {ResourceText(Text::Identifier), p.status.ZVsn()},
        {ResourceText(Text::Name), p.cfg.nazwa().trimmed()},
    };
    // Each output's row shows its mode text, its Tmn time and the seconds caption.
    for (int nr = 1; nr <= OutputCount(p.status); ++nr)
        facts.append({ListTexts::OutputTitle(nr), QStringLiteral("%1, %2 %3")
                                                      .arg(p.status.Trybstr(nr))
                                                      .arg(p.cfg.Tmn(nr))
                                                      .arg(ResourceText(Text::Seconds))});
    facts.append({ResourceText(Text::Date), p.when.toString(QStringLiteral("yyyy-MM-dd HH:mm"))});
    facts.append({ResourceText(Text::ProjectFile), p.projectFile});

    QTextTableFormat format = TableFormat(0);
    format.setTopMargin(8);
    format.setBottomMargin(12);
    QTextTable* table = cursor.insertTable(facts.size(), 2, format);
    QTextCharFormat label;
    label.setFontWeight(QFont::Bold);
    for (int row = 0; row < facts.size(); ++row) {
        SetCell(table, row, 0, facts[row].first, label);
        SetCell(table, row, 1, facts[row].second);
    }
    // Moving to the end takes the cursor out of the table's last cell, so the remote table goes
    // below the header table.
    cursor.movePosition(QTextCursor::End);
}

void InsertRemotes(QTextCursor& cursor, const PltList& remotes) {
    // These pointers point into remotes.Items(), so the list must not change while the document is
    // being built.
    QList<const TpilotClass*> shown;
    for (const TpilotClass& remote : remotes.Items())
        if (remote.sn() != 0)
            shown.append(&remote);
    // stable_sort keeps the list order among remotes that share a position.
    std::stable_sort(shown.begin(), shown.end(), [](const TpilotClass* a, const TpilotClass* b) {
        return a->idx() < b->idx();
    });

    QTextTableFormat format = TableFormat(0.5);
    // A header row count of 1 makes the layout repeat the caption row on each page.
    format.setHeaderRowCount(1);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // Columns sized by their contents, so a caption's longest word always fits its column: a
    // fixed share of the page broke longer words ("Seriennum / mer").
    QTextTable* table = cursor.insertTable(shown.size() + 1, FixedColumns + KeyCount, format);

    QTextCharFormat head;
    head.setFontWeight(QFont::Bold);
    head.setBackground(QColor(0xE8, 0xE8, 0xE8));
    const QStringList titles{ResourceText(Text::Position), ResourceText(Text::Serial),
                             ResourceText(Text::Name)};
    for (int c = 0; c < FixedColumns; ++c)
        SetCell(table, 0, c, titles[c], head);
    for (int k = 0; k < KeyCount; ++k)
        SetCell(table, 0, FixedColumns + k, ListTexts::KeyTitle(k + 1), head);
    // The cell background shades the whole caption cell; the character background alone shades
    // only behind the text.
    for (int c = 0; c < FixedColumns + KeyCount; ++c) {
        QTextTableCellFormat shade;
        shade.setBackground(QColor(0xE8, 0xE8, 0xE8));
        table->cellAt(0, c).setFormat(shade);
    }

    for (int i = 0; i < shown.size(); ++i) {
        const TpilotClass& remote = *shown[i];
        // The printed position is ListTexts::ShownPosition of idx, not idx itself.
        SetCell(table, i + 1, 0, QString::number(ListTexts::ShownPosition(remote.idx())));
        SetCell(table, i + 1, 1, QString::number(remote.sn()));
        SetCell(table, i + 1, 2, remote.nazwa().trimmed());
        for (int k = 0; k < KeyCount; ++k)
            SetCell(table, i + 1, FixedColumns + k, remote.GetKeyStr(k));
    }
}

} // namespace

std::unique_ptr<QTextDocument> BuildPrintoutDocument(const ProjectPrintout& printout) {
    auto document = std::make_unique<QTextDocument>();
    QFont font;
    font.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito")});
    font.setPointSizeF(BodyPointSize);
    document->setDefaultFont(font);
    QTextCursor cursor(document.get());
    InsertHeader(cursor, printout);
    InsertRemotes(cursor, printout.remotes);
    return document;
}

std::unique_ptr<QTextDocument> LayOutPrintout(const ProjectPrintout& printout,
                                              QPagedPaintDevice& device) {
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(PageMarginMm, PageMarginMm, PageMarginMm, PageMarginMm),
                    QPageLayout::Millimeter));
    auto document = BuildPrintoutDocument(printout);
    // Laid out on the device's page, not a guessed screen page: what fits here fits on paper.
    document->documentLayout()->setPaintDevice(&device);
    document->setPageSize(QSizeF(device.width(), device.height()));
    return document;
}

void PaintPrintout(const ProjectPrintout& printout, QPagedPaintDevice& device) {
    // The laid-out document is temporary and is freed once printing returns.
    LayOutPrintout(printout, device)->print(&device);
}

bool WritePrintoutPdf(const ProjectPrintout& printout, const QString& fileName, QString* error) {
    // The writer reports no failure of its own: it writes into memory, and the safe save checks
    // every byte of the finished document on its way to the file.
    return SaveFileSafely(
        fileName,
        [&printout](QIODevice& device) {
            QPdfWriter writer(&device);
            writer.setTitle(ResourceText(Text::RemoteList));
            writer.setCreator(QStringLiteral("DEzozi"));
            PaintPrintout(printout, writer);
            // This always returns true; success or failure comes from SaveFileSafely.
            return true;
        },
        FileAccess::UserUmask, error);
}
