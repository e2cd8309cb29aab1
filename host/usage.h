// The line a host program shows for a wrong command line.
#pragma once

// A wrong command line's exit status.
inline constexpr int UsageExitStatus = 2;

// "usage: NAME" and `usage` on standard error, NAME the name the program was started by.
void showUsage(const char* usage);
