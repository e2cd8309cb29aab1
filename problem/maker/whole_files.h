// Whole files, and file names on the command lines that make-tests and the search for tests run
// through the shell.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// The name as one word for the shell: absolute, so that a name starting with "-" never reads as
// an option, and in single quotes.
std::string shellWord(const std::filesystem::path& path);
