// judge: a problem setter's solution judged on every test of the problem, as a judging system
// would: each run under the problem's limits in a fresh temporary folder, each output through
// the project's own check, one row per test and a summary; it stops at the first test that is
// not accepted. Call: judge SOLUTION [DATA_DIR] [--expect VERDICT].
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/help_and_version.h"
#include "host/child_process.h"
#include "host/control_group.h"
#include "host/fault.h"
#include "host/limits.h"
#include "host/shown.h"
#include "host/temporary_folder.h"
#include "host/test_folder.h"
#include "host/usage.h"
#include "judge/command_line.h"
#include "judge/judging_table.h"
#include "judge/locations.h"
#include "judge/output_check.h"
#include "judge/solution_program.h"
#include "judge/solution_run.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

const char Usage[] = " SOLUTION [DATA_DIR] [--expect VERDICT]\n";

// After "usage: " and the name the program was started by.
const char Help[] =
    " SOLUTION [DATA_DIR] [--expect VERDICT]\n"
    "Judges a solution of the path cover problem on every test in DATA_DIR: sample/ then\n"
    "secret/, each in name order, NAME.in and NAME.ans; by default the problem's own tests.\n"
    "It stops at the first test that is not accepted.\n"
    "SOLUTION is an executable, or a C++ source (.cpp, .cc, .cxx) compiled with\n"
    "g++ -std=c++20 -O2.\n"
    "Each run has the problem's time and memory limits (a file DATA_DIR/limits, with lines\n"
    "time_limit SECONDS and memory_limit MIB, replaces them), a wall clock of twice the time\n"
    "and a second, 64 MiB of output, and a fresh temporary folder as its working folder.\n"
    "The check judges each output. One row per test: its name, the verdict (AC, WA, PE, TLE,\n"
    "MLE, OLE, RTE, or JE when the check fails), the CPU time, the peak memory and the\n"
    "message; then a summary line.\n"
    "--expect VERDICT  the verdict the submission is filed under: AC, WA, TLE, RTE, or\n"
    "                  accepted, wrong_answer, time_limit_exceeded, run_time_error; WA takes a\n"
    "                  PE, RTE takes an MLE or an OLE.\n"
    "Exit status: 0 every test accepted (with --expect: the verdict is as filed); 1 otherwise,\n"
    "or a fault; 2 a wrong command line.\n"
    "This is no sandbox: the solution runs as you, with all your rights.\n";

// Beyond 0, 1 and 2.
constexpr int CrashExitStatus = 3;

int finish(JudgingTable& table, const JudgeRequest& request, Outcome outcome,
           const std::string& where) {
  bool asWanted =
      request.expected ? isFiledAs(outcome, *request.expected) : outcome == Outcome::Accepted;
  std::string summary = std::string(shortName(outcome)) + " " + where;
  if (request.expected)
    summary += asWanted ? ", as expected"
                        : std::string(", not the expected ") + shortName(*request.expected);
  table.summary(summary + "; " + countingName());
  return asWanted ? 0 : 1;
}

int judgeSolution(const JudgeRequest& request, JudgingTable& table) {
  takeOverInterruptions();
  reapOrphans();
  chooseCounting(request.controlGroups);
  Locations locations = findLocations();
  fs::path dataDir = request.dataDir.empty() ? locations.data : fs::path(request.dataDir);
  fs::path limitsFile = request.dataDir.empty() || !fs::exists(dataDir / "limits")
                            ? locations.limits
                            : dataDir / "limits";
  Limits limits = readLimits(limitsFile);
  std::vector<StagedTest> tests = findTests(dataDir);
  std::size_t nameWidth = 0;
  for (const StagedTest& test : tests) nameWidth = std::max(nameWidth, columns(shown(test.name)));
  table.setNameWidth(nameWidth);

  TemporaryFolder scratch("judge");
  if (isCppSource(request.solution)) table.progress("compiling " + shown(request.solution));
  fs::path program = solutionProgram(request.solution, scratch);
  fs::path output = scratch.file("output");
  double slowest = 0;
  long peak = 0;
  for (std::size_t i = 0; i < tests.size(); ++i) {
    const StagedTest& test = tests[i];
    std::string counted =
        " (test " + std::to_string(i + 1) + " of " + std::to_string(tests.size()) + ")";
    table.progress(shown(test.name) + counted);
    SolutionRun run = runSolution(program, test.input, output, limits, scratch);
    Outcome outcome = run.outcome;
    std::string message = run.message;
    if (outcome == Outcome::Accepted) {
      CheckedOutput checked = checkOutput(locations, test, output, scratch);
      outcome = checked.outcome;
      message = checked.message;
    }
    table.row(shown(test.name), outcome, run.cpuSeconds, run.peakMemoryKiB, message);
    slowest = std::max(slowest, run.cpuSeconds);
    peak = std::max(peak, run.peakMemoryKiB);
    if (outcome != Outcome::Accepted)
      return finish(table, request, outcome, "on " + shown(test.name) + counted);
  }
  char figures[64];
  std::snprintf(figures, sizeof figures, ", slowest %.3f s, peak %.1f MiB", slowest,
                static_cast<double>(peak) / 1024);
  return finish(table, request, Outcome::Accepted,
                "on all " + std::to_string(tests.size()) + " tests" + figures);
}

// Every fault, of the judge's own or of the file system, ends here with one line.
int judgeOrFail(const JudgeRequest& request) {
  JudgingTable table;
  try {
    return judgeSolution(request, table);
  } catch (const std::exception& error) {
    table.clearProgress();
    return reportFault(faultLine(error));
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  answerHelpAndVersion(Help);
  std::optional<JudgeRequest> request = readCommandLine();
  if (!request) {
    showUsage(Usage);
    platform::endProcess(UsageExitStatus);
  }
  platform::endProcess(judgeOrFail(*request));
}
