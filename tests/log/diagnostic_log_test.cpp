/*
 * Checks the diagnostic log's on/off switch and its pending buffer. Lines logged while it is off
 * are dropped and not kept for later. Lines from several threads all collect until TakePending
 * empties the buffer.
 */
#include "log/diagnostic_log.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

TEST(DiagnosticLog, OffByDefaultAndDropsLines) {
    EXPECT_FALSE(DiagLog::Enabled());
    DiagLog::Log(QStringLiteral("lost"));
    DiagLog::SetEnabled(true);
    EXPECT_TRUE(DiagLog::TakePending().isEmpty());
    DiagLog::SetEnabled(false);
}

TEST(DiagnosticLog, LinesFromManyThreadsAllArrive) {
    DiagLog::SetEnabled(true);
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < 250; ++i)
                DiagLog::Log(QStringLiteral("%1:%2").arg(t).arg(i));
        });
    for (auto& w : writers)
        w.join();
    const QStringList lines = DiagLog::TakePending();
    // Four writers times 250 lines each gives 1000; a second take right after must come back
    // empty.
    EXPECT_EQ(lines.size(), 1000);
    EXPECT_TRUE(DiagLog::TakePending().isEmpty());
    DiagLog::SetEnabled(false);
}

} // namespace
