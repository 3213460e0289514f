/*
 * Builds the names the remote list's edits carry as undo steps from formatted resource texts,
 * naming a remote by the position the grid shows or, when deleted or heard, by its serial number.
 */
#include "plt_edit_names.h"

#include "lang/formatted_text.h"
#include "lang/list_texts.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "plt_grid_rules.h"

using ListTexts::ShownPosition;

namespace PltEditNames {

QString CellEdit(int column, int position) {
    if (column == PltGrid::ColSn)
        return FormattedText(Text::SerialStep, ShownPosition(position));
    if (column == PltGrid::ColName)
        return FormattedText(Text::NameStep, ShownPosition(position));
    // Key columns are numbered from 1: ColKey1 gives key 1 and ColKey6 gives key 6 (8 - 3 + 1).
    return FormattedText(Text::KeyStep, column - PltGrid::ColKey1 + 1, ShownPosition(position));
}

QString Deleted(uint32_t sn) {
    return FormattedText(Text::DeletedStep, QString::number(sn));
}

QString Pattern(int position) {
    return FormattedText(Text::PatternStep, ShownPosition(position));
}

QString Added(uint32_t sn, int position) {
    // A serial number of 0 means none was heard, so the remote is named by its shown position
    // instead.
    return sn != 0 ? FormattedText(Text::HeardStep, QString::number(sn))
                   : FormattedText(Text::AddedStep, ShownPosition(position));
}

QString Imported(int count) {
    return CountText(Text::ImportedStep, count);
}

} // namespace PltEditNames
