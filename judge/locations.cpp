// Finds the check, the tests and the limits from the judge's own path, by the build's names or
// the installed ones.
#include "judge/locations.h"

#include <string>
#include <system_error>

#include "judge/judge_fault.h"

namespace fs = std::filesystem;

Locations findLocations() {
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) throw JudgeFault("cannot find where the judge is: " + error.message());
  // The installed programs carry the package's prefix: a check found there is the package's.
  bool installed = self.filename().string().rfind("pathcover-", 0) == 0;
  fs::path programs = self.parent_path();
  fs::path share = (programs / JUDGE_DATA).lexically_normal();
  Locations locations{programs / (installed ? "pathcover-check" : "check"), share / "data",
                      share / "limits"};
  if (!fs::is_regular_file(locations.check))
    throw JudgeFault("no " + shown(locations.check.filename()) + " beside the judge in " +
                     shown(programs));
  return locations;
}
