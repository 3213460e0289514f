/*
 * Handles closing the main window. closeEvent accepts Qt's close request outright when
 * closingWithoutQuestions_ is set; otherwise it leaves the decision to FormClose. FormClose asks
 * at most two questions: one about changes not yet written to a connected controller, then one
 * about unsaved work. FormDestroy runs separately and writes the port name and its adapter to the
 * settings, but only when storePortOnExit_ was set, which MP_connClick does after the user picks
 * another port.
 */
#include "controls/message_box.h"
#include "files/adapter_match.h"
#include "files/settings_keys.h"
#include "files/settings_store.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "link/comm64.h"
#include "main_window.h"

#include <QCloseEvent>

bool TForm1::FormClose() {
    const bool unwrittenChanges = project_.ZVcfg.Changed() || project_.PltList.AnyEdited();
    // The controller question comes up only if all of these hold: the port is open, the status has
    // not timed out, and the configuration changed or any list row was edited. Only _mrBtn1
    // (CloseProgram) goes on; any other answer keeps the window open.
    if (Port()->Enabled() && !project_.ZvStatus.TimeOuted() && unwrittenChanges) {
        const TMyRes answer = ShowSuperMessage(
            ResourceText(Text::ClosingTitle), ResourceText(Text::ChangesNotWritten),
            QStringLiteral(" "), ResourceText(Text::CloseProgram), ResourceText(Text::Cancel), 2);
        if (answer != TMyRes::_mrBtn1)
            return false;
    }
    if (!project_.needsave())
        return true;
    const TMyRes answer =
        ShowSuperMessage(ResourceText(Text::ClosingTitle), project_.UnsavedWorkText(),
                         ResourceText(Text::SaveToDisk), ResourceText(Text::CloseProgram),
                         ResourceText(Text::Cancel), 2);
    // Saving keeps the window open, because the close returns false; a later close asks again
    // while needsave still holds.
    if (answer == TMyRes::_mrBtn0) {
        MP_SaveClick();
        return false;
    }
    return answer == TMyRes::_mrBtn1;
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (closingWithoutQuestions_ || FormClose())
        event->accept();
    else
        event->ignore();
}

void TForm1::FormDestroy() {
    if (storePortOnExit_) {
        // The adapter text comes from the current device name, the adapter remembered so far and
        // the system's port descriptions.
        RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::Com), Port()->DeviceName());
        RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::ComAdapter),
                    AdapterText(AdapterForPort(Port()->DeviceName(), rememberedAdapter_,
                                               SystemPortDescriptions())));
    }
}
