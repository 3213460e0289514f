#pragma once

#include <QString>

// Makes a compiled translation file the program's source of texts for the rest of the
// run, replacing the one switched in before. False (and nothing changed) when the file
// does not load.
bool SwitchResources(const QString& file);
