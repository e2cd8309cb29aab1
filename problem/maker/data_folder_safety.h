// The package must not replace the data it is made from: its folder is neither the data folder
// nor inside it nor around it, whatever links or other spellings lead there.
#pragma once

#include <filesystem>

// Throws HostFault when `root` would replace `data` or a folder around it, or lies inside it.
void refuseDataFolder(const std::filesystem::path& root, const std::filesystem::path& data);
