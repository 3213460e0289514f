#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class TDialogPage;
class TLanguageComboBox;
class TMyBitBtn;

// The language choice window; its page Panel_Lang is shown through ShowPanelDialog. While
// the user browses, its texts come from the file chosen; confirming another language
// stores it and restarts the program.
class TFormLANG : public QDialog {
    Q_OBJECT
public:
    explicit TFormLANG(QWidget* parent = nullptr);

    // Fills and preselects the list before the page is shown.
    void Lang_init();
    // The choice page, filled from the languages found; applies what the user chooses.
    void ShowChoice();
    void CmB_LNGChange();
    void MBB_SaveLangClick();
    void MBB_CancelLangClick();

    // The program beside which language files are looked for: the running one by default.
    QString ProgramFile;
    // Asked before the restart (unsaved work); false keeps the program running as it is.
    std::function<bool()> MayRestart;

private:
    void SetTexts(const QString& file);
    // Lists a file (its path the item text, its index the data) under the language's name.
    void AddLanguage(const QString& path, int index);
    // Greys out a language file that does not load, with the reason as its tooltip.
    void MarkUnusable(int item);
    bool onlyBuiltin_ = false; // no language file found: Polish, in force, is all there is

    TDialogPage* Panel_Lang = nullptr;
    QLabel* Label_lang = nullptr;
    TLanguageComboBox* CmB_LNG = nullptr;
    TMyBitBtn* MBB_SaveLang = nullptr;
    TMyBitBtn* MBB_CancelLang = nullptr;
    QLabel* Label_none = nullptr; // shown when no language file was found
};
