/*
 * Tests the language dialog against a temporary program folder that holds an empty program file,
 * the shipped English file and a German file, with the stored ResCnt set to 3. Each test sets the
 * language in force through RestartControl, fills the list with Lang_init, and then checks the
 * files listed, the texts shown, the greyed entry of a damaged file, and what saving writes under
 * the install key. The fixture's destructor runs the message loop once, so that a restart request
 * made by a test is taken back before the next test. The last two tests check how a language item
 * is painted.
 */
#include "app/dialogs/language_combo.h"
#include "app/dialogs/language_dialog.h"
#include "app/startup/restart_control.h"
#include "controls/panel_dialog.h"
#include "files/settings_keys.h"
#include "lang/language_codes.h"
#include "lang/text_table.h"
#include "support/gui_test_support.h"
#include "support/language_file_damage.h"
#include "support/named_child.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {

// Reads back what saving wrote under the install key.
QString Stored(const char* name) {
    return RegReadStr(InstallKey(), QLatin1String(name));
}

// A program folder with the shipped English file and a German one beside the program.
class LanguageDialog : public testing::Test {
protected:
    LanguageDialog() {
        folder.setPath(store.dir.filePath(QStringLiteral("program")));
        QDir().mkpath(folder.path());
        // An empty file at the program's path; the form gets this path as ProgramFile and lists
        // the language files found beside it.
        QFile(folder.filePath(QStringLiteral("DEzozi"))).open(QIODevice::WriteOnly);
        QFile::copy(QStringLiteral(LANGUAGE_FILES_DIR "/DEzozi.EN"), English());
        QFile::copy(QStringLiteral(LANGUAGE_FILES_DIR "/DEzozi.DE"),
                    folder.filePath(QStringLiteral("DEzozi.DE")));
        form.ProgramFile = folder.filePath(QStringLiteral("DEzozi"));
        // Starting at 3 lets the tests tell a confirmed change (0, then 1 after the restart) apart
        // from a save that stored nothing.
        RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::ResCnt), QStringLiteral("3"));
    }
    ~LanguageDialog() override {
        // A restart request ends the message loop; a loop run to its end takes the request
        // back, so that later modal windows of this process open again.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        // The zero-delay timer is queued before exec, so the loop ends as soon as it starts and
        // the destructor does not block.
        QCoreApplication::exec();
        // Clears the process-wide restart state, so no test inherits a pending restart or a
        // language in force.
        RestartControl::SetRestartFlag(false);
        RestartControl::SetCurrentLanguageFile(QString());
    }
    QString English() const { return folder.filePath(QStringLiteral("DEzozi.EN")); }
    // No Polish file exists in the folder; the built-in Polish entry is listed under this path,
    // which is the text the combo shows for it.
    QString Polish() const { return folder.filePath(QStringLiteral("DEzozi.PL")); }
    TLanguageComboBox* Choice() const { return Named<TLanguageComboBox>(&form, "CmB_LNG"); }
    QLabel* Title() const { return Named<QLabel>(&form, "Label7"); }
    QLabel* NoFiles() const { return Named<QLabel>(&form, "Label_none"); }
    TMyBitBtn* Save() const { return Named<TMyBitBtn>(&form, "MBB_SaveLang"); }
    TMyBitBtn* Cancel() const { return Named<TMyBitBtn>(&form, "MyBitBtn5"); }
    // Items are found by their text, which is the full path; a path not listed gives index -1,
    // which leaves nothing chosen.
    void Choose(const QString& path) { Choice()->setCurrentIndex(Choice()->findText(path)); }
    // Each item becomes its file name relative to the folder, "=" and its item data as text, so
    // the English file with data 1 gives its name followed by "=1".
    QStringList Items() const {
        QStringList items;
        for (int i = 0; i < Choice()->count(); ++i)
            items.append(QDir(folder).relativeFilePath(Choice()->itemText(i)) + QLatin1Char('=') +
                         Choice()->itemData(i).toString());
        return items;
    }

    QApplication& app = GuiApp();
    TestStore store;
    QDir folder;
    TFormLANG form;
};

TEST_F(LanguageDialog, InPolishThePolishEntryIsPreselectedAndBrowsingSpeaksTheFile) {
    RestartControl::SetCurrentLanguageFile(QStringLiteral("PL"));
    form.Lang_init();
    // Items come in file-name order, with Polish last, and each carries the number shown after
    // "=".
    EXPECT_EQ(Items(), (QStringList{"DEzozi.DE=4", "DEzozi.EN=1", "DEzozi.PL=0"}));
    EXPECT_EQ(Choice()->currentText(), Polish());
    EXPECT_EQ(Title()->text(), QStringLiteral("Język programu:"));
    EXPECT_TRUE(NoFiles()->isHidden());

    // Choosing a file switches the dialog's texts to that file's language before anything is
    // saved, and choosing Polish switches them back.
    Choose(English());
    EXPECT_EQ(Title()->text(), QStringLiteral("Program language:"));
    EXPECT_EQ(Cancel()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(Save()->text(), QStringLiteral("Save"));
    Choose(Polish());
    EXPECT_EQ(Save()->text(), QStringLiteral("Zapisz"));
}

// Two bytes of the shipped English file overwritten, as in a damaged copy.
TEST_F(LanguageDialog, DamagedFileIsListedGreyedAndCannotBeChosen) {
    ASSERT_TRUE(SpoilFirstMessageLength(English()));
    RestartControl::SetCurrentLanguageFile(QStringLiteral("PL"));
    form.Lang_init();
    EXPECT_EQ(Items(), (QStringList{"DEzozi.DE=4", "DEzozi.EN=1", "DEzozi.PL=0"}));
    const auto* model = qobject_cast<QStandardItemModel*>(Choice()->model());
    ASSERT_TRUE(model);
    // Index 1 is the English file in the sorted list; it stays listed but disabled, and its
    // tooltip is in Polish because Polish is in force.
    const QStandardItem* entry = model->item(1);
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_EQ(entry->toolTip(), QStringLiteral("Plik językowy jest uszkodzony."));
    EXPECT_TRUE(model->item(0)->isEnabled());
    EXPECT_TRUE(model->item(2)->isEnabled()) << "the built-in Polish is always there";
}

TEST_F(LanguageDialog, InEnglishItsFileIsPreselectedAndKeepingItJustCloses) {
    RestartControl::SetCurrentLanguageFile(English());
    form.Lang_init();
    EXPECT_EQ(Choice()->currentText(), English());
    EXPECT_EQ(Title()->text(), QStringLiteral("Program language:"));
    // The answer is ready in case a question comes; Given counts the answers used, so 0 below
    // shows that no question was asked.
    ModalAnswers answers{PressMessageButton(2)};
    form.MBB_SaveLangClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(answers.Given(), 0) << "no question";
    // Keeping the language in force closes the dialog as accepted and stores nothing.
    EXPECT_EQ(form.result(), 1);
    EXPECT_TRUE(Stored(SettingsKeys::LangResFile).isEmpty());
}

// The question is asked in the language in force, as the unsaved-work question after it is.
TEST_F(LanguageDialog, ConfirmingAnotherLanguageAsksInTheLanguageInForceAndRestarts) {
    RestartControl::SetCurrentLanguageFile(QStringLiteral("PL"));
    form.Lang_init();
    Choose(English());
    // Button 1 confirms the change.
    ModalAnswers answers{PressMessageButton(1)};
    form.MBB_SaveLangClick();
    // The title comes from the resource table of the language in force, not from the file just
    // chosen.
    EXPECT_EQ(answers.titles, QStringList{ResourceText(64846)});
    EXPECT_EQ(Stored(SettingsKeys::LangResFile), English());
    EXPECT_EQ(Stored(SettingsKeys::ResCnt), QStringLiteral("0"));

    QString started;
    // The hook records the program it is asked to start and reports success; the restart that
    // follows sets ResCnt to 1.
    EXPECT_TRUE(RestartControl::RunExitHook([&started](const QString& program, const QStringList&) {
        started = program;
        return true;
    }));
    EXPECT_FALSE(started.isEmpty());
    EXPECT_EQ(Stored(SettingsKeys::ResCnt), QStringLiteral("1"));
}

TEST_F(LanguageDialog, PolishAgainAsksAndStoresPL) {
    RestartControl::SetCurrentLanguageFile(QStringLiteral("PL"));
    form.Lang_init();
    // Each save click uses the next answer: 2 declines the first question, 1 confirms the second.
    ModalAnswers answers{PressMessageButton(2), PressMessageButton(1)};
    form.MBB_SaveLangClick();
    EXPECT_EQ(answers.Given(), 1);
    EXPECT_TRUE(Stored(SettingsKeys::LangResFile).isEmpty()) << "declined: nothing stored";
    EXPECT_EQ(Stored(SettingsKeys::ResCnt), QStringLiteral("3"));

    form.MBB_SaveLangClick();
    EXPECT_EQ(answers.titles.last(), QStringLiteral("Zmiana języka aplikacji"));
    // Polish is stored as the code "PL" rather than as a path, and ResCnt is reset as it is for a
    // file.
    EXPECT_EQ(Stored(SettingsKeys::LangResFile), QStringLiteral("PL"));
    EXPECT_EQ(Stored(SettingsKeys::ResCnt), QStringLiteral("0"));
}

TEST_F(LanguageDialog, WithoutLanguageFilesOnlyPolishIsOffered) {
    QFile::remove(English());
    QFile::remove(folder.filePath(QStringLiteral("DEzozi.DE")));
    form.Lang_init();
    // With no files beside the program, the no-files label shows and only the built-in Polish item
    // is left.
    EXPECT_FALSE(NoFiles()->isHidden());
    EXPECT_EQ(Items(), QStringList{QStringLiteral("PL=0")});
    ModalAnswers answers{PressMessageButton(1)};
    form.MBB_SaveLangClick();
    QCoreApplication::processEvents();
    // The only choice is the language in force, so saving asks nothing and stores nothing.
    EXPECT_EQ(answers.Given(), 0);
    EXPECT_TRUE(Stored(SettingsKeys::LangResFile).isEmpty());
}

// True when any pixel in columns left up to right - 1 is not white, that is, something was painted
// across that span.
bool InkBetween(const QImage& image, int left, int right) {
    for (int x = left; x < right; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != QColor(Qt::white).rgb())
                return true;
    return false;
}

// Codes alone (SE, DK, GR, IE) left users guessing: each item shows the language's own name,
// whole, in the box beside the arrow, and is read aloud by that name.
TEST_F(LanguageDialog, ItemsShowEachLanguagesOwnNameWhole) {
    RestartControl::SetCurrentLanguageFile(QStringLiteral("PL"));
    form.Lang_init();
    QStringList spoken;
    for (int i = 0; i < Choice()->count(); ++i)
        spoken.append(Choice()->itemData(i, Qt::AccessibleTextRole).toString());
    EXPECT_EQ(spoken, (QStringList{"Deutsch", "English", "Polski"}));

    const int height = Choice()->height();
    const QFontMetrics metrics(Choice()->font());
    // Where every name starts: the layout of an item as high as the combo gives textLeft, and
    // LanguageNameLeft places the name from there.
    const int nameLeft =
        LanguageNameLeft(metrics, LanguageItemLayout(QRect(0, 0, 0, height), FlagSize).textLeft);
    for (int language = 0; language < LanguageCodes::Count; ++language) {
        const QString name = LanguageCodes::LanguageName(language);
        // The image is the combo's width less a square of its height, the room beside the arrow.
        QImage item(Choice()->width() - height, height, QImage::Format_RGB32);
        QPainter p(&item);
        p.setFont(Choice()->font());
        DrawLanguageItem(p, item.rect(), language, Qt::white, Qt::black);
        p.end();
        // Each name must end inside the image and leave ink along its whole span, so it is neither
        // clipped nor missing.
        const int nameRight = nameLeft + metrics.horizontalAdvance(name);
        EXPECT_LE(nameRight, item.width()) << name.toStdString();
        EXPECT_TRUE(InkBetween(item, nameLeft, nameRight)) << name.toStdString();
    }
    // The combo must end at least 20 px inside the page's right edge.
    EXPECT_LE(Choice()->geometry().right(), Named<TDialogPage>(&form, "Panel_Lang")->width() - 20);
}

TEST(LanguageItem, FlagAndCodePlaces) {
    // d = 2/3 of the height left beside the 12 px picture.
    const LanguageItemPlaces places = LanguageItemLayout(QRect(0, 29, 126, 29), FlagSize);
    // Worked: (29 - 12) * 2 / 3 = 11 after truncation, so the flag sits at (0 + 11, 29 + 11) =
    // (11, 40).
    EXPECT_EQ(places.flag, QPoint(11, 40));
    EXPECT_EQ(places.textLeft, 42);

    GuiApp();
    ASSERT_EQ(FlagPngs().size(), 25);
    for (const QImage& flag : FlagPngs())
        EXPECT_EQ(flag.size(), FlagSize);
    // The English flag is drawn at (d, d) and an unknown code draws no flag and no text.
    QImage item(126, 29, QImage::Format_RGB32);
    QPainter p(&item);
    DrawLanguageItem(p, item.rect(), 1, Qt::white, Qt::black);
    // Pixel (21, 17) of the item equals pixel (10, 6) of the English flag, so the flag's corner is
    // at (11, 11).
    EXPECT_EQ(item.pixel(11 + 10, 11 + 6), FlagPngs()[1].pixel(10, 6));
    // (10, 10) lies just outside the flag and shows the background colour passed in.
    EXPECT_EQ(item.pixel(10, 10), QColor(Qt::white).rgb());
    // Code 255 must leave the item all white: only the background is painted.
    DrawLanguageItem(p, item.rect(), 255, Qt::white, Qt::black);
    p.end();
    EXPECT_EQ(item, [] {
        QImage blank(126, 29, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }());
}

} // namespace
