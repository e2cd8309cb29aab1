// Reads the judge's command line; anything else, any other option included, is a wrong command
// line, and so is an option of one form given to the other (--expect to a folder, --all to one
// solution).
#include "judge/command_line.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "host/processors.h"
#include "host/shown.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// Beyond this a count of jobs is a typing error.
constexpr int MostJobs = 1024;

// A folder of tests, as a DATA_DIR is: sample/ or secret/ in it.
bool isDataFolder(const fs::path& folder) {
  // With an error code passed in, a folder that is missing or cannot be looked at counts as false
  // instead of throwing.
  std::error_code error;
  return fs::is_directory(folder / "sample", error) || fs::is_directory(folder / "secret", error);
}

// Gives 0 for a wrong count, which is free to mean that because 1 is the least allowed. The number
// must fill the whole text: "4x" leaves the x unread and gives 0, as do "" and "2000". With 8
// usable processors, "64" is within the range and gives 8.
int jobsCount(std::string_view text) {
  int jobs = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > MostJobs)
    return 0;
  return std::min(jobs, usableProcessors());
}

}  // namespace

// Works in two passes. The loop takes the words in order and checks each by itself; only after it
// is the form known, since options may stand before the solution, so the checks against the file
// system and between options and form come last. The first fault found ends the reading.
std::optional<JudgeRequest> readCommandLine(std::string& fault) {
  JudgeRequest request;
  int positional = 0;
  bool expectSeen = false, allSeen = false, jobsSeen = false, pageSeen = false, groupsSeen = false;
  // The nullopt it returns becomes the empty result, so each fault is set and returned in one
  // statement.
  auto wrong = [&](const std::string& why) {
    fault = why;
    return std::nullopt;
  };
  // Sets `fault` itself on a second use, which is why its callers return nullopt without going
  // through `wrong`.
  auto once = [&](bool& seen, std::string_view option) {
    bool twice = seen;
    seen = true;
    if (twice) fault = std::string(option) + " is given twice";
    return !twice;
  };
  int count = platform::argumentCount();
  // Arguments count from 1, so `count` itself is the index of the last one.
  for (int i = 1; i <= count; ++i) {
    std::string_view argument = platform::argument(i);
    bool valued = argument == "--expect" || argument == "-j" || argument == "--html";
    // Checked before any branch steps `i` on to the value, so that the step cannot pass the last
    // argument. The value is taken whatever it looks like: "--html --all" names a page "--all".
    if (valued && i == count) return wrong(std::string(argument) + " needs a value");
    if (argument == "--expect") {
      if (!once(expectSeen, argument)) return std::nullopt;
      std::string name = platform::argument(++i);
      request.expected = filedByName(name);
      if (!request.expected)
        return wrong("unknown verdict " + shown(name) + "; the verdicts: " + filedNames());
    } else if (argument == "-j") {
      if (!once(jobsSeen, argument)) return std::nullopt;
      std::string jobs = platform::argument(++i);
      request.jobs = jobsCount(jobs);
      if (request.jobs == 0)
        return wrong("-j takes a count of runs from 1 to " + std::to_string(MostJobs) + ", not " +
                     shown(jobs));
    } else if (argument == "--html") {
      if (!once(pageSeen, argument)) return std::nullopt;
      request.page = platform::argument(++i);
      if (request.page.empty()) return wrong("--html needs a file name");
    } else if (argument == "--all") {
      if (!once(allSeen, argument)) return std::nullopt;
      request.everyTest = true;
    } else if (argument == "--no-control-group") {
      if (!once(groupsSeen, argument)) return std::nullopt;
      request.controlGroups = false;
    } else if (argument == "--help" || argument == "-h" || argument == "--version") {
      // main calls answerHelpAndVersion before this function, so these words are met here only
      // when that call did not end the run.
      return wrong(std::string(argument) + " comes alone, with no other argument");
    } else if (argument.empty()) {
      // Must stay ahead of the next test, which reads argument[0]; an empty view has no first
      // character.
      return wrong("an empty name");
    } else if (argument[0] == '-') {
      // A name that starts with "-" is written ./-name.
      return wrong("unknown option " + shown(std::string(argument)) +
                   "; the options: --expect, --all, -j, --html, --no-control-group, --help, "
                   "--version");
    } else if (positional == 2) {
      return wrong("one more name than SOLUTION and DATA_DIR: " + shown(std::string(argument)));
    } else {
      (positional++ == 0 ? request.solution : request.dataDir) = argument;
    }
  }
  if (positional == 0) return wrong("no SOLUTION or submissions folder named");
  std::error_code error;
  // With the error code a missing path gives a "not found" status rather than an exception. Links
  // are followed, so a link to a folder counts as a folder.
  fs::file_status solution = fs::status(request.solution, error);
  if (!fs::exists(solution))
    return wrong("no solution or submissions folder " + shown(request.solution));
  request.submissionsFolder = fs::is_directory(solution);
  if (!request.dataDir.empty() && !fs::is_directory(request.dataDir, error)) {
    // Spots the two names given in the wrong order, as in "tests sol.cpp": the first is a folder
    // with sample/ or secret/ in it, and the second is no folder.
    bool swapped = request.submissionsFolder && isDataFolder(request.solution);
    return wrong("DATA_DIR " + shown(request.dataDir) + " is no folder" +
                 (swapped ? "; " + shown(request.solution) +
                                " holds tests: the solution comes first, then DATA_DIR"
                          : ""));
  }
  if (request.submissionsFolder && expectSeen)
    return wrong("--expect is for one solution, and " + shown(request.solution) +
                 " is a submissions folder, judged by the folders it files them in");
  // Names just one option even when several are given: --all before -j, and -j before --html.
  if (!request.submissionsFolder && (allSeen || jobsSeen || pageSeen))
    return wrong(std::string(allSeen    ? "--all"
                             : jobsSeen ? "-j"
                                        : "--html") +
                 " is for a submissions folder, and " + shown(request.solution) + " is a file");
  return request;
}
