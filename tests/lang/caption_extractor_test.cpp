/*
 * Checks that each Caption or Hint in a form's text becomes one assignment line. Each line holds a
 * target padded to 30 columns, an identifier expression padded to 70, and a trailing comment that
 * declares the identifier's text. The file variant writes these lines beside the form as a .lnn
 * file in UTF-8. When that save would replace the form itself or go through a symbolic link, the
 * captions are still returned, an error names the file, and nothing on disk changes.
 */
#include "lang/caption_extractor.h"
#include "support/test_files.h"

#include <QFile>
#include <QFileInfo>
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
    // Properties other than Caption and Hint, such as Left, give no line.
    const QStringList lines = ExtractCaptions(form);
    ASSERT_EQ(lines.size(), 3);
    // A trailing colon is split off as +':', so the identifier holds only "Nazwa", wrapped in
    // underscores.
    EXPECT_EQ(lines[0], QStringLiteral("Label1.Caption :=").leftJustified(30) +
                            QStringLiteral("_Nazwa_+':';").leftJustified(70) +
                            QStringLiteral("  //  ") + QStringLiteral("_Nazwa_").leftJustified(30) +
                            QStringLiteral(" = 'Nazwa';"));
    // The quoted pieces and the numbered character codes join into one text in the declaration. In
    // the identifier, each coded character and each blank becomes an underscore.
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
    ASSERT_TRUE(WriteFile(form, "object Label7: TLabel\n  Caption = 'J'#281'zyk'\nend\n"));
    const QStringList lines = ExtractCaptionsFromFile(form);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" = 'Język';")));
    // The written file holds exactly the returned lines, each ending in a newline.
    EXPECT_EQ(QString::fromUtf8(ReadFile(dir.filePath(QStringLiteral("dialogs.lnn")))),
              lines[0] + QLatin1Char('\n'));
    // A form that cannot be read gives an empty list.
    EXPECT_TRUE(ExtractCaptionsFromFile(dir.filePath(QStringLiteral("missing.dfm"))).isEmpty());
}

// The list goes beside the form through a safe save: never through a link to some other file,
// never in place of the form itself (a form named *.lnn).
TEST(CaptionExtractor, NeverFollowsALinkNorReplacesItsForm) {
    QTemporaryDir dir;
    const QByteArray formText = "object Label7: TLabel\n  Caption = 'Tak'\nend\n";

    const QString lnnForm = dir.filePath(QStringLiteral("okno.lnn"));
    ASSERT_TRUE(WriteFile(lnnForm, formText));
    QString error;
    // For a form named *.lnn the captions are returned, but the save is refused and the form keeps
    // its bytes.
    EXPECT_EQ(ExtractCaptionsFromFile(lnnForm, &error).size(), 1);
    EXPECT_TRUE(error.contains(QStringLiteral("okno.lnn"))) << error.toStdString();
    EXPECT_EQ(ReadFile(lnnForm), formText);

    const QString form = dir.filePath(QStringLiteral("dialog.dfm"));
    const QString other = dir.filePath(QStringLiteral("cudzy.txt"));
    const QString link = dir.filePath(QStringLiteral("dialog.lnn"));
    ASSERT_TRUE(WriteFile(form, formText));
    ASSERT_TRUE(WriteFile(other, "cudzy"));
    // dialog.lnn is a link to an unrelated file. The extraction still succeeds, while the target
    // stays untouched and the link stays a link.
    ASSERT_TRUE(QFile::link(other, link));
    error.clear();
    EXPECT_EQ(ExtractCaptionsFromFile(form, &error).size(), 1);
    EXPECT_TRUE(error.contains(QStringLiteral("dialog.lnn"))) << error.toStdString();
    EXPECT_EQ(ReadFile(other), "cudzy");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

} // namespace
