#pragma once

#include "formatted_text.h"
#include "text_ids.h"
#include "text_table.h"

#include <QString>

// How the remote list names its outputs and keys and counts its positions, wherever it is
// printed or compared.
namespace ListTexts {

constexpr int Outputs[] = {Text::Output1, Text::Output2, Text::Output3, Text::Output4};

// "Wyjście nr" for outputs 1 to 4.
inline QString OutputTitle(int nr) {
    return ResourceText(Outputs[nr - 1]);
}

// The number people know a position (0..1023) by, wherever it is shown: the grid's "Lp.",
// the add-remotes window, the changes page and the printed list count from 1.
inline int ShownPosition(int position) {
    return position + 1;
}

// "Prz. k" for keys 1 to 8.
inline QString KeyTitle(int key) {
    return FormattedText(Text::KeyColumn, key);
}

} // namespace ListTexts
