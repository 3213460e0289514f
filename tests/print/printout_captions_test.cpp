#include "lang/language_module.h"
#include "print/project_printout.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

const char* const Codes[] = {"PL", DEZOZI_LANGUAGE_CODE_LIST};

// The places where a header cell's text goes onto a new line in the middle of a word.
QStringList BrokenWords(const QTextTableCell& cell) {
    QStringList broken;
    const QTextBlock block = cell.firstCursorPosition().block();
    const QString text = block.text();
    const QTextLayout* layout = block.layout();
    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
        const int end = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
        if (end > 0 && end < text.size() && !text.at(end - 1).isSpace())
            broken.append(text.left(end) + QStringLiteral(" / ") + text.mid(end));
    }
    return broken;
}

// Laid out for an A4 PDF page, as it is printed, in every language: no column caption is
// broken inside a word (the German "Seriennummer" once came out as "Seriennum / mer").
TEST(ProjectPrintout, ColumnCaptionsAreNeverBrokenInsideAWord) {
    int argc = 0;
    QGuiApplication app(argc, nullptr);
    TCfgClass cfg;
    TStatClass status;
    PltList remotes;
    remotes.GenerateNewPlt(4294967, QStringLiteral("Brama wjazdowa od strony ulicy"));
    for (const char* code : Codes) {
        // The built-in Polish comes first, before any file is switched in.
        if (QLatin1String(code) != QLatin1String("PL")) {
            ASSERT_TRUE(SwitchResources(QStringLiteral(LANGUAGE_FILES_DIR "/DEzozi.") +
                                        QLatin1String(code)));
        }
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        const auto document = LayOutPrintout({cfg, status, remotes, QString(), {}}, writer);
        QTextTable* table = nullptr;
        for (QTextFrame* frame : document->rootFrame()->childFrames())
            if (auto* t = qobject_cast<QTextTable*>(frame); t && t->columns() > 2)
                table = t;
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(document->pageCount(), 1); // every line laid out
        for (int c = 0; c < table->columns(); ++c)
            EXPECT_EQ(BrokenWords(table->cellAt(0, c)).join(QStringLiteral(", ")).toStdString(), "")
                << code << " column " << c;
    }
}

} // namespace
