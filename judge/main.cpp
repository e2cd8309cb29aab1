// judge: a problem setter's solution judged on every test of the problem, as a judging system
// would: each run under the problem's limits in a fresh temporary folder, each output through
// the project's own check, one row per test and a summary; it stops at the first test that is
// not accepted. Given a submissions folder, every submission in it, a row each. Call:
// judge SOLUTION [DATA_DIR] [--expect VERDICT] [--no-control-group], or
// judge SUBMISSIONS_DIR [DATA_DIR] [--all] [-j N] [--html FILE] [--no-control-group].
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/help_and_version.h"
#include "framework/started_name.h"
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
#include "judge/matrix_page.h"
#include "judge/matrix_table.h"
#include "judge/solution_program.h"
#include "judge/submission_list.h"
#include "judge/submission_workers.h"
#include "judge/test_verdict.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// Each after "usage: " or "   or: " and the name the program was started by.
const char SolutionUsage[] = " SOLUTION [DATA_DIR] [--expect VERDICT] [--no-control-group]\n";
const char FolderUsage[] =
    " SUBMISSIONS_DIR [DATA_DIR] [--all] [-j N] [--html FILE] [--no-control-group]\n";

// Starts with the arguments and not the name, because endWithUsage writes "usage: NAME" before it.
// Only the second form needs the name put in here.
std::string usage() {
  return SolutionUsage + ("   or: " + startedName()) + FolderUsage;
}

// After the usage.
const char Help[] =
    "Judges a solution of the path cover problem on every test in DATA_DIR: sample/ then\n"
    "secret/, each in name order, NAME.in and NAME.ans; by default the problem's own tests.\n"
    "It stops at the first test that is not accepted.\n"
    "SOLUTION is an executable, or a C++ source (.cpp, .cc, .cxx) compiled with\n"
    "g++ -std=c++20 -O2.\n"
    "Each run has the problem's time and memory limits (a file DATA_DIR/limits, with lines\n"
    "time_limit SECONDS and memory_limit MIB, replaces them), a wall clock of twice the time\n"
    "and a second, 64 MiB of output, and a fresh temporary folder as its working folder.\n"
    "The CPU time and memory of every process a run starts count against the limits together,\n"
    "counted in a control group where one can be made.\n"
    "The check judges each output. One row per test: its name, the verdict (AC, WA, PE, TLE,\n"
    "MLE, OLE, RTE, or JE when the check fails), the CPU time, the peak memory and the\n"
    "message (check-kattis's; with PATHCOVER_LANGUAGE=ru the check's Russian one); then a\n"
    "summary line, which says how the processes were counted.\n"
    "--expect VERDICT  the verdict the submission is filed under: AC, WA, TLE, RTE, or\n"
    "                  accepted, wrong_answer, time_limit_exceeded, run_time_error; WA takes a\n"
    "                  PE, RTE takes an MLE or an OLE.\n"
    "--no-control-group  count without control groups even where they can be made.\n"
    "SUBMISSIONS_DIR holds accepted/, wrong_answer/, time_limit_exceeded/ and run_time_error/:\n"
    "each submission in them is judged, up to its first failure, and passes when that failure is\n"
    "its folder's verdict (for accepted/, none). One row per submission, then how many are as\n"
    "expected.\n"
    "--all      every submission on every test.\n"
    "-j N       N submissions side by side (at most the processors); one at a time by default.\n"
    "--html FILE  the matrix of every submission and test as one page, with draw's picture of\n"
    "           each rejected output.\n"
    "Exit status: 0 every test accepted (with --expect: the verdict is as filed; for a folder:\n"
    "every submission as expected); 1 otherwise, or a fault; 2 a wrong command line.\n"
    "This is no sandbox: the solution runs as you, with all your rights.\n";

// Beyond 0, 1 and 2.
constexpr int CrashExitStatus = 3;

// Writes the summary line and gives the exit status. Without --expect only Accepted gives 0; with
// it, isFiledAs decides, so a rejected solution can end with 0 and an accepted one with 1.
int finish(JudgingTable& table, const JudgeRequest& request, Outcome outcome,
           const std::string& where) {
  bool asWanted =
      request.expected ? isFiledAs(outcome, *request.expected) : outcome == Outcome::Accepted;
  std::string summary = std::string(shortName(outcome)) + " " + where;
  if (request.expected)
    summary += asWanted ? ", as expected"
                        : std::string(", not the expected ") + shortName(*request.expected);
  table.line(summary + "; " + countingName());
  return asWanted ? 0 : 1;
}

// Used both for the tests and for the limits beside them, so that the two come from the same
// folder.
fs::path testsFolder(const JudgeRequest& request, const Locations& locations) {
  return request.dataDir.empty() ? locations.data : fs::path(request.dataDir);
}

// DATA_DIR/limits where the data folder is given and has them, else the problem's.
Limits problemLimits(const JudgeRequest& request, const Locations& locations) {
  // The problem's own limits are taken when no DATA_DIR is given, and also when the given one has
  // no file "limits". A file that exists but is faulty is not passed over: readLimits throws.
  fs::path dataDir = testsFolder(request, locations);
  return readLimits(request.dataDir.empty() || !fs::exists(dataDir / "limits")
                        ? locations.limits
                        : dataDir / "limits");
}

// Prepares the process, finds the tests and limits, gets a runnable program and then judges test
// by test. The exit status comes from finish on both ways out; faults leave as exceptions for
// judgeOrFail.
int judgeSolution(const JudgeRequest& request, JudgingTable& table) {
  // These three calls come before solutionProgram and judgeOnTest, the first steps that may run
  // other programs, so that signals, orphans and counting are settled by then.
  takeOverInterruptions();
  reapOrphans();
  chooseCounting(request.controlGroups);
  Locations locations = findLocations();
  Limits limits = problemLimits(request, locations);
  std::vector<TestFiles> tests = findTests(testsFolder(request, locations));
  std::size_t nameWidth = 0;
  // The width is measured on the shown form of each name, the same text that the rows print, and
  // must be set before the first row.
  for (const TestFiles& test : tests) nameWidth = std::max(nameWidth, columns(shown(test.name)));
  table.setNameWidth(nameWidth);

  // A local object, so it is destroyed on a return and on an exception alike, before judgeOrFail
  // tells the fault.
  TemporaryFolder scratch("judge");
  // Only a source is compiled, so for an executable the first progress line is that of the first
  // test.
  if (isCppSource(request.solution)) table.progress("compiling " + shown(request.solution));
  fs::path program = solutionProgram(request.solution, scratch);
  double slowest = 0;
  long peak = 0;
  for (std::size_t i = 0; i < tests.size(); ++i) {
    const TestFiles& test = tests[i];
    // Tests are counted from 1 for the reader: index 0 of 12 shows as "(test 1 of 12)". The same
    // text ends the summary when the test fails.
    std::string counted =
        " (test " + std::to_string(i + 1) + " of " + std::to_string(tests.size()) + ")";
    table.progress(shown(test.name) + counted);
    TestVerdict verdict = judgeOnTest(program, test, locations, limits, scratch);
    // The row is printed before the verdict is looked at, so the failing test has its row too.
    table.row(shown(test.name), verdict.outcome, verdict.cpuSeconds, verdict.peakMemoryKiB,
              verdict.message);
    // The two maxima are kept apart: the slowest test and the one with the highest peak may
    // differ. They are shown only when every test is accepted.
    slowest = std::max(slowest, verdict.cpuSeconds);
    peak = std::max(peak, verdict.peakMemoryKiB);
    // The first verdict other than Accepted ends the judging, and the tests after it are not run.
    if (verdict.outcome != Outcome::Accepted)
      return finish(table, request, verdict.outcome, "on " + shown(test.name) + counted);
  }
  char figures[64];
  std::snprintf(figures, sizeof figures, ", slowest %.3f s, peak %.1f MiB", slowest,
                static_cast<double>(peak) / 1024);
  return finish(table, request, Outcome::Accepted,
                "on all " + std::to_string(tests.size()) + " tests" + figures);
}

// Judges every submission through judgeSubmissions, gathers the results in `rows`, and counts
// those that ended as filed. A rejected submission is no failure here when its folder expects that
// verdict.
int judgeFolder(const JudgeRequest& request, JudgingTable& table) {
  takeOverInterruptions();
  reapOrphans();
  chooseCounting(request.controlGroups);
  Locations locations = findLocations();
  std::vector<Submission> submissions = findSubmissions(request.solution);
  // The limits and tests are read once and shared by all submissions. The values are given by
  // position, so their order must match the fields of MatrixRequest.
  MatrixRequest matrix{locations,
                       problemLimits(request, locations),
                       findTests(testsFolder(request, locations)),
                       request.everyTest,
                       !request.page.empty(),
                       request.jobs};
  // findLocations does not look for draw, since it is needed only for the page. Checking here
  // stops the run before any submission is judged rather than after.
  if (matrix.pictures && !fs::is_regular_file(locations.draw))
    throw HostFault("no " + shown(locations.draw.filename()) +
                    " beside the judge, for the page's pictures");
  TemporaryFolder scratch("judge");
  MatrixTable rows(table, submissions, matrix.tests);
  // Judging and showing meet only in these two callbacks: the first moves the progress line, the
  // second stores a result and prints the rows that are ready. They hold references to `rows`,
  // which therefore has to be declared before this call and outlive it.
  judgeSubmissions(submissions, matrix, scratch,
                   {[&](std::size_t submission, int test) { rows.started(submission, test); },
                    [&](std::size_t submission, const SubmissionResult& result) {
                      rows.finished(submission, result);
                    }});
  // Results are stored under their submission's index, whatever order they came in, so the two
  // lists can be walked together. Each true from asFiled adds 1.
  std::size_t expected = 0;
  for (std::size_t i = 0; i < submissions.size(); ++i)
    expected += asFiled(submissions[i], rows.results()[i]);
  std::string summary = std::to_string(expected) + " of " + std::to_string(submissions.size()) +
                        " submissions as expected; " + howRun(request.everyTest, request.jobs) +
                        "; " + countingName();
  // The page is written before the summary line. If writing it throws, the run ends with the fault
  // and no summary is printed, though the rows already are.
  if (!request.page.empty())
    writeMatrixPage(request.page, submissions, matrix.tests, rows.results(), summary);
  table.line(summary);
  return expected == submissions.size() ? 0 : 1;
}

// Every fault, of the judge's own or of the file system, ends here with one line.
int judgeOrFail(const JudgeRequest& request) {
  // Declared outside the try block so that the handler can still reach it to take the progress
  // line away.
  JudgingTable table;
  try {
    return request.submissionsFolder ? judgeFolder(request, table) : judgeSolution(request, table);
  } catch (const std::exception& error) {
    // Without this the fault would be told at the end of a half-finished progress line on a
    // terminal.
    table.clearProgress();
    return reportFault(faultLine(error));
  }
}

}  // namespace

// The order matters: startUp is given the arguments first, help and version are answered before
// the command line can be found wrong, and only a command line that was read whole leads to
// judging.
int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  const std::string help = usage() + Help;
  answerHelpAndVersion(help.c_str());
  std::string fault;
  std::optional<JudgeRequest> request = readCommandLine(fault);
  // endWithUsage does not return, so `request` holds a value on the next line.
  if (!request) endWithUsage(fault, usage().c_str());
  platform::endProcess(judgeOrFail(*request));
}
