#include "plt_edit_names.h"

#include "list_texts.h"
#include "plt_grid_rules.h"
#include "text_table.h"

using ListTexts::ShownPosition;

namespace {

constexpr int SerialText = 65098;
constexpr int NameText = 65099;
constexpr int KeyText = 65100;
constexpr int DeletedText = 65101;
constexpr int PatternText = 65102;
constexpr int HeardText = 65103;
constexpr int AddedText = 65104;
constexpr int ImportedText = 65105;

QString Formatted(int text, int number) {
    return QString::asprintf(qUtf8Printable(ResourceText(text)), number);
}

QString Formatted(int text, uint32_t sn) {
    return QString::asprintf(qUtf8Printable(ResourceText(text)),
                             qUtf8Printable(QString::number(sn)));
}

} // namespace

namespace PltEditNames {

QString CellEdit(int column, int position) {
    if (column == PltGrid::ColSn)
        return Formatted(SerialText, ShownPosition(position));
    if (column == PltGrid::ColName)
        return Formatted(NameText, ShownPosition(position));
    return QString::asprintf(qUtf8Printable(ResourceText(KeyText)), column - PltGrid::ColKey1 + 1,
                             ShownPosition(position));
}

QString Deleted(uint32_t sn) {
    return Formatted(DeletedText, sn);
}

QString Pattern(int position) {
    return Formatted(PatternText, ShownPosition(position));
}

QString Added(uint32_t sn, int position) {
    return sn != 0 ? Formatted(HeardText, sn) : Formatted(AddedText, ShownPosition(position));
}

QString Imported(int count) {
    return CountText(ImportedText, count);
}

} // namespace PltEditNames
