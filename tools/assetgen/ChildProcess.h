#pragma once
#include <string>
#include <vector>

namespace assetgen {

// The full path of the program `name` found on PATH, or "" when it is missing.
std::string findProgram(const std::string& name);
// Runs `args[0]` (a full path) with `args` as its argument list, no shell, and waits for it; false with a
// message in `error` when it cannot run or exits with a failure. Any thread.
bool runProgram(std::vector<std::string> args, std::string& error);

} // namespace assetgen
