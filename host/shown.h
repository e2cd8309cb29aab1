// A name as the host programs' lines show it: its glyphs, so that no byte of it acts on a
// terminal.
#pragma once

#include <filesystem>
#include <string>

std::string shown(const std::filesystem::path& name);
