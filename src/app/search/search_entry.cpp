#include "search_entry.h"

#include <algorithm>

SearchQuery QueryFromEntry(const QString& text) {
    const QString typed = text.trimmed();
    const bool digits = !typed.isEmpty() && std::all_of(typed.cbegin(), typed.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!digits)
        return SearchQuery::Name(typed);
    // A number beyond 32 bits is no serial number: 0 makes the query invalid.
    bool fits = false;
    const uint serial = typed.toUInt(&fits);
    return SearchQuery::Serial(fits ? serial : 0);
}
