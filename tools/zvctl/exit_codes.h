#pragma once

// zvctl's exit codes, the same for every command.
namespace ExitCode {
constexpr int Done = 0;
constexpr int LinkFailure = 1;
constexpr int NothingFound = 1; // find, like grep
constexpr int Usage = 2;
constexpr int FileFailure = 3;
} // namespace ExitCode
