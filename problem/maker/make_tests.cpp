// make-tests: the problem's test data, the same bytes on every machine. Call:
// make-tests EXAMPLES_DIR FOUND_TESTS VALIDATE SOLVE OUTPUT_DIR. Writes OUTPUT_DIR/sample/ (the
// bundled examples' distinct inputs) and OUTPUT_DIR/secret/ (the tests the search recorded in
// FOUND_TESTS first, so that a wrong submission meets them early, then the designed ones): each
// NAME.in, run through VALIDATE as it is written, its answer NAME.ans made by SOLVE, and its
// description NAME.desc. Any fault ends the run with status 1.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/help_and_version.h"
#include "host/child_process.h"
#include "host/fault.h"
#include "host/shown.h"
#include "host/usage.h"
#include "host/whole_file.h"
#include "platform/platform.h"
#include "problem/maker/designed_tests.h"
#include "problem/maker/found_tests.h"
#include "problem/maker/made_by_this_run.h"
#include "problem/maker/new_files.h"
#include "problem/maker/problem_test.h"

namespace fs = std::filesystem;

namespace {

// The distinct inputs among the examples, in the order of their folders' names.
std::vector<ProblemTest> samples(const fs::path& examples) {
  std::vector<fs::path> folders;
  std::error_code error;
  for (fs::directory_iterator entry(examples, error), end; !error && entry != end;
       entry.increment(error))
    if (entry->is_directory()) folders.push_back(entry->path());
  if (error) throw HostFault("cannot read " + shown(examples) + ": " + error.message());
  std::sort(folders.begin(), folders.end());
  std::vector<ProblemTest> tests;
  for (const fs::path& folder : folders) {
    std::string input = readWholeFile(folder / "input");
    bool seen = std::any_of(tests.begin(), tests.end(),
                            [&](const ProblemTest& test) { return test.text == input; });
    if (!seen)
      tests.push_back(
          {"", input,
           "An example of the statement, from examples/" + folder.filename().string() + "/"});
  }
  return tests;
}

void writeTest(const fs::path& folder, int number, const ProblemTest& test,
               const std::string& validate, const std::string& solve) {
  std::string base(number < 10 ? 1 : 0, '0');
  base += std::to_string(number);
  if (!test.name.empty()) base += "-" + test.name;
  fs::path input = folder / (base + ".in");
  fs::path answer = folder / (base + ".ans");
  fs::path description = folder / (base + ".desc");
  writeNewFile(input, test.text);
  writeNewFile(description, test.description + "\n");
  // The tools' own messages reach the setter, as a fault of theirs explains the test's.
  ChildCommand validation;
  validation.program = fs::absolute(validate).string();
  validation.arguments = {validate, fs::absolute(input).string()};
  validation.standardOutput = validation.standardError = "";
  if (!exitsCleanly(validation)) throw HostFault(shown(input) + " is not a valid test");
  ChildCommand solution;
  solution.program = fs::absolute(solve).string();
  solution.arguments = {solve, fs::absolute(input).string()};
  solution.standardOutput = answer.string();
  solution.standardError = "";
  if (!exitsCleanly(solution)) throw HostFault("no answer for " + shown(input));
}

}  // namespace

// Written last, so that a folder holding it is whole and make-tests' own to replace.
const char Stamp[] = ".made-by-make-tests";
const char StampText[] = "make-tests wrote this folder and replaces it whole on its next run.\n";

// The output folder is replaced whole: only a missing or empty folder, or make-tests' own.
void refuseForeignFolder(const fs::path& output) {
  fs::file_status status = fs::symlink_status(output);
  if (!fs::exists(status)) return;
  if (fs::is_directory(status) && (fs::is_empty(output) || fs::exists(output / Stamp))) return;
  throw HostFault(shown(output) + " holds what make-tests did not write, so it is left as it is");
}

// Beyond 0, 1 and 2.
constexpr int CrashExitStatus = 3;

const char Usage[] =
    " EXAMPLES_DIR FOUND_TESTS VALIDATE SOLVE OUTPUT_DIR\n"
    "Writes the path cover problem's tests into OUTPUT_DIR/sample/ and OUTPUT_DIR/secret/, the\n"
    "examples' inputs, the tests recorded in FOUND_TESTS and the designed ones, each checked by\n"
    "VALIDATE as it is written, with its answer made by SOLVE and its description.\n";

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  answerHelpAndVersion(Usage);
  if (argc != 6) endWithUsage("expected five names, got " + std::to_string(argc - 1), Usage);
  try {
    takeOverInterruptions();
    // A trailing slash names the same folder.
    fs::path output = fs::path(argv[5]).lexically_normal();
    if (!output.has_filename()) output = output.parent_path();
    std::vector<ProblemTest> sample = samples(argv[1]);
    std::optional<FoundRecord> record = parseRecord(readWholeFile(argv[2]));
    if (!record)
      throw HostFault(shown(argv[2]) + " has a line that is not FAMILY N PERCENT SEED KIND...");
    std::vector<ProblemTest> secret = foundTests(*record);
    std::vector<ProblemTest> designed = designedTests();
    secret.insert(secret.end(), designed.begin(), designed.end());
    std::set<std::string> inputs;
    for (const std::vector<ProblemTest>* group : {&sample, &secret})
      for (const ProblemTest& test : *group)
        if (!inputs.insert(test.text).second)
          throw HostFault("the input of test " + test.name + " is a repeat");

    refuseForeignFolder(output);
    if (output.has_parent_path()) fs::create_directories(output.parent_path());
    fs::path partial = partialFolderFor(output);
    int number = 0;
    for (const ProblemTest& test : sample)
      writeTest(partial / "sample", ++number, test, argv[3], argv[4]);
    number = 0;
    for (const ProblemTest& test : secret)
      writeTest(partial / "secret", ++number, test, argv[3], argv[4]);
    writeNewFile(partial / Stamp, StampText);
    if (wasInterrupted()) throw HostFault("interrupted");
    putInPlace(partial, output);
  } catch (const std::exception& error) {
    removeWhatThisRunMade();
    platform::endProcess(reportFault(faultLine(error)));
  }
  platform::endProcess(0);
}
