// The lines a host program shows for a wrong command line: what is wrong with it, then the usage.
#pragma once

#include <string>

// A wrong command line's exit status.
inline constexpr int UsageExitStatus = 2;

// "NAME: " and `fault` (what is wrong, naming the word and the choices), then "usage: NAME" and
// `usage`, on standard error, NAME the name the program was started by; ends with
// UsageExitStatus.
[[noreturn]] void endWithUsage(const std::string& fault, const char* usage);
