/*
 * Tests the remote list's CSV form. RemotesFromCsv turns bytes either into rows or into a refusal
 * that gives a text id, a line and a Polish message, with text id 0 meaning the file was taken.
 * Names are cut to 16 characters and the whole name is kept for LongNameRefusal's report.
 * RemotesToCsv exports with formula marks and an optional byte order mark, and ReadRemoteCsvFile
 * refuses oversized files by size.
 */
#include "files/remote_csv.h"
#include "lang/text_ids.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Eleven columns, with CRLF line ends.
const QByteArray Header = "position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8\r\n";

// A file whose second data row, on line 4 (a blank line before it), carries the name field.
QByteArray WithName(const QByteArray& nameField) {
    // Each row has ten commas, giving the eleven header columns; the second row sets key1 to 1.
    return Header + "1,11,ok,,,,,,,,\r\n\r\n2,12," + nameField + ",1,,,,,,,\r\n";
}

} // namespace

TEST(RemoteCsv, RefusesNamesARecordCannotHoldNamingLineAndCharacter) {
    const struct {
        QByteArray field;
        QString shown;
    } cases[] = {
        {"\xD0\x96\xD1\x83\xD0\xBA \xE6\xBC\xA2\xE5\xAD\x97", QString::fromUtf8("Ж (U+0416)")},
        {"\xF0\x9F\x94\x91 key", QString::fromUtf8("🔑 (U+1F511)")},
        {"a\tb", "U+0009"},
        {"\"a\rb\"", "U+000D"},
        {"a\rb", "U+000D"},
        {"\"a\nb\"", "U+000A"},
        {"'\t=cmd", "U+0009"},
    };
    // Only the first refused character is named: in the first case Ж, not the characters after it;
    // in the last the leading apostrophe does not excuse the tab that follows it.
    for (const auto& c : cases) {
        const CsvRead read = RemotesFromCsv(WithName(c.field));
        EXPECT_EQ(read.refusal.text, Text::CsvCharacter) << c.field.constData();
        EXPECT_EQ(read.refusal.line, 4) << c.field.constData();
        EXPECT_TRUE(read.refusal.message.startsWith("Wiersz 4:"))
            << qPrintable(read.refusal.message);
        EXPECT_TRUE(read.refusal.message.contains(c.shown)) << qPrintable(read.refusal.message);
        EXPECT_TRUE(read.remotes.isEmpty()) << "no row is taken from a refused file";
    }
}

TEST(RemoteCsv, CutsLongNamesAndKeepsTheWholeOneForTheReport) {
    const struct {
        QByteArray field;
        QString name;
        QString shortened;
    } cases[] = {
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop", "abcdefghijklmnopqrstuvwxyz"},
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA Brama wjazd", QString::fromUtf8("Łódź Brama wjazd"),
         QString()},
        {"\xA3\xF3\x64\x9F Brama", QString::fromUtf8("Łódź Brama"), QString()}, // windows-1250
        {"'=SUM(A1)", "=SUM(A1)", QString()},
    };
    for (const auto& c : cases) {
        const CsvRead read = RemotesFromCsv(WithName(c.field));
        ASSERT_EQ(read.refusal.text, 0) << qPrintable(read.refusal.message);
        ASSERT_EQ(read.remotes.size(), 2);
        EXPECT_EQ(read.remotes[1].line, 4);
        EXPECT_EQ(read.remotes[1].name, c.name);
        EXPECT_EQ(read.remotes[1].shortened, c.shortened);
    }
    // A 17-character name is cut and reported with its whole text.
    const CsvRemote row = RemotesFromCsv(WithName("abcdefghijklmnopq")).remotes.value(1);
    const CsvRefusal refusal = LongNameRefusal(row);
    EXPECT_EQ(refusal.text, Text::CsvLongName);
    EXPECT_EQ(refusal.message,
              QString::fromUtf8("Wiersz 4: nazwa „abcdefghijklmnopq” ma więcej niż 16 znaków."));
}

TEST(RemoteCsv, NamesTheLineColumnAndValueThatWereNotUnderstood) {
    const struct {
        QByteArray bytes;
        int text;
        int line;
        QString message;
    } cases[] = {
        {"serial,position\r\n", Text::CsvFields, 1,
         "Wiersz 1: oczekiwane pola to "
         "position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8."},
        {Header + "\r\n1,2,x\r\n", Text::CsvFields, 3, ""},
        {Header + "65536,5,x,,,,,,,,\r\n", Text::CsvValue, 2,
         QString::fromUtf8("Wiersz 2, kolumna position: niedozwolona wartość „65536” "
                           "(dozwolone: 0–65535).")},
        {Header + "1,abc,x,,,,,,,,\r\n", Text::CsvValue, 2, "kolumna serial"},
        {Header + "1,5,x,,,,,,,9,\r\n", Text::CsvValue, 2, "kolumna key7"},
        {Header + "1,5,\"open,,,,,,,,\r\n", Text::CsvQuote, 2, ""},
        {Header + "1,5,x\x81,,,,,,,,\r\n", Text::CsvEncoding, 0, "UTF-8"},
    };
    for (const auto& c : cases) {
        const CsvRead read = RemotesFromCsv(c.bytes);
        EXPECT_EQ(read.refusal.text, c.text) << c.bytes.constData();
        EXPECT_EQ(read.refusal.line, c.line) << c.bytes.constData();
        // An empty expected message is contained in any message, so those cases check only the
        // text id and the line.
        EXPECT_TRUE(read.refusal.message.contains(c.message)) << qPrintable(read.refusal.message);
    }
}

// A tab or carriage return before a formula character is skipped by a spreadsheet, so such
// a name is neutralised like the others; the file then reads with the Polish letters.
TEST(RemoteCsv, ExportNeutralisesFormulasBehindTabsAndCanBeginWithTheMark) {
    PltList remotes;
    remotes.GenerateNewPlt(21, "\t=1+2");
    remotes.GenerateNewPlt(22, "\r@cmd");
    remotes.GenerateNewPlt(23, "\t plain");
    const QByteArray plain = RemotesToCsv(remotes);
    // The mark goes before the tab, because a spreadsheet skips the tab and would still see the
    // formula.
    EXPECT_TRUE(plain.contains(",'\t=1+2,")) << plain.constData();
    // A carriage return forces quotes, and the mark sits inside them.
    EXPECT_TRUE(plain.contains(",\"'\r@cmd\",")) << plain.constData();
    EXPECT_TRUE(plain.contains(",\t plain,")) << plain.constData();
    // The BOM variant is the plain output with the three UTF-8 BOM bytes before it.
    EXPECT_EQ(RemotesToCsv(remotes, CsvBom::With), "\xEF\xBB\xBF" + plain);

    PltList polish;
    polish.GenerateNewPlt(24, QString::fromUtf8("Łódź"));
    // A round trip through the BOM export keeps the Polish letters.
    EXPECT_EQ(RemotesFromCsv(RemotesToCsv(polish, CsvBom::With)).remotes.value(0).name,
              QString::fromUtf8("Łódź"));
}

// More than a list can ever need is refused: a large file before it is read, many short
// rows as soon as they pass the limit.
TEST(RemoteCsv, RefusesFilesLargerThanAListNeeds) {
    QTemporaryDir dir;
    QFile big(dir.filePath("big.csv"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.write(Header));
    // Resizing pads with zero bytes, making the file one byte over the limit without writing rows.
    ASSERT_TRUE(big.resize(RemoteCsv::MaxFileMegabytes * 1024 * 1024 + 1));
    big.close();
    EXPECT_EQ(ReadRemoteCsvFile(big.fileName()).refusal.text, Text::CsvSize);

    QByteArray many = Header;
    // MaxRows + 1 rows of 14 bytes each, one row past the limit.
    for (int i = 0; i <= RemoteCsv::MaxRows; ++i)
        many += "1,0,x,,,,,,,,\n";
    const CsvRead read = RemotesFromCsv(many);
    EXPECT_EQ(read.refusal.text, Text::CsvSize);
    EXPECT_EQ(read.refusal.message,
              QString::fromUtf8("Plik jest za duży jak na listę pilotów (ponad 4 MB lub ponad "
                                "2048 wierszy)."));
    // Removing one 14-byte row leaves exactly MaxRows rows.
    many.chop(14);
    EXPECT_EQ(RemotesFromCsv(many).refusal.text, 0) << "the limit itself is taken";
}
