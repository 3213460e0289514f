#pragma once

#include "text_table.h"

#include <QByteArray>
#include <QString>

namespace PrintfArgs {

// printf reads a QString as its UTF-8 bytes and an int as it stands; the bytes live until the
// whole call that formats with them ends.
inline QByteArray Held(const QString& text) {
    return text.toUtf8();
}
inline int Held(int number) {
    return number;
}
inline const char* Passed(const QByteArray& utf8) {
    return utf8.constData();
}
inline int Passed(int number) {
    return number;
}

template <typename... Args> QString Format(const QString& format, const Args&... args) {
    return QString::asprintf(qUtf8Printable(format), Passed(Held(args))...);
}

} // namespace PrintfArgs

// The numbered text of the current language with its printf conversions filled in: each %s by
// a QString, each %d by an int, in order.
template <typename... Args> QString FormattedText(int number, const Args&... args) {
    return PrintfArgs::Format(ResourceText(number), args...);
}

// The count text for the count n (%n replaced by n) with its printf conversions filled in.
template <typename... Args> QString FormattedCountText(int number, int n, const Args&... args) {
    return PrintfArgs::Format(CountText(number, n), args...);
}
