/*
 * Checks the CSV writer and reader. CsvLine quotes a field only when it holds the separator, a
 * quote or a line break; it doubles the quotes inside and ends each line with CR LF. ParseCsv
 * takes raw bytes, a row limit and an optional separator. It returns the rows, the physical line
 * on which each row starts, and any fault with its line. It picks the encoding itself, reading
 * valid UTF-8 as UTF-8 and windows-1250 otherwise.
 */
#include "files/csv_table.h"

#include <gtest/gtest.h>

TEST(CsvTable, WritesQuotedFieldsAndReadsThemBack) {
    const QStringList fields{"plain", "a,b", "say \"hi\"", "two\nlines", ""};
    const QByteArray line = CsvLine(fields);
    // "plain" and the empty field stay unquoted; the others are quoted because they hold a comma,
    // quotes or a line feed.
    EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\r\n");
    const CsvTable table = ParseCsv(line + line, 10);
    ASSERT_EQ(table.fault, CsvFault::None);
    EXPECT_EQ(table.rows, (QList<QStringList>{fields, fields}));
    EXPECT_EQ(table.lines, (QList<int>{1, 3})) << "a quoted line break counts";
}

// A spreadsheet's clipboard: a comma is text, a tab inside a field is quoted.
TEST(CsvTable, TabSeparatedCellsQuoteTheirTabs) {
    const QStringList fields{"a,b", "c\td", "say \"hi\"", ""};
    // With a tab as separator, the comma needs no quotes but the tab does.
    const QByteArray line = CsvLine(fields, QLatin1Char('\t'));
    EXPECT_EQ(line, "a,b\t\"c\td\"\t\"say \"\"hi\"\"\"\t\r\n");
    EXPECT_EQ(ParseCsv(line, 10, QLatin1Char('\t')).rows, QList<QStringList>{fields});
}

TEST(CsvTable, ReadsBomLfAndLastLineWithoutBreakSkippingBlankLines) {
    const CsvTable table = ParseCsv("\xEF\xBB\xBF"
                                    "a,b\n\n\"\",c",
                                    10);
    ASSERT_EQ(table.fault, CsvFault::None);
    EXPECT_EQ(table.rows, (QList<QStringList>{{"a", "b"}, {"", "c"}}));
    EXPECT_EQ(table.lines, (QList<int>{1, 3}));
}

// A carriage return ends a line only before a line feed: elsewhere it stays in the field,
// for the caller to judge, never dropped.
TEST(CsvTable, KeepsALoneCarriageReturnInItsField) {
    const CsvTable table = ParseCsv("a\rb,c\r\n", 10);
    ASSERT_EQ(table.fault, CsvFault::None);
    EXPECT_EQ(table.rows, (QList<QStringList>{{"a\rb", "c"}}));
}

// The first field must decode to the same text whether its bytes are UTF-8, windows-1250, or UTF-8
// after a BOM.
TEST(CsvTable, ReadsWindows1250WhenTheTextIsNotUtf8) {
    const struct {
        QByteArray bytes;
        QString first;
    } cases[] = {
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA", QString::fromUtf8("Łódź")}, // UTF-8
        {"\xA3\xF3\x64\x9F", QString::fromUtf8("Łódź")},             // windows-1250
        {"\xEF\xBB\xBF\xC4\x85", QString::fromUtf8("ą")},            // UTF-8 with its mark
    };
    for (const auto& c : cases) {
        const CsvTable table = ParseCsv(c.bytes + ",x\n", 10);
        ASSERT_EQ(table.fault, CsvFault::None) << c.bytes.toHex().constData();
        EXPECT_EQ(table.rows[0][0], c.first) << c.bytes.toHex().constData();
    }
}

TEST(CsvTable, RefusesBrokenTextQuotingAndTooManyRows) {
    const struct {
        QByteArray bytes;
        CsvFault fault;
        int line;
    } cases[] = {
        {"a,b\n\"open\n\n", CsvFault::Quote, 2},
        {"a,b\"c\n", CsvFault::Quote, 1},
        {"a\n\n\"x\"y,1\n", CsvFault::Quote, 3},
        // Bytes undefined in windows-1250 and not UTF-8 either.
        {"a\x81\n", CsvFault::Encoding, 0},
        {"a\x98\n", CsvFault::Encoding, 0},
        {"1\n2\n3\n4\n", CsvFault::TooManyRows, 4},
        {"1\n2\n3\n\n\n4", CsvFault::TooManyRows, 6},
    };
    for (const auto& c : cases) {
        const CsvTable table = ParseCsv(c.bytes, 3);
        EXPECT_EQ(table.fault, c.fault) << c.bytes.constData();
        EXPECT_EQ(table.faultLine, c.line) << c.bytes.constData();
    }
}
