/*
 * Keeps two process-wide lists of paths to undo after a failure, one removed with its contents and
 * one only if empty. Paths are registered as they are made and taken off once finished; the
 * removal empties both lists.
 */
#include "problem/maker/made_by_this_run.h"

#include <system_error>
#include <vector>

namespace {

std::vector<std::filesystem::path> madeByThisRun;
std::vector<std::filesystem::path> holdersMadeByThisRun;

}  // namespace

void removeOnFailure(const std::filesystem::path& path) {
  madeByThisRun.push_back(path);
}

void removeOnFailureWhenEmpty(const std::filesystem::path& folder) {
  holdersMadeByThisRun.push_back(folder);
}

void keepAfterFailure(const std::filesystem::path& path) {
  std::erase(madeByThisRun, path);
}

void removeWhatThisRunMade() {
  std::error_code ignored;
  // These go before the holding folders, which can be removed only once their contents are gone.
  for (const std::filesystem::path& path : madeByThisRun)
    std::filesystem::remove_all(path, ignored);
  madeByThisRun.clear();
  // Not removed when something else has come to be in it.
  for (const std::filesystem::path& folder : holdersMadeByThisRun)
    std::filesystem::remove(folder, ignored);
  holdersMadeByThisRun.clear();
}
