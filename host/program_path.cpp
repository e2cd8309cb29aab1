/*
 * Searches the folders of PATH in order for an executable file, and asks /proc for the program's
 * own file.
 */
#include "host/program_path.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "host/fault.h"

namespace fs = std::filesystem;

std::optional<fs::path> programOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "/usr/bin:/bin";
  // Running up to and including the size lets a trailing colon count as an empty entry: "/bin:"
  // tries /bin, then the working folder.
  for (std::size_t at = 0; at <= folders.size();) {
    std::size_t end = folders.find(':', at);
    if (end == std::string::npos) end = folders.size();
    // An empty entry is the working folder, as for the shell.
    fs::path candidate = fs::path(end > at ? folders.substr(at, end - at) : ".") / name;
    std::error_code error;
    // With an error code given, a folder that cannot be looked into is passed over, not thrown on.
    if (fs::is_regular_file(candidate, error) && access(candidate.c_str(), X_OK) == 0)
      return fs::absolute(candidate);
    at = end + 1;
  }
  return std::nullopt;
}

fs::path ownProgram() {
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) throw HostFault("cannot find where this program is: " + error.message());
  return self;
}

bool runsInstalled(const fs::path& self) {
  // Searching backwards from position 0 can match only at the start.
  return self.filename().string().rfind("pathcover-", 0) == 0;
}
