// Reading a file the judge needs whole (a limits file, a result file, a compiler's messages),
// or only its last bytes (what a solution wrote to standard error last).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// Throws JudgeFault, with the reason, when the file cannot be read.
std::string readWholeFile(const std::filesystem::path& file);
// At most the last `count` bytes.
std::string readFileTail(const std::filesystem::path& file, std::size_t count);
