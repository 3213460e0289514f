/*
 * Builds and drives the right-hand menu: a column of TMyPanel entries on RightMenu, each with an
 * icon from menuImages_ at the same index. SetMenuOpen opens and folds it, with PlaceRightMenu
 * setting its width and entry heights; a closed menu has width 0. eventFilter moves the keyboard
 * through the menu and the navigation tiles, and uses pointer Enter, MouseMove and Leave to stop
 * or start TimerRightMenu, whose timeout folds the menu. Entry handlers fold the menu before
 * opening their dialog: port choice, settings behind a password, language or about.
 */
#include "app/dialogs/access_password_dialog.h"
#include "app/dialogs/language_dialog.h"
#include "app/dialogs/settings_dialog.h"
#include "app/dialogs/splash_window.h"
#include "app/resources/app_icons.h"
#include "app_windows.h"
#include "controls/control_constants.h"
#include "controls/focus_ring.h"
#include "controls/my_panel.h"
#include "controls/panel_dialog.h"
#include "files/key_store.h"
#include "link/comm64.h"
#include "main_window.h"
#include "main_window_style.h"

#include <QLineEdit>

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Lower bound of an entry's height when the window is too low for all entries at their designed
// height.
constexpr int MinMenuEntryHeight = 34;
// Cap, in pixels, on how far the undo and redo captions may widen the menu.
constexpr int MaxStepEntryWidth = 380;

} // namespace

void TForm1::BuildRightMenu() {
    RightMenu = new QWidget(this);
    RightMenu->setObjectName(QStringLiteral("RightMenu"));
    RightMenu->setAutoFillBackground(true);
    QPalette palette = RightMenu->palette();
    palette.setColor(QPalette::Window, MainStyle::Accent);
    RightMenu->setPalette(palette);
    auto* column = new QVBoxLayout(RightMenu);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    RightMenu->installEventFilter(this);
    RightMenu->setMouseTracking(true);

    // The order of these calls is the entries' order from top to bottom and the order of their
    // images in menuImages_.
    MP_Undo = AddMenuEntry(QStringLiteral("MP_Undo"), QStringLiteral("undo"));
    MP_Redo = AddMenuEntry(QStringLiteral("MP_Redo"), QStringLiteral("redo"));
    MP_Load = AddMenuEntry(QStringLiteral("MP_Load"), QStringLiteral("toolbar_open"));
    MP_Recent = AddMenuEntry(QStringLiteral("MP_Recent"), QStringLiteral("recent"));
    MP_Find = AddMenuEntry(QStringLiteral("MP_Find"), QStringLiteral("find"));
    MP_Save = AddMenuEntry(QStringLiteral("MP_Save"), QStringLiteral("toolbar_save"));
    MP_SaveAs = AddMenuEntry(QStringLiteral("MP_SaveAs"), QStringLiteral("toolbar_save"));
    MP_conn = AddMenuEntry(QStringLiteral("MP_conn"), QStringLiteral("polaczenia1"));
    MP_konf = AddMenuEntry(QStringLiteral("MP_konf"), QStringLiteral("kon_16a"));
    MP_LANG = AddMenuEntry(QStringLiteral("MP_LANG"), QStringLiteral("toolbar_config"));
    MP_Print = AddMenuEntry(QStringLiteral("MP_Print"), QStringLiteral("print"));
    MP_Pdf = AddMenuEntry(QStringLiteral("MP_Pdf"), QStringLiteral("pdf"));
    MP_Backups = AddMenuEntry(QStringLiteral("MP_Backups"), QStringLiteral("backup"));
    MP_CsvOut = AddMenuEntry(QStringLiteral("MP_CsvOut"), QStringLiteral("csv_out"));
    MP_CsvIn = AddMenuEntry(QStringLiteral("MP_CsvIn"), QStringLiteral("csv_in"));
    MP_Oprog = AddMenuEntry(QStringLiteral("MP_Oprog"), QStringLiteral("oprog"));
    // The stretch keeps the entries at the top when the menu is taller than they need.
    column->addStretch(1);
    connect(MP_Print, &TMyPanel::clicked, this, &TForm1::MP_PrintClick);
    connect(MP_Pdf, &TMyPanel::clicked, this, &TForm1::MP_PdfClick);
    connect(MP_Backups, &TMyPanel::clicked, this, &TForm1::MP_BackupsClick);
    connect(MP_Find, &TMyPanel::clicked, this, &TForm1::MP_FindClick);
    connect(MP_CsvOut, &TMyPanel::clicked, this, &TForm1::MP_CsvOutClick);
    connect(MP_CsvIn, &TMyPanel::clicked, this, &TForm1::MP_CsvInClick);
    connect(MP_Load, &TMyPanel::clicked, this, &TForm1::MP_LoadClick);
    connect(MP_Recent, &TMyPanel::clicked, this, &TForm1::MP_RecentClick);
    connect(MP_Save, &TMyPanel::clicked, this, &TForm1::MP_SaveClick);
    connect(MP_SaveAs, &TMyPanel::clicked, this, &TForm1::MP_SaveAsClick);
    connect(MP_conn, &TMyPanel::clicked, this, &TForm1::MP_connClick);
    connect(MP_konf, &TMyPanel::clicked, this, &TForm1::MP_konfClick);
    connect(MP_LANG, &TMyPanel::clicked, this, &TForm1::MP_LANGClick);
    connect(MP_Oprog, &TMyPanel::clicked, this, &TForm1::MP_OprogClick);
    connect(MP_Undo, &TMyPanel::clicked, this, &TForm1::MP_UndoClick);
    connect(MP_Redo, &TMyPanel::clicked, this, &TForm1::MP_RedoClick);
    // The menu starts folded, at width 0, with Escape disabled.
    SetMenuOpen(false);
}

TMyPanel* TForm1::AddMenuEntry(const QString& name, const QString& picture) {
    // Icons sit in a 32 x 45 cell, centred, as the menu's image list holds them, drawn for
    // the pixel ratio of the screen they show on.
    menuImages_.Add([picture](qreal ratio) {
        return AppIconInCell(picture, Qt::white, 24, QSize(32, 45), QPoint(4, 10), ratio);
    });
    auto* entry = new TMyPanel(RightMenu);
    entry->setObjectName(name);
    ApplyMenuEntryStyle(entry, MainStyle::Accent, &menuImages_);
    entry->SetImageIndex(menuImages_.Count() - 1);
    // The filter and mouse tracking let eventFilter see keys and pointer moves on each entry.
    entry->installEventFilter(this);
    entry->setMouseTracking(true);
    RightMenu->layout()->addWidget(entry);
    return entry;
}

bool TForm1::MenuOpen() const {
    return menuOpen_;
}

void TForm1::SetMenuOpen(bool open) {
    // The focus leaves a folding menu for where the keyboard opened it from, never for
    // whatever follows in the window.
    const bool focusInMenu = RightMenu->isAncestorOf(focusWidget());
    menuOpen_ = open;
    // Escape folds the open menu; otherwise it is left to the controls.
    if (menuEscape_)
        menuEscape_->setEnabled(open);
    // Focus goes back only when a return widget was recorded by ToggleMenuByKey and is still
    // visible.
    if (!open && focusInMenu && menuReturnFocus_ && menuReturnFocus_->isVisible())
        menuReturnFocus_->setFocus(Qt::OtherFocusReason);
    // Placed before it is shown so it appears at its final size; raise puts it above the pages it
    // overlaps.
    PlaceRightMenu();
    RightMenu->setVisible(open);
    if (open)
        RightMenu->raise();
}

void TForm1::CloseMenuFor(TMyPanel* entry) {
    SetMenuOpen(false);
    entry->SetSelected(false);
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A window over this one (a dialog, a message box) takes the place of the menu.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && menuOpen_)
        SetMenuOpen(false);
}

int TForm1::RightMenuWidth() const {
    // Never narrower than designed; wider when a translated caption needs it.
    int width = MainStyle::MenuWidth;
    for (const TMyPanel* entry :
         RightMenu->findChildren<TMyPanel*>(QString(), Qt::FindDirectChildrenOnly))
        // The undo entries name any change: they widen the menu only so far, then are
        // shortened.
        width = std::max(width, entry == MP_Undo || entry == MP_Redo
                                    ? std::min(entry->WholeCaptionWidth(), MaxStepEntryWidth)
                                    : entry->WholeCaptionWidth());
    return width;
}

void TForm1::PlaceRightMenu() {
    const int width = menuOpen_ ? RightMenuWidth() : 0;
    const int top = MainStyle::TopBarHeight;
    // A window too low for the entries' designed height shares its height among them.
    const auto entries = RightMenu->findChildren<TMyPanel*>(QString(), Qt::FindDirectChildrenOnly);
    // With 16 entries and 480 pixels below the top bar, each gets 30, clamped up to 34. std::clamp
    // needs ControlLook::MenuEntryHeight to be at least 34.
    const int entryHeight = std::clamp((height() - top) / std::max(1, int(entries.size())),
                                       MinMenuEntryHeight, ControlLook::MenuEntryHeight);
    for (TMyPanel* entry : entries)
        if (entry->height() != entryHeight)
            entry->setFixedHeight(entryHeight);
    // The menu hugs the right edge under the top bar; at width 0 it takes no room.
    RightMenu->setGeometry(this->width() - width, top, width, height() - top);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceRightMenu();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys with Ctrl or Alt pass through, so window shortcuts still reach their actions; a key
        // used by MenuKey or NavigationKey is consumed.
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
            (MenuKey(watched, key->key()) || NavigationKey(watched, key->key())))
            return true;
    }
    // Only the menu and its direct children take part in the fold timer.
    const bool inMenu = watched == RightMenu || watched->parent() == RightMenu;
    if (inMenu) {
        // Leaving an entry for the menu's empty part is no leaving: Qt sends the menu its
        // own Leave when the pointer leaves the whole menu.
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
            TimerRightMenu->stop();
        else if (event->type() == QEvent::Leave && watched == RightMenu)
            TimerRightMenu->start();
    }
    // Everything else goes on to its target unchanged.
    return QWidget::eventFilter(watched, event);
}

void TForm1::MBB_menuClick() {
    SetMenuOpen(!menuOpen_);
}

void TForm1::TimerRightMenuTimer() {
    if (menuOpen_)
        SetMenuOpen(false);
    // Stopping it here makes each start give a single fold.
    TimerRightMenu->stop();
}

void TForm1::MP_connClick() {
    // Acts only from an open menu; a click on a folded entry does nothing.
    if (!menuOpen_)
        return;
    CloseMenuFor(MP_conn);
    const QStringList kept =
        options_.portOverride.isEmpty() ? QStringList() : QStringList{options_.portOverride};
    const QString chosen = windows_->FormKONF->ChoosePort(Port()->DeviceName(), kept);
    // Choosing the current port changes nothing, and the link stays open.
    if (chosen == Port()->DeviceName())
        return;
    StopLinkAndClosePort();
    Port()->setDeviceName(chosen);
    // The link is closed before the device name changes. The adapter is worked out again for the
    // new name, and FormDestroy will store both.
    rememberedAdapter_ = AdapterForPort(chosen, rememberedAdapter_, SystemPortDescriptions());
    ShowPortFailure(QString());
    storePortOnExit_ = true;
}

void TForm1::MP_konfClick() {
    if (!menuOpen_)
        return;
    CloseMenuFor(MP_konf);
    AccessKeys& keys = windows_->keys;
    // The password is asked only when Upss is set and is not DefaultUpss. The loop repeats on a
    // wrong password until it matches or the dialog is cancelled.
    if (!keys.Upss.isEmpty() && keys.Upss != DefaultUpss()) {
        for (;;) {
            const std::optional<QString> typed = windows_->PSSForm->AskPassword();
            if (!typed)
                return;
            if (*typed == keys.Upss)
                break;
        }
    }
    windows_->FormKONF->ShowSettings();
}

void TForm1::MP_LANGClick() {
    // Unlike the port and settings entries, this one does not check that the menu is open.
    CloseMenuFor(MP_LANG);
    windows_->FormLANG->ShowChoice();
}

void TForm1::MP_OprogClick() {
    CloseMenuFor(MP_Oprog);
    windows_->FormAbout->ShowAbout();
}
