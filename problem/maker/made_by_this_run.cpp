#include "problem/maker/made_by_this_run.h"

#include <system_error>
#include <vector>

namespace {

std::vector<std::filesystem::path> madeByThisRun;

}  // namespace

void removeOnFailure(const std::filesystem::path& path) {
  madeByThisRun.push_back(path);
}

void keepAfterFailure(const std::filesystem::path& path) {
  std::erase(madeByThisRun, path);
}

void removeWhatThisRunMade() {
  std::error_code ignored;
  for (const std::filesystem::path& path : madeByThisRun)
    std::filesystem::remove_all(path, ignored);
  madeByThisRun.clear();
}
