// The problem's limits in the staged files that state them: {time_limit} and {memory_limit}
// replaced by their numbers.
#pragma once

#include <string>

#include "host/limits.h"

// A staged file with each {time_limit} and {memory_limit} replaced by its number.
std::string withLimits(std::string source, const Limits& limits);
