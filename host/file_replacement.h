// A file written whole in a temporary sibling, then renamed over the old one in one step, so
// that a failure (a full disk, a file-size limit, an interruption) leaves the old file as it was.
#pragma once

#include <filesystem>
#include <string>

// Throws HostFault, naming the file, when it cannot be written; the sibling is gone then.
void replaceFile(const std::filesystem::path& file, const std::string& bytes);
