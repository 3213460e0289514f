#include "csv_table.h"

#include <gtest/gtest.h>

TEST(CsvTable, WritesQuotedFieldsAndReadsThemBack) {
    const QStringList fields{"plain", "a,b", "say \"hi\"", "two\nlines", ""};
    const QByteArray line = CsvLine(fields);
    EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\r\n");
    QList<QStringList> rows;
    QString error;
    ASSERT_TRUE(ParseCsv(line + line, rows, error));
    EXPECT_EQ(rows, (QList<QStringList>{fields, fields}));
}

TEST(CsvTable, ReadsBomLfAndLastLineWithoutBreakSkippingBlankLines) {
    QList<QStringList> rows;
    QString error;
    ASSERT_TRUE(ParseCsv("\xEF\xBB\xBF"
                         "a,b\n\n\"\",c",
                         rows, error));
    EXPECT_EQ(rows, (QList<QStringList>{{"a", "b"}, {"", "c"}}));
}

TEST(CsvTable, RefusesBrokenQuoting) {
    for (const QByteArray& text :
         {QByteArray("a,\"open\n"), QByteArray("a,b\"c\n"), QByteArray("\"x\"y,1\n")}) {
        QList<QStringList> rows;
        QString error;
        EXPECT_FALSE(ParseCsv(text, rows, error)) << text.constData();
        EXPECT_TRUE(error.startsWith("line ")) << text.constData();
    }
}
