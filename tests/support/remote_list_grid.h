#pragma once

#include "app/remote_list/plt_table_model.h"
#include "app/remote_list/remote_list_page.h"
#include "controls/painted_controls.h"
#include "named_child.h"

// The remote list page's grid by its name, and the model it shows.
inline TStringGrid* ListGrid(const RemoteListPage* page) {
    return Named<TStringGrid>(page, "SG_plt");
}
inline PltTableModel* ListModel(const RemoteListPage* page) {
    return qobject_cast<PltTableModel*>(ListGrid(page)->model());
}
