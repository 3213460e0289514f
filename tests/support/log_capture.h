#pragma once

#include "log/diagnostic_log.h"

#include <gtest/gtest.h>

// A test that reads the diagnostic log: logging on, nothing pending from before.
class LogCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        DiagLog::SetEnabled(true);
        DiagLog::TakePending();
    }
    void TearDown() override { DiagLog::SetEnabled(false); }
};
