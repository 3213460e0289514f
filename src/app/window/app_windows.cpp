/*
 * Creates every window of the program in a fixed order, with the main window as parent of the
 * rest. It then wires them together with callbacks: the password confirmation, the language
 * dialog's restart check, and the remote page's add dialog and file key. AppWindows owns the main
 * window, so deleting it frees the other windows with it.
 */
#include "app_windows.h"

#include "app/dialogs/access_password_dialog.h"
#include "app/dialogs/language_dialog.h"
#include "app/dialogs/settings_dialog.h"
#include "app/dialogs/splash_window.h"
#include "app/learning/new_remote_dialog.h"
#include "app/log/log_window.h"
#include "app/page_parts/dialog_parts.h"
#include "app/remote_list/remote_list_page.h"
#include "controls/form_shadow.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "main_window.h"

namespace {

// Step 1 of ApplyUpssFpss: the new password typed again until it matches or is cancelled.
bool ConfirmNewPassword(TPSSForm* pss, const QString& newPassword) {
    // The loop runs until the typed text matches. A cancelled prompt gives an empty optional and
    // ends with false.
    for (;;) {
        const std::optional<QString> typed =
            pss->AskPassword(DialogParts::WithColon(ResourceText(Text::EnterPasswordAgain)));
        if (!typed)
            return false;
        if (*typed == newPassword)
            return true;
    }
}

template <typename Window, typename... Args>
Window* Create(const BeforeWindow& before, const char* windowClass, Args&&... args) {
    // The hook runs before construction, so a throw from it leaves this window and all later ones
    // uncreated.
    if (before)
        before(QLatin1String(windowClass));
    return new Window(std::forward<Args>(args)...);
}

} // namespace

AppWindows::~AppWindows() {
    // The dialogs are children of the main window; the log window and the splash too.
    delete Form1;
}

std::unique_ptr<AppWindows> CreateAppWindows(const StartupOptions& options,
                                             const BeforeWindow& before) {
    auto windows = std::make_unique<AppWindows>();
    // If a later creation throws, the unique_ptr deletes AppWindows, and its destructor deletes
    // Form1 with whatever children exist by then; a null Form1 is a harmless delete.
    windows->Form1 = Create<TForm1>(before, "TForm1", options);
    TForm1* main = windows->Form1;
    // The main window is registered right after it is created, before any of the windows that take
    // it as parent.
    SetMainWindow(main);
    windows->FormLogi = Create<TFormLogi>(before, "TFormLogi", main);
    windows->FormKONF = Create<TFormKONF>(before, "TFormKONF", windows->keys, main);
    windows->FormShadow = Create<TFormShadow>(before, "TFormShadow", main);
    windows->PSSForm = Create<TPSSForm>(before, "TPSSForm", main);
    windows->FormLANG = Create<TFormLANG>(before, "TFormLANG", main);
    windows->Form_NewCz = Create<TForm_NewCz>(before, "TForm_NewCz", main);
    windows->FormAbout = Create<TFormSplash>(before, "TFormSplash", main);

    TPSSForm* pss = windows->PSSForm;
    windows->FormKONF->SetPasswordConfirmation(
        [pss](const QString& newPassword) { return ConfirmNewPassword(pss, newPassword); });
    windows->FormLANG->MayRestart = [main] { return main->MayRestartProgram(); };
    TForm_NewCz* newCz = windows->Form_NewCz;
    main->RemotePage()->SetAddDialog(
        [newCz](const NewRemoteCallbacks& callbacks) { newCz->AddRemotes(callbacks); });
    // The key is read through the pointer at each call, so a later change to Fpss is seen. The
    // pointer stays valid while AppWindows lives.
    AccessKeys* keys = &windows->keys;
    main->RemotePage()->SetFileKey([keys] { return keys->Fpss; });
    main->SetWindows(windows.get());
    return windows;
}
