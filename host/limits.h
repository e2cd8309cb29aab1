// The problem's limits, read from a limits file: lines "time_limit SECONDS" and
// "memory_limit MIB", whole numbers, "#" starting a comment anywhere on a line. The judge runs
// each solution under them; every package and both statements state them.
#pragma once

#include <filesystem>

struct Limits {
  int timeSeconds;
  int memoryMiB;
};

// Throws HostFault, naming the file and the line, when the file cannot be read or is not such
// a file: both limits exactly once, nothing else.
Limits readLimits(const std::filesystem::path& file);
