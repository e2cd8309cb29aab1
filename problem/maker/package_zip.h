// The Kattis package as the zip that DOMjudge imports.
#pragma once

#include <filesystem>

// Every file below `root`, named from it, with its executable bit: DOMjudge looks for
// problem.yaml at the top of the archive.
void writePackageZip(const std::filesystem::path& root, const std::filesystem::path& zip);
