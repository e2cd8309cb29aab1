// Anything else in the folder is a fault rather than skipped: a submission filed under a
// misspelt folder would otherwise never be judged.
#include "judge/submission_list.h"

#include <algorithm>

#include "host/fault.h"
#include "host/shown.h"

namespace fs = std::filesystem;

namespace {

// The order here is the order of the submissions found. Each name must also be one filedByName
// knows.
constexpr const char* Folders[] = {"accepted", "wrong_answer", "time_limit_exceeded",
                                   "run_time_error"};

bool isFolderName(const std::string& name) {
  return std::find(std::begin(Folders), std::end(Folders), name) != std::end(Folders);
}

}  // namespace

std::vector<Submission> findSubmissions(const fs::path& folder) {
  std::vector<Submission> submissions;
  // The whole folder is looked through before any submission is collected, so a misplaced entry
  // stops the judging whichever folders are in order.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (!entry.is_directory() || !isFolderName(name))
      throw HostFault(shown(entry.path()) + " is not accepted/, wrong_answer/, " +
                      "time_limit_exceeded/ nor run_time_error/");
  }
  for (const char* verdict : Folders) {
    fs::path group = folder / verdict;
    // A folder may be missing; only having no submissions at all is a fault.
    if (!fs::is_directory(group)) continue;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(group)) {
      if (!entry.is_regular_file())
        throw HostFault(shown(entry.path()) + " is no submission: not a file");
      files.push_back(entry.path());
    }
    // A directory is iterated in no particular order, and a submission's index, which names its
    // result files and its row, follows from this one.
    std::sort(files.begin(), files.end());
    // The path is made absolute so that it holds from any working directory.
    for (const fs::path& file : files)
      submissions.push_back({fs::absolute(file),
                             std::string(verdict) + "/" + shown(file.filename()),
                             *filedByName(verdict)});
  }
  if (submissions.empty()) throw HostFault("no submissions in " + shown(folder));
  return submissions;
}
