#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

// Prints every thread's stack and ends the process when a test runs far longer than any
// of its kind should: a hang then says where it stands instead of ending silently at the
// test runner's time-out.
class HangReport {
public:
    explicit HangReport(std::chrono::seconds limit)
        : watcher_([this, limit] { Watch(limit); }) {}
    ~HangReport() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            over_ = true;
        }
        ended_.notify_all();
        watcher_.join();
    }
    HangReport(const HangReport&) = delete;
    HangReport& operator=(const HangReport&) = delete;

private:
    void Watch(std::chrono::seconds limit) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (ended_.wait_for(lock, limit, [this] { return over_; }))
            return;
        std::fprintf(stderr, "\nStill running after %lld s; the stacks of every thread:\n",
                     static_cast<long long>(limit.count()));
        std::fflush(stderr);
        const std::string command = "gdb -p " + std::to_string(getpid()) +
                                    " -batch -ex 'thread apply all bt' 1>&2 2>/dev/null" +
                                    " || echo '(no gdb here to print them)' 1>&2";
        [[maybe_unused]] const int shown = std::system(command.c_str());
        std::abort();
    }

    std::mutex mutex_;
    std::condition_variable ended_;
    bool over_ = false;
    std::thread watcher_; // last: starts once the rest is made
};
