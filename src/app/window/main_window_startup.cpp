/*
 * Runs the main window's idle tick, whose first run also performs startup: the stored port or its
 * moved adapter, the settings page, the access password, the derived key, and the project and
 * connection a restart asked for. A failed startup ends the process at once.
 */
#include "app/dialogs/access_password_dialog.h"
#include "app/settings_page/config_page.h"
#include "app/startup/startup_constants.h"
#include "app_windows.h"
#include "controls/my_bit_btn.h"
#include "controls/my_panel.h"
#include "controls/panel_dialog.h"
#include "files/adapter_match.h"
#include "files/key_store.h"
#include "files/settings_keys.h"
#include "files/settings_store.h"
#include "lang/formatted_text.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "link/comm64.h"
#include "main_window.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>

void TForm1::TimerIdleTimer() {
    // The timer stays stopped while the body runs, so the startup dialogs' own event loops cannot
    // start another tick; it restarts only at the end.
    TimerIdle->stop();
    if (firstTickPending_) {
        // Cleared before startup runs, so startup happens at most once.
        firstTickPending_ = false;
        if (!FirstTickStartup()) {
            EndProcessNow();
            return;
        }
    }
    RefreshVersionLabels();
    // The last remote is refreshed only while the status has not timed out.
    if (!project_.ZvStatus.TimeOuted())
        configPage->RefreshLastRemote();
    configPage->RefreshIndicators();
    project_.KeepPatternInList();
    TimerIdle->start();
}

void TForm1::SetStartupPending(bool pending) {
    firstTickPending_ = pending;
}

bool TForm1::StartupPending() const {
    return firstTickPending_;
}

// If the stored adapter now sits on another port, that port is used and the hint says why.
// Example: stored COM3, adapter found on COM5; COM3 still listed gives AdapterReplaced, otherwise
// AdapterMoved.
QString TForm1::FindStoredAdapter(const QString& com) {
    const PortDescription stored =
        AdapterFromText(com, RegReadStr(InstallKey(), QLatin1String(SettingsKeys::ComAdapter)));
    const QList<PortDescription> ports = SystemPortDescriptions();
    const QString found = FindAdapterPort(stored, ports);
    const QString port = found.isEmpty() ? com : found;
    rememberedAdapter_ = AdapterForPort(port, stored, ports);
    if (port == com)
        return com;
    const bool comListed = std::any_of(ports.cbegin(), ports.cend(),
                                       [&](const PortDescription& p) { return p.name == com; });
    MBB_conn->setToolTip(
        ResourceText(Text::ConnectHint) + QLatin1Char('\n') +
        FormattedText(comListed ? Text::AdapterReplaced : Text::AdapterMoved, com, found));
    return found;
}

bool TForm1::FirstTickStartup() {
    const QString com = RegReadStr(InstallKey(), QLatin1String(SettingsKeys::Com));
    // A command-line port wins; only without it is the stored port applied and stored again on
    // exit.
    if (options_.portOverride.isEmpty()) {
        if (!com.isEmpty())
            Port()->setDeviceName(FindStoredAdapter(com));
        storePortOnExit_ = true;
    }
    pages_->setCurrentWidget(TS_cfg);
    settingsTile_->SetSelected(true);
    if (!AskAccessPassword())
        return false;
    // Derived after the password is accepted and before OpenProjectFile, which needs it.
    windows_->keys.Fpss = GetFpss(windows_->keys.Upss);
    // A restart goes on where the run before it stood.
    if (!options_.project.isEmpty())
        OpenProjectFile(options_.project);
    if (options_.connect && !Port()->Enabled())
        MBB_connClick();
    return true;
}

bool TForm1::AskAccessPassword() {
    AccessKeys& keys = windows_->keys;
    keys.Upss = DefaultUpss();
    // A default or empty password that passes skips the dialog.
    if (CheckUpss(keys.Upss) || CheckUpss(QString()))
        return true;
    for (int failures = 0; failures < Startup::MaxPasswordTries;) {
        const std::optional<QString> typed = windows_->PSSForm->AskPassword();
        if (!typed)
            return false;
        // At most 255 characters of the typed text are checked and kept.
        const QString entered = typed->left(255);
        if (CheckUpss(entered)) {
            keys.Upss = entered;
            return true;
        }
        ++failures;
    }
    return false;
}

void TForm1::EndProcessNow() {
    // Set before the exit is requested.
    closingWithoutQuestions_ = true;
    QCoreApplication::exit(0);
}
