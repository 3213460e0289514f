// The printed list as the document builder makes it: the header with the outputs, and the
// remotes in position order over several pages, each page opening with the table's header.
#include "print/project_printout.h"
#include "support/pixel_probe.h"
#include "support/test_app.h"

#include <QGuiApplication>
#include <QMap>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>
#include <vector>

namespace {

// With a step of 37 and no divisor shared with 90, the positions i * 37 % 90 cover every position
// from 0 to 89 once, in a scrambled order: i = 1 gives 37, i = 2 gives 74, and i = 3 gives 111 %
// 90 = 21.
constexpr int Remotes = 90;
// Each remote's serial is FirstSerial plus its position, so a row's serial can be checked from its
// "Lp." alone.
constexpr uint32_t FirstSerial = 500000;
// The colour looked for at the top of each later page, to find the repeated header row.
const QRgb HeaderGrey = qRgb(0xE8, 0xE8, 0xE8);

QString CellText(QTextTable* table, int row, int column) {
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// The document's tables in order: the header's facts, then the remotes.
QList<QTextTable*> Tables(QTextDocument& document) {
    QList<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables.append(table);
    return tables;
}

class Printout : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp<QGuiApplication>();
        // Every byte of the status record is zero except the three set below.
        QByteArray bytes(TStatClass::RecordSize, '\0');
        bytes[1] = 2;  // a ZV-2
        bytes[22] = 2; // output 1 bistable
        bytes[23] = 0; // output 2 pulsed
        status.SetData(bytes, false);
        // These times show up in the header as "15 sek" and "240 sek".
        cfg.SetTmn(1, 15);
        cfg.SetTmn(2, 240);
        // Positions in a scrambled order (37 and 90 share no divisor), one remote deleted.
        for (int i = 0; i < Remotes; ++i) {
            const int position = i * 37 % Remotes;
            remotes.GenerateNewPltAt(position, FirstSerial + position,
                                     QStringLiteral("Pilot %1").arg(position));
        }
        // A serial of 0 marks the remote deleted. Its position is read back through idx(), so the
        // test makes no assumption about which position list entry 5 holds.
        remotes[5].setSn(0);
        deleted = remotes[5].idx();
    }
    // The file path and time are fixed so the header's "Plik projektu" and "Data" facts can be
    // compared exactly.
    std::unique_ptr<QTextDocument> Build() {
        return BuildPrintoutDocument({cfg, status, remotes, QStringLiteral("/dom/brama.zv"),
                                      QDateTime({2026, 3, 4}, {5, 6})});
    }

    TCfgClass cfg;
    TStatClass status;
    PltList remotes;
    int deleted = -1;
};

TEST_F(Printout, HeaderShowsTheOutputsWithTheirModesAndTimes) {
    const auto document = Build();
    const QList<QTextTable*> tables = Tables(*document);
    ASSERT_EQ(tables.size(), 2);
    QMap<QString, QString> facts;
    for (int row = 0; row < tables[0]->rows(); ++row)
        facts.insert(CellText(tables[0], row, 0), CellText(tables[0], row, 1));
    EXPECT_EQ(facts.value("Typ"), "ZV-2");
    EXPECT_EQ(facts.value("Wyjście 1"), "bistabilny, 15 sek");
    EXPECT_EQ(facts.value("Wyjście 2"), "impulsowy, 240 sek");
    EXPECT_FALSE(facts.contains("Wyjście 3")) << "a ZV-2 has two outputs";
    EXPECT_EQ(facts.value("Data"), "2026-03-04 05:06");
    EXPECT_EQ(facts.value("Plik projektu"), "/dom/brama.zv");
}

TEST_F(Printout, RemotesInPositionOrderOverPagesThatEachOpenWithTheHeaderRow) {
    const auto document = Build();
    QTextTable* table = Tables(*document).value(1);
    ASSERT_TRUE(table);
    EXPECT_EQ(CellText(table, 0, 1), "nr seryjny");
    std::vector<int> positions;
    for (int row = 1; row < table->rows(); ++row) {
        // "Lp." counts from 1, so subtracting 1 gives the position, and the serial and name are
        // derived from it.
        const int position = CellText(table, row, 0).toInt() - 1; // counted from 1, as "Lp."
        EXPECT_EQ(CellText(table, row, 1), QString::number(FirstSerial + position));
        EXPECT_EQ(CellText(table, row, 2), QStringLiteral("Pilot %1").arg(position));
        positions.push_back(position);
    }
    std::vector<int> expected;
    for (int position = 0; position < Remotes; ++position)
        if (position != deleted)
            expected.push_back(position);
    // The rows must run in ascending position order, with only the deleted remote missing.
    EXPECT_EQ(positions, expected);

    // A4 less its margins, in points; each page painted on its own.
    const QSizeF page(510, 757);
    document->setPageSize(page);
    // Ninety rows on a page of this height need at least three pages, so at least two page breaks
    // are tested.
    ASSERT_GE(document->pageCount(), 3);
    // The loop starts at the second page, because the first page opens with the facts table rather
    // than with the remotes' header row.
    for (int n = 1; n < document->pageCount(); ++n) {
        QImage image(page.toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Shifting up by n page heights puts page n at the image's top edge, and the clip
        // rectangle limits drawing to that page's strip.
        painter.translate(0, -n * page.height());
        document->drawContents(&painter, QRectF(QPointF(0, n * page.height()), page));
        painter.end();
        const QPoint grey = FindColour(image, HeaderGrey);
        // The grey has to lie within the first ten pixel rows, which means the header row was
        // repeated at the top of the page.
        EXPECT_TRUE(grey.y() >= 0 && grey.y() < 10)
            << "page " << n + 1 << " opens with the header row, grey at " << grey.x() << ","
            << grey.y();
    }
}

} // namespace
