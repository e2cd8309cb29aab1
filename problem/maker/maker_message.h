// How the maker's programs speak: their faults as one line on standard error, the started name,
// ": " and what is wrong, with exit status 1; their output on standard output, checked. A name
// shows as its glyphs, as in the tools' messages, so no byte of it acts on a terminal.
#pragma once

#include <filesystem>
#include <string>

// The name as a message shows it.
std::string shown(const std::filesystem::path& name);

// Removes what the run made and has registered, then ends the run.
[[noreturn]] void fail(const std::string& what);

// A file or folder of this run's that a failure removes, until it is kept.
void removeOnFailure(const std::filesystem::path& path);
void keepAfterFailure(const std::filesystem::path& path);

// A line on standard output; a fault when it cannot be written.
void writeOutputLine(const std::string& line);

// The fault of a file-system operation: what it tried, on which name, and why.
[[noreturn]] void failOn(const std::filesystem::filesystem_error& error);
