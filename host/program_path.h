// Where a host program finds what it runs: a program on PATH, and its own place, beside which
// the build's programs (or the installed ones, by their prefixed names) lie.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The first executable of that name in a folder of PATH.
std::optional<std::filesystem::path> programOnPath(const std::string& name);

// This program's own file. Throws HostFault when the system does not say.
std::filesystem::path ownProgram();

// Whether the program runs by its installed name: the installed programs carry the package's
// prefix, and a program found beside one is looked for by its installed name alone.
bool runsInstalled(const std::filesystem::path& self);
