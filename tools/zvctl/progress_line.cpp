/*
 * Writes progress to a stream. At construction it chooses between a carriage-return rewrite for a
 * terminal and one full line per call otherwise.
 */
#include "progress_line.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

bool IsTerminal(std::FILE* out) {
#ifdef Q_OS_WIN
    return _isatty(_fileno(out)) != 0;
#else
    return isatty(fileno(out)) != 0;
#endif
}

} // namespace

ProgressLine::ProgressLine(const char* what, std::FILE* out)
    : what_(what)
    , out_(out)
    , terminal_(IsTerminal(out)) {}

void ProgressLine::Show(int32_t position, uint32_t total) {
    // A repeat of the same position and total prints nothing, so callers may call Show on every
    // poll; the first call always prints because shown_ starts false.
    if (shown_ && position == position_ && total == total_)
        return;
    shown_ = true;
    position_ = position;
    total_ = total;
    if (terminal_)
        std::fprintf(out_, "\r%s: %d/%u", what_, position, total);
    else
        std::fprintf(out_, "%s: %d/%u\n", what_, position, total);
    std::fflush(out_);
}

void ProgressLine::End() {
    // Only a terminal line lacks its newline, because on a pipe each Show already ended its own
    // line.
    if (terminal_ && shown_)
        std::fputc('\n', out_);
}
