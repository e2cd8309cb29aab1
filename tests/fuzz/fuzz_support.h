// What every fuzz target asserts about any run, whatever bytes it was given.
#pragma once

#include <string>

// Ends the fuzzing run as a finding when an invariant does not hold.
#define FUZZ_CHECK(condition) ((condition) ? (void)0 : fuzzFinding(#condition, __FILE__, __LINE__))

[[noreturn]] void fuzzFinding(const char* condition, const char* file, int line);

// Valid UTF-8 with no control byte other than CR and LF: nothing a terminal could obey.
bool isSafeConsoleText(const std::string& text);

bool startsWith(const std::string& text, const std::string& prefix);

// A folder for the run's files, made at the first call and removed with them when the process
// exits.
const std::string& scratchFolder();

// Replaces the file's contents with these bytes.
void writeFile(const std::string& path, const char* bytes, std::size_t count);
std::string readFile(const std::string& path);
