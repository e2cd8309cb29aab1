// The limits a solution runs under on each test, read from a limits file: lines
// "time_limit SECONDS" and "memory_limit MIB", whole numbers, "#" starting a comment.
#pragma once

#include <filesystem>

struct Limits {
  int timeSeconds;
  int memoryMiB;
};

// Throws JudgeFault, naming the file and the line, when the file cannot be read or is not such
// a file: both limits exactly once, nothing else.
Limits readLimits(const std::filesystem::path& file);
