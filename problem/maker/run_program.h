// External programs the maker runs, each with an argument vector and never through a shell, so
// that no name it is given can change what runs or where it writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The first executable of that name in a folder of PATH.
std::optional<std::filesystem::path> programOnPath(const std::string& name);

// Runs the program (argv[0] first in `argv`) in `folder` (empty: here), in the maker's
// environment with `settings` ("NAME=VALUE") added or in place of the same names, with standard
// input and both outputs on /dev/null: true when it exits with status 0.
bool runQuietly(const std::filesystem::path& program, const std::vector<std::string>& argv,
                const std::vector<std::string>& settings, const std::filesystem::path& folder);

// Runs the program with its name alone as argv, standard input from `input`, standard output to
// `output` (made, or emptied) and errors on /dev/null: true when it exits with status 0.
bool runOnFiles(const std::filesystem::path& program, const std::filesystem::path& input,
                const std::filesystem::path& output);
