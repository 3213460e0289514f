// The search for a remote in every project and backup, and opening what it found.
#include "app/remote_list/plt_grid_rules.h"
#include "app/remote_list/remote_list_page.h"
#include "app/search/search_window.h"
#include "app_windows.h"
#include "controls/my_panel.h"
#include "files/file_places.h"
#include "files/settings_store.h"
#include "main_window.h"

namespace {

// The row of the remote found: the same record, else (the file changed since the search)
// the same serial number; -1 when the list holds neither.
int FoundRow(const PltList& list, const TpilotClass& remote) {
    for (int row = 0; row < list.size(); ++row)
        if (list[row].GetData().left(TpilotClass::RecordSize) == remote.GetData())
            return row;
    for (int row = 0; row < list.size(); ++row)
        if (remote.sn() != 0 && list[row].sn() == remote.sn())
            return row;
    return -1;
}

} // namespace

void TForm1::MP_FindClick() {
    if (MenuOpen()) {
        SetMenuOpen(false);
        MP_Find->SetSelected(false);
    }
    if (!FormSearch)
        FormSearch = new TFormSearch(this);
    FormSearch->Prepare(GetDataFilePath(), windows_->keys.Fpss);
    if (const std::optional<RemoteHit> chosen = FormSearch->ChooseRemote())
        OpenFoundRemote(*chosen);
}

void TForm1::OpenFoundRemote(const RemoteHit& hit) {
    // A backup opens as the backups list opens it; a project as "Otwórz" does, so it joins
    // the recent projects.
    if (!MayReplaceProject() || !OpenProjectFile(hit.fileName))
        return;
    if (!hit.backup)
        AddRecentProject(hit.fileName);
    listTile_->SetSelected(true);
    NavigationTileClick(listTile_);
    const int row = FoundRow(project_.PltList, hit.remote);
    if (row >= 0)
        remotePage->SelectCell(row, PltGrid::ColSn, QAbstractItemView::PositionAtCenter);
}
