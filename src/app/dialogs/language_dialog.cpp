/*
 * Runs the language choice page. Lang_init lists each language file found beside ProgramFile,
 * greys out those that do not load, falls back to a single built-in Polish entry when none is
 * found, and preselects the language in force. Each change of selection reloads the page's own
 * texts from the chosen file, so the user reads them in that language. Saving closes the page;
 * after the user confirms a restart and MayRestart agrees, it writes the choice and a ResCnt of
 * "0" to the install settings and requests a restart. Cancel only closes the page.
 */
#include "language_dialog.h"
#include "controls/panel_dialog.h"

#include "app/page_parts/dialog_parts.h"
#include "app/startup/restart_control.h"
#include "controls/message_box.h"
#include "controls/my_bit_btn.h"
#include "files/settings_keys.h"
#include "files/settings_store.h"
#include "lang/language_codes.h"
#include "lang/language_files.h"
#include "lang/language_module.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "language_combo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QStandardItemModel>

using namespace DialogParts;

namespace {

constexpr int PageWidth = 415;
constexpr int PageHeight = 189;
// Both the item text of the built-in entry and the value stored for Polish; Lang_init also uses it
// as a file name suffix.
const QString BuiltinPolish = QStringLiteral("PL");

} // namespace

TFormLANG::TFormLANG(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , ProgramFile(QCoreApplication::applicationFilePath()) {
    setObjectName(QStringLiteral("FormLANG"));
    Panel_Lang = WhitePage(this, "Panel_Lang", PageWidth, PageHeight);
    Label_lang = Title(Panel_Lang, "Label7", 19);
    Label_lang->setGeometry(20, 20, PageWidth - 40, 28);
    CmB_LNG = new TLanguageComboBox(Panel_Lang);
    CmB_LNG->setObjectName(QStringLiteral("CmB_LNG"));
    CmB_LNG->setGeometry(20, 58, 126, TLanguageComboBox::ItemHeight + 6);
    // NamesWidth depends on the height set just above, since the arrow box is as wide as the box
    // is high, so this must follow setGeometry.
    CmB_LNG->resize(CmB_LNG->NamesWidth(), CmB_LNG->height());
    Label_lang->setBuddy(CmB_LNG);
    Label_none = Caption(Panel_Lang, "Label_none", 15);
    // The notice starts 15 px right of the combo box and ends 20 px before the page's edge.
    const int noneLeft = CmB_LNG->geometry().right() + 15;
    Label_none->setGeometry(noneLeft, 58, PageWidth - 20 - noneLeft,
                            TLanguageComboBox::ItemHeight + 6);
    Label_none->setText(QCoreApplication::translate(
        "TFORMLANG", "Nie znaleziono plików językowych.", "Label_none.Caption"));
    GrowToText(Label_none);
    Label_none->hide();
    MBB_SaveLang = TextButton(Panel_Lang, "MBB_SaveLang", QString(), 0);
    MBB_CancelLang = TextButton(Panel_Lang, "MyBitBtn5", QString(), 0);
    PlaceOkCancel(Panel_Lang, MBB_SaveLang, MBB_CancelLang);
    // Lang_init replaces these with texts from the file it selects.
    SetTexts(QString());

    // The index is ignored; any change of selection, by the user or by code, reloads the texts,
    // except while Lang_init blocks the box's signals.
    connect(CmB_LNG, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { CmB_LNGChange(); });
    connect(MBB_SaveLang, &QPushButton::clicked, this, &TFormLANG::MBB_SaveLangClick);
    connect(MBB_CancelLang, &QPushButton::clicked, this, &TFormLANG::MBB_CancelLangClick);
}

void TFormLANG::SetTexts(const QString& file) {
    Label_lang->setText(WithColon(ResourceTextFromFile(file, Text::ProgramLanguage)));
    MBB_CancelLang->setText(ResourceTextFromFile(file, Text::Cancel));
    MBB_SaveLang->setText(ResourceTextFromFile(file, Text::Save));
}

void TFormLANG::ShowChoice() {
    Lang_init();
    ShowPanelDialog(Panel_Lang);
}

void TFormLANG::Lang_init() {
    // Without the blocker, clearing and adding items would reload the texts at each step;
    // CmB_LNGChange runs once at the end instead.
    const QSignalBlocker quiet(CmB_LNG);
    CmB_LNG->clear();
    const QList<LanguageFile> files = FindLanguageFiles(ProgramFile);
    for (const LanguageFile& file : files) {
        AddLanguage(file.path, file.index);
        // A damaged file stays listed, so the user sees why that language is missing.
        const bool builtin = file.index == LanguageCodes::Polish && !QFileInfo::exists(file.path);
        if (!builtin && !LanguageFileUsable(file.path))
            MarkUnusable(CmB_LNG->count() - 1);
    }
    // With no file at all only the built-in Polish is there to choose.
    onlyBuiltin_ = files.isEmpty();
    Label_none->setVisible(onlyBuiltin_);
    if (onlyBuiltin_)
        AddLanguage(BuiltinPolish, LanguageCodes::Polish);

    // Found ignoring case, as the list was sorted.
    int selected = CmB_LNG->findText(RestartControl::CurrentLanguageFile(), Qt::MatchFixedString);
    if (selected < 0) {
        const QString first = CmB_LNG->itemText(0);
        // When the language in force is not listed, the Polish file in the first file's folder is
        // tried by replacing the last two characters of its path: "dir/xx_EN" would look for
        // "dir/xx_PL".
        selected = CmB_LNG->findText(first.chopped(2) + BuiltinPolish, Qt::MatchFixedString);
    }
    // If neither is found the first item is selected.
    CmB_LNG->setCurrentIndex(std::max(selected, 0));
    // Called directly because the blocker kept setCurrentIndex from signalling.
    CmB_LNGChange();
}

void TFormLANG::AddLanguage(const QString& path, int index) {
    CmB_LNG->addItem(path, index);
    // Read aloud as the painted item shows it: the language's own name, not the file's path.
    CmB_LNG->setItemData(CmB_LNG->count() - 1, LanguageCodes::LanguageName(index),
                         Qt::AccessibleTextRole);
}

void TFormLANG::MarkUnusable(int item) {
    // The combo box's own model is a QStandardItemModel; with any other model nothing is marked.
    auto* model = qobject_cast<QStandardItemModel*>(CmB_LNG->model());
    QStandardItem* entry = model ? model->item(item) : nullptr;
    if (!entry)
        return;
    entry->setEnabled(false);
    entry->setToolTip(ResourceText(Text::LanguageFileUnusable));
}

void TFormLANG::CmB_LNGChange() {
    // The item text is the file's path, or "PL" for the built-in entry.
    SetTexts(CmB_LNG->currentText());
}

void TFormLANG::MBB_SaveLangClick() {
    done(1);
    QCoreApplication::processEvents(); // the dialog disappears before the question
    const QString file = CmB_LNG->currentText();
    // Nothing is stored when the language is unchanged or only the built-in one exists.
    if (file == RestartControl::CurrentLanguageFile() || onlyBuiltin_)
        return;
    // Asked in the language in force, as the unsaved-work question after it is.
    if (ShowSuperMessage(ResourceText(Text::LanguageChangeTitle),
                         ResourceText(Text::RestartToApply), QStringLiteral(" "),
                         ResourceText(Text::Restart), ResourceText(Text::Cancel),
                         2) != TMyRes::_mrBtn1 ||
        (MayRestart && !MayRestart()))
        return;
    // Any Polish entry, even a file found on disk, is stored as the built-in "PL".
    const bool polish = CmB_LNG->currentData().toInt() == LanguageCodes::Polish;
    RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::LangResFile),
                polish ? BuiltinPolish : file);
    RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::ResCnt), QStringLiteral("0"));
    // The restart is requested only after both settings are written.
    RestartControl::RequestRestart();
}

void TFormLANG::MBB_CancelLangClick() {
    // Result 2 closes the page without storing anything.
    done(2);
}
