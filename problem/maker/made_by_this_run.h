// What a maker's run has made so far, which a failed run removes before main reports the fault,
// and its output lines on standard output, checked.
#pragma once

#include <filesystem>
#include <string>

// A file or folder of this run's that a failure removes, until it is kept.
void removeOnFailure(const std::filesystem::path& path);
void keepAfterFailure(const std::filesystem::path& path);
// For main, once a fault has ended the run.
void removeWhatThisRunMade();

// A line on standard output; throws HostFault when it cannot be written.
void writeOutputLine(const std::string& line);
