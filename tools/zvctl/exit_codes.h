#pragma once

// zvctl's exit codes, the same for every command.
namespace ExitCode {
constexpr int Done = 0;
constexpr int LinkFailure = 1;
constexpr int NothingFound = 1; // find, like grep
constexpr int Usage = 2;
constexpr int FileFailure = 3;
constexpr int VerifyFailure = 4; // what was read back after a write differs from what was sent
} // namespace ExitCode
