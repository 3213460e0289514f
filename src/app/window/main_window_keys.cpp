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

namespace {

QString KeyName(const QKeySequence& key) {
    return key.toString(QKeySequence::NativeText);
}

// "Pobierz dane (F5, Ctrl+R)": a hint with the keys that do the same.
QString WithKeys(const QString& text, const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys)
        names.append(KeyName(key));
    return text + QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

QAction* TForm1::AddKeyCommand(QWidget* owner, const char* name, const QList<QKeySequence>& keys,
                               std::function<void()> run) {
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    // A key of the grid acts only while the grid has the focus (not while a cell is edited).
    action->setShortcutContext(owner == this ? Qt::WindowShortcut : Qt::WidgetShortcut);
    owner->addAction(action);
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
        // A cell being edited takes its text into the list when it loses the focus, as it
        // does when the mouse goes for a button: the command sees what was typed.
        QWidget* focus = QApplication::focusWidget();
        if (focus && remotePage->SG_plt->viewport()->isAncestorOf(focus))
            remotePage->SG_plt->setFocus(Qt::OtherFocusReason);
        run();
    });
    return action;
}

void TForm1::BuildKeys() {
    // Each key does what its button or menu entry does, through the same handler: a
    // disabled button's click does nothing, so neither does its key.
    AddKeyCommand(this, "A_open", {QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] { MP_LoadClick(); });
    AddKeyCommand(this, "A_save", {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { MP_SaveClick(); });
    AddKeyCommand(this, "A_saveAs", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                  [this] { MP_SaveAsClick(); });
    AddKeyCommand(this, "A_print", {QKeySequence(Qt::CTRL | Qt::Key_P)},
                  [this] { MP_PrintClick(); });
    AddKeyCommand(this, "A_read", {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)},
                  [this] { MBB_READ->click(); });
    AddKeyCommand(this, "A_write", {QKeySequence(Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::Key_W)},
                  [this] { MBB_WRITE->click(); });
    AddKeyCommand(this, "A_menu", {QKeySequence(Qt::Key_F10), QKeySequence(Qt::ALT | Qt::Key_M)},
                  [this] { ToggleMenuByKey(); });
    menuEscape_ = AddKeyCommand(this, "A_menuEscape", {QKeySequence(Qt::Key_Escape)},
                                [this] { SetMenuOpen(false); });
    menuEscape_->setEnabled(menuOpen_);
    AddKeyCommand(this, "A_add", {QKeySequence(Qt::CTRL | Qt::Key_N)}, [this] {
        if (ListPageShown())
            remotePage->MBB_add->click();
    });
    AddKeyCommand(this, "A_find", {QKeySequence(Qt::CTRL | Qt::Key_F)}, [this] {
        if (!ListPageShown())
            ShowPageOf(listTile_);
        remotePage->EditSR->setFocus(Qt::ShortcutFocusReason);
        remotePage->EditSR->selectAll();
    });
    AddKeyCommand(this, "A_findEverywhere", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
                  [this] { MP_FindClick(); });
    // A text field being typed in keeps these keys for its own undo and redo of the typing,
    // as long as it has a step of its own that way.
    QAction* undo = AddKeyCommand(this, "A_undo", {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                                  [this] { MP_UndoClick(); });
    QAction* redo = AddKeyCommand(
        this, "A_redo",
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        [this] { MP_RedoClick(); });
    qApp->installEventFilter(new FieldUndoFallThrough(undo, redo, this));
    AddKeyCommand(this, "A_nextPage", {QKeySequence(Qt::CTRL | Qt::Key_Tab)},
                  [this] { ShowNextPage(true); });
    // Shift+Tab arrives as Backtab from the keyboard and as Shift with Tab from elsewhere.
    AddKeyCommand(this, "A_previousPage",
                  {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
                  [this] { ShowNextPage(false); });
    AddKeyCommand(remotePage->SG_plt, "A_insert", {QKeySequence(Qt::Key_Insert)},
                  [this] { remotePage->MBB_add->click(); });
    AddKeyCommand(remotePage->SG_plt, "A_delete", {QKeySequence(Qt::Key_Delete)},
                  [this] { remotePage->MBB_del->click(); });
    AddKeyCommand(remotePage->SG_plt, "A_copy", {QKeySequence(Qt::CTRL | Qt::Key_C)},
                  [this] { remotePage->CopyRows(); });
    AddKeyCommand(remotePage->SG_plt, "A_paste", {QKeySequence(Qt::CTRL | Qt::Key_V)},
                  [this] { remotePage->PasteRows(); });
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
    remotePage->MBB_add->setToolTip(
        WithKeys(remotePage->MBB_add->text(), keys("A_add") + keys("A_insert")));
    remotePage->MBB_del->setToolTip(WithKeys(remotePage->MBB_del->text(), keys("A_delete")));
    const QString search = WithKeys(remotePage->EditSR->placeholderText(), keys("A_find"));
    remotePage->EditSR->setToolTip(search);
    remotePage->MBB_search->setToolTip(search);
    remotePage->EditSR->setAccessibleName(remotePage->EditSR->placeholderText());
    remotePage->MBB_search->setAccessibleName(ResourceText(Text::Search));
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
