// Finds the check, the tests and the limits from the judge's own path, by the build's names or
// the installed ones.
#include "judge/locations.h"

#include <string>

#include "host/fault.h"
#include "host/program_path.h"
#include "host/shown.h"

namespace fs = std::filesystem;

Locations findLocations() {
  fs::path self = ownProgram();
  bool installed = runsInstalled(self);
  fs::path programs = self.parent_path();
  fs::path share = (programs / JUDGE_DATA).lexically_normal();
  Locations locations{programs / (installed ? "pathcover-check" : "check"),
                      programs / (installed ? "pathcover-kattis" : "check-kattis"),
                      programs / (installed ? "pathcover-draw" : "draw"), share / "data",
                      share / "limits"};
  for (const fs::path& program : {locations.check, locations.kattis})
    if (!fs::is_regular_file(program))
      throw HostFault("no " + shown(program.filename()) + " beside the judge in " +
                      shown(programs));
  return locations;
}
