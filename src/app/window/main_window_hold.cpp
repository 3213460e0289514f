// While a transfer with the controller runs the project holds still: what the controller is
// sent, and what is marked written at the end, is exactly what the user saw when it began.
#include "app/page_parts/status_strip.h"
#include "app/remote_list/remote_list_page.h"
#include "app/settings_page/config_page.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "main_window.h"

void TForm1::FollowTransferHold() {
    const bool held = TransferUnderWay();
    if (held == projectHeld_)
        return;
    projectHeld_ = held;
    remotePage->SetListHeld(held);
    configPage->SetHeld(held);
}

bool TForm1::RefusedDuringTransfer() {
    FollowTransferHold();
    if (projectHeld_)
        SayProjectHeld();
    return projectHeld_;
}

void TForm1::SayProjectHeld() {
    Label_status->Say(ResourceText(Text::ProjectHeld), StatusStrip::Tone::Failed);
}
