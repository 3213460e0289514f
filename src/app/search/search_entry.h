#pragma once

#include "search/remote_finder.h"

#include <QString>

// What the search window's one entry field asks for: digits only are a serial number,
// anything else a text in the remote's name. Spaces around it do not count.
SearchQuery QueryFromEntry(const QString& text);
