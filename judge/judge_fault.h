// How the judge stops on a fault of its own (a file it cannot read, a compiler that is missing,
// an interruption): a JudgeFault carries one line saying what went wrong, and main shows it as
// "judge: ..." with exit status 1 once the temporary folder is gone.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

struct JudgeFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A name as the judge's lines show it: its glyphs, so that no byte of it acts on a terminal.
std::string shown(const std::filesystem::path& name);
