/*
 * Start-up timings in milliseconds, the restart and password-try limits, the already-running
 * message and the service-mode switch.
 */
#pragma once

#include <chrono>

namespace Startup {

using std::chrono::milliseconds;

constexpr milliseconds GuardWait{200};
constexpr milliseconds RestartWait{500};
constexpr milliseconds SplashTime{2000};
constexpr int MaxRestarts = 5;
constexpr int MaxPasswordTries = 3;
constexpr const char* AlreadyRunning = "Application already running.";
constexpr const char* ServiceSwitch = "/serw";

} // namespace Startup
