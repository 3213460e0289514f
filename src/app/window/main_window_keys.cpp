#include "app/page_parts/key_hint.h"
#include "app/remote_list/remote_list_page.h"
#include "controls/focus_ring.h"
#include "controls/my_bit_btn.h"
#include "controls/my_panel.h"
#include "controls/painted_controls.h"
#include "field_undo_fallthrough.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QStackedWidget>

using KeyHint::KeyName;
using KeyHint::WithKeys;

QAction* TForm1::KeyCommand(const char* name, const QList<QKeySequence>& keys,
                            std::function<void()> run) {
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
        // A cell being edited takes its text into the list when it loses the focus, as it
        // does when the mouse goes for a button: the command sees what was typed.
        remotePage->CommitCellEdit();
        run();
    });
    return action;
}

QAction* TForm1::AddKeyCommand(const char* name, const QList<QKeySequence>& keys,
                               std::function<void()> run) {
    QAction* action = KeyCommand(name, keys, std::move(run));
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
}

void TForm1::BuildKeys() {
    // Each key does what its button or menu entry does, through the same handler: a
    // disabled button's click does nothing, so neither does its key.
    AddKeyCommand("A_open", {QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] { MP_LoadClick(); });
    AddKeyCommand("A_save", {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { MP_SaveClick(); });
    AddKeyCommand("A_saveAs", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                  [this] { MP_SaveAsClick(); });
    AddKeyCommand("A_print", {QKeySequence(Qt::CTRL | Qt::Key_P)}, [this] { MP_PrintClick(); });
    AddKeyCommand("A_read", {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)},
                  [this] { MBB_READ->click(); });
    AddKeyCommand("A_write", {QKeySequence(Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::Key_W)},
                  [this] { MBB_WRITE->click(); });
    AddKeyCommand("A_menu", {QKeySequence(Qt::Key_F10), QKeySequence(Qt::ALT | Qt::Key_M)},
                  [this] { ToggleMenuByKey(); });
    menuEscape_ = AddKeyCommand("A_menuEscape", {QKeySequence(Qt::Key_Escape)},
                                [this] { SetMenuOpen(false); });
    menuEscape_->setEnabled(menuOpen_);
    AddKeyCommand("A_add", {QKeySequence(Qt::CTRL | Qt::Key_N)}, [this] {
        if (ListPageShown())
            remotePage->PressAdd();
    });
    AddKeyCommand("A_find", {QKeySequence(Qt::CTRL | Qt::Key_F)}, [this] {
        if (!ListPageShown())
            ShowPageOf(listTile_);
        remotePage->FocusSearch();
    });
    AddKeyCommand("A_findEverywhere", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
                  [this] { MP_FindClick(); });
    // A text field being typed in keeps these keys for its own undo and redo of the typing,
    // as long as it has a step of its own that way.
    QAction* undo =
        AddKeyCommand("A_undo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { MP_UndoClick(); });
    QAction* redo = AddKeyCommand(
        "A_redo",
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        [this] { MP_RedoClick(); });
    qApp->installEventFilter(new FieldUndoFallThrough(undo, redo, this));
    AddKeyCommand("A_nextPage", {QKeySequence(Qt::CTRL | Qt::Key_Tab)},
                  [this] { ShowNextPage(true); });
    // Shift+Tab arrives as Backtab from the keyboard and as Shift with Tab from elsewhere.
    AddKeyCommand("A_previousPage",
                  {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
                  [this] { ShowNextPage(false); });
    remotePage->AddGridKey(
        KeyCommand("A_insert", {QKeySequence(Qt::Key_Insert)}, [this] { remotePage->PressAdd(); }));
    remotePage->AddGridKey(KeyCommand("A_delete", {QKeySequence(Qt::Key_Delete)},
                                      [this] { remotePage->PressDelete(); }));
    remotePage->AddGridKey(KeyCommand("A_copy", {QKeySequence(Qt::CTRL | Qt::Key_C)},
                                      [this] { remotePage->CopyRows(); }));
    remotePage->AddGridKey(KeyCommand("A_paste", {QKeySequence(Qt::CTRL | Qt::Key_V)},
                                      [this] { remotePage->PasteRows(); }));
    for (TMyPanel* tile : {settingsTile_, listTile_, MyPanel_testy})
        tile->installEventFilter(this);
}

void TForm1::SetKeyTexts() {
    const auto keys = [this](const char* name) {
        return findChild<QAction*>(QLatin1String(name))->shortcuts();
    };
    MBB_READ->setToolTip(WithKeys(ResourceText(Text::ReadButton), keys("A_read")));
    MBB_WRITE->setToolTip(WithKeys(ResourceText(Text::WriteButton), keys("A_write")));
    MBB_menu->setToolTip(WithKeys(ResourceText(Text::Menu), keys("A_menu")));
    // The icon buttons are named by what they do; their hints add the keys.
    MBB_READ->setAccessibleName(ResourceText(Text::ReadButton));
    MBB_WRITE->setAccessibleName(ResourceText(Text::WriteButton));
    MBB_menu->setAccessibleName(ResourceText(Text::Menu));
    MP_Load->SetKeyText(KeyName(keys("A_open").constFirst()));
    MP_Save->SetKeyText(KeyName(keys("A_save").constFirst()));
    MP_SaveAs->SetKeyText(KeyName(keys("A_saveAs").constFirst()));
    MP_Find->SetKeyText(KeyName(keys("A_findEverywhere").constFirst()));
    MP_Print->SetKeyText(KeyName(keys("A_print").constFirst()));
    MP_Undo->SetKeyText(KeyName(keys("A_undo").constFirst()));
    MP_Redo->SetKeyText(KeyName(keys("A_redo").constFirst()));
    remotePage->ShowKeys(keys("A_add") + keys("A_insert"), keys("A_delete"), keys("A_find"));
}

bool TForm1::ListPageShown() const {
    return pages_->currentWidget() == TS_PLT;
}

void TForm1::ToggleMenuByKey() {
    if (menuOpen_) {
        SetMenuOpen(false);
        return;
    }
    menuReturnFocus_ = focusWidget();
    SetMenuOpen(true);
    MP_Load->setFocus(Qt::ShortcutFocusReason);
}

void TForm1::ShowPageOf(TMyPanel* tile) {
    tile->SetSelected(true);
    NavigationTileClick(tile);
}

void TForm1::ShowNextPage(bool forward) {
    QList<TMyPanel*> tiles;
    int at = 0;
    for (TMyPanel* tile : {settingsTile_, listTile_, MyPanel_testy}) {
        if (tile->isHidden())
            continue;
        if (tile->property("Tag").toInt() == pages_->currentIndex())
            at = int(tiles.size());
        tiles.append(tile);
    }
    ShowPageOf(tiles.at((at + (forward ? 1 : int(tiles.size()) - 1)) % int(tiles.size())));
    // The keys go on in the page shown, as Tab would take them there.
    MoveFocusWithin(pages_->currentWidget(), true);
}

bool TForm1::MenuKey(QObject* watched, int key) {
    if (watched->parent() != RightMenu)
        return false;
    if (key == Qt::Key_Down || key == Qt::Key_Tab)
        return MoveFocusWithin(RightMenu, true);
    if (key == Qt::Key_Up || key == Qt::Key_Backtab)
        return MoveFocusWithin(RightMenu, false);
    return false;
}

bool TForm1::NavigationKey(QObject* watched, int key) {
    if (watched != settingsTile_ && watched != listTile_ && watched != MyPanel_testy)
        return false;
    // The arrows move through the pages; Tab goes on into the page shown.
    if (key == Qt::Key_Tab)
        return MoveFocusWithin(pages_->currentWidget(), true);
    if (key == Qt::Key_Backtab)
        return focusNextPrevChild(false);
    return false;
}
