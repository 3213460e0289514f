#pragma once

#include <QString>

// A translated text used as a format string must carry the same printf conversions, in
// the same order, as the built-in text; otherwise formatting it could read wrong arguments.
bool SameFormatConversions(const QString& builtin, const QString& translated);
