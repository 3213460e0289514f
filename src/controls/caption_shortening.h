#pragma once

#include <QString>
#include <functional>

// Width of a text in pixels, as the control's font measures it.
using TextWidthFn = std::function<int(const QString&)>;

// Shortens each line wider than maxWidth to the longest start that fits with "..." after
// it; the text stays as it is when "..." alone does not fit. Lines join with CR LF and the
// whole text is trimmed of blanks and control characters.
QString ShortenCaption(const QString& text, int maxWidth, const TextWidthFn& width);

// Breaks a one-line text wider than maxWidth at the last blank that lets the first line
// fit; the text stays as it is when it fits, holds a line break or has no such blank.
QString WrapCaption(const QString& text, int maxWidth, const TextWidthFn& width);

// Two characters, backslash and "r", stand for a line break in painted captions; the
// result carries "\n" where the painter breaks the line.
QString ExpandLineBreaks(const QString& caption);
