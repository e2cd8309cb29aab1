// The problem's limits as problem/limits gives them: "time_limit SECONDS" and
// "memory_limit MIB", each once, whole numbers; '#' starts a comment line. Every package and
// both statements take their limits from here.
#pragma once

#include <optional>
#include <string>

struct Limits {
  int timeSeconds = 0;
  int memoryMiB = 0;
};

// Nothing when a key is missing, repeated or unknown, or a value is not a positive number.
std::optional<Limits> parseLimits(const std::string& text);

// A staged file with each {time_limit} and {memory_limit} replaced by its number.
std::string withLimits(std::string source, const Limits& limits);
