#pragma once

#include <cstdint>
#include <cstdio>

// The progress of a list transfer on stderr ("read-list: 3/6"). On a terminal one line
// rewritten in place; on a pipe or in a log file one whole line per step, so that each step
// reads on its own line instead of running into the next.
class ProgressLine {
public:
    explicit ProgressLine(const char* what, std::FILE* out = stderr);
    // Shows the step; nothing when it has not moved since the last one shown.
    void Show(int32_t position, uint32_t total);
    // Closes the line a terminal keeps open.
    void End();

private:
    const char* what_;
    std::FILE* out_;
    bool terminal_;
    bool shown_ = false;
    int32_t position_ = 0;
    uint32_t total_ = 0;
};
