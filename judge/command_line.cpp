// Reads the judge's command line; anything else, any other option included, is a wrong command
// line, and so is an option of one form given to the other (--expect to a folder, --all to one
// solution).
#include "judge/command_line.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string_view>

#include "host/processors.h"
#include "platform/platform.h"

namespace {

// Beyond this a count of jobs is a typing error.
constexpr int MostJobs = 1024;

int jobsCount(std::string_view text) {
  int jobs = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > MostJobs)
    return 0;
  return std::min(jobs, usableProcessors());
}

}  // namespace

std::optional<JudgeRequest> readCommandLine() {
  JudgeRequest request;
  int positional = 0;
  bool expectSeen = false, allSeen = false, jobsSeen = false, pageSeen = false, groupsSeen = false;
  int count = platform::argumentCount();
  for (int i = 1; i <= count; ++i) {
    std::string_view argument = platform::argument(i);
    bool valued = argument == "--expect" || argument == "-j" || argument == "--html";
    if (valued && i == count) return std::nullopt;
    if (argument == "--expect") {
      if (expectSeen) return std::nullopt;
      expectSeen = true;
      request.expected = filedByName(platform::argument(++i));
      if (!request.expected) return std::nullopt;
    } else if (argument == "-j") {
      if (jobsSeen) return std::nullopt;
      jobsSeen = true;
      request.jobs = jobsCount(platform::argument(++i));
      if (request.jobs == 0) return std::nullopt;
    } else if (argument == "--html") {
      if (pageSeen) return std::nullopt;
      pageSeen = true;
      request.page = platform::argument(++i);
      if (request.page.empty()) return std::nullopt;
    } else if (argument == "--all") {
      if (allSeen) return std::nullopt;
      allSeen = request.everyTest = true;
    } else if (argument == "--no-control-group") {
      if (groupsSeen) return std::nullopt;
      groupsSeen = true;
      request.controlGroups = false;
    } else if (argument.empty() || argument[0] == '-' || positional == 2) {
      // No other option; a name that starts with "-" is written ./-name.
      return std::nullopt;
    } else {
      (positional++ == 0 ? request.solution : request.dataDir) = argument;
    }
  }
  if (positional == 0) return std::nullopt;
  request.submissionsFolder = std::filesystem::is_directory(request.solution);
  bool folderOptions = allSeen || jobsSeen || pageSeen;
  if (request.submissionsFolder ? expectSeen : folderOptions) return std::nullopt;
  return request;
}
