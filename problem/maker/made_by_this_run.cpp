#include "problem/maker/made_by_this_run.h"

#include <system_error>
#include <vector>

#include "host/fault.h"
#include "platform/platform.h"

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

void writeOutputLine(const std::string& line) {
  std::string text = line + "\n";
  if (!platform::writeStandardOutput(text.data(), text.size()))
    throw HostFault("<standard output>: cannot write");
}
