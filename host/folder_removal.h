// Removes a folder a run may have filled in any way: at any depth with two descriptors at most,
// never through a symbolic link, and through folders the run made unreadable.
#pragma once

#include <filesystem>

// Throws HostFault when something in it cannot be removed. A folder that is not there is no
// fault.
void removeFolder(const std::filesystem::path& folder);
