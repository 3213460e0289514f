#pragma once

#include "text_table.h"

#include <QString>

// Numbered texts the remote list shows wherever it is printed or compared.
namespace ListTexts {

constexpr int Position = 64835;                         // "poz."
constexpr int Serial = 64858;                           // "nr seryjny"
constexpr int Name = 64874;                             // "Nazwa"
constexpr int Seconds = 64854;                          // "sek"
constexpr int KeyColumn = 64893;                        // "Prz. %d"
constexpr int Outputs[] = {64826, 64829, 64830, 64831}; // "Wyjście 1" .. "Wyjście 4"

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
    return QString::asprintf(qUtf8Printable(ResourceText(KeyColumn)), key);
}

} // namespace ListTexts
