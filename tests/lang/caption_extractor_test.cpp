#include "caption_extractor.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CaptionExtractor, NamesEachCaptionAndHint) {
    const QStringList form = {
        QStringLiteral("object FormKONF: TFormKONF"),
        QStringLiteral("  object Label1: TLabel"),
        QStringLiteral("    Caption = 'Nazwa:'"),
        QStringLiteral("  object MBB_SEE: TMyBitBtn"),
        QStringLiteral("    Hint = 'Poka'#380' has'#322'o'"),
        QStringLiteral("  object Label2: TLabel"),
        QStringLiteral("    Caption = 'Czas: 10 s'"),
        QStringLiteral("    Left = 8"),
    };
    const QStringList lines = ExtractCaptions(form);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Label1.Caption :=").leftJustified(30) +
                            QStringLiteral("_Nazwa_+':';").leftJustified(70) +
                            QStringLiteral("  //  ") + QStringLiteral("_Nazwa_").leftJustified(30) +
                            QStringLiteral(" = 'Nazwa';"));
    EXPECT_EQ(lines[1], QStringLiteral("MBB_SEE.Hint := ").leftJustified(30) +
                            QStringLiteral("_Poka__has_o_;").leftJustified(70) +
                            QStringLiteral("  //  ") +
                            QStringLiteral("_Poka__has_o_").leftJustified(30) +
                            QStringLiteral(" = 'Pokaż hasło';"));
    // An inner colon becomes X, the blank an underscore.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Label2.Caption := ").leftJustified(30) +
                                    QStringLiteral("_CzasX_10_s_;")))
        << lines[2].toStdString();
}

TEST(CaptionExtractor, WritesTheListBesideTheForm) {
    QTemporaryDir dir;
    const QString form = dir.filePath(QStringLiteral("dialogs.dfm"));
    {
        QFile file(form);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("object Label7: TLabel\n  Caption = 'J'#281'zyk'\nend\n");
    }
    const QStringList lines = ExtractCaptionsFromFile(form);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" = 'Język';")));
    QFile saved(dir.filePath(QStringLiteral("dialogs.lnn")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), lines[0] + QLatin1Char('\n'));
    EXPECT_TRUE(ExtractCaptionsFromFile(dir.filePath(QStringLiteral("missing.dfm"))).isEmpty());
}

} // namespace
