// Reading a file whole (a limits file, a result file, a compiler's messages, a test),
// or only its last bytes (what a solution wrote to standard error last).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// Throws HostFault, with the reason, when the file cannot be read.
std::string readWholeFile(const std::filesystem::path& file);
// At most the last `count` bytes.
std::string readFileTail(const std::filesystem::path& file, std::size_t count);
