// What a maker's run has made so far, which a failed run removes before main reports the
// fault.
#pragma once

#include <filesystem>

// A file or folder of this run's that a failure removes, until it is kept.
void removeOnFailure(const std::filesystem::path& path);
// A folder this run made to hold what it makes, which a failure removes once it is empty.
void removeOnFailureWhenEmpty(const std::filesystem::path& folder);
void keepAfterFailure(const std::filesystem::path& path);
// For main, once a fault has ended the run.
void removeWhatThisRunMade();
