// The rows are held back until every row above them is in, so that -j changes their timing but
// never their order.
#include "judge/matrix_table.h"

#include <algorithm>
#include <cstdio>

#include "host/shown.h"

namespace {

// Pads on the right by characters, and returns a text that is already wide enough unchanged.
std::string padded(const std::string& text, std::size_t width) {
  std::size_t used = columns(text);
  return used < width ? text + std::string(width - used, ' ') : text;
}

}  // namespace

// A fault outweighs any verdicts gathered before it. Otherwise the first rejection in test order
// decides: Accepted, TimeLimit, WrongAnswer gives TimeLimit.
Outcome submissionVerdict(const SubmissionResult& result) {
  if (!result.fault.empty()) return Outcome::JudgeError;
  for (const TestVerdict& verdict : result.verdicts)
    if (verdict.outcome != Outcome::Accepted) return verdict.outcome;
  return Outcome::Accepted;
}

bool asFiled(const Submission& submission, const SubmissionResult& result) {
  return isFiledAs(submissionVerdict(result), submission.filed);
}

// One result and one flag per submission are made at once, so that `finished` can store any index
// in any order. The column widths are also fixed here, as printed rows cannot be widened later.
MatrixTable::MatrixTable(JudgingTable& table, const std::vector<Submission>& submissions,
                         const std::vector<TestFiles>& tests)
    : table_(table),
      submissions_(submissions),
      tests_(tests),
      results_(submissions.size()),
      in_(submissions.size(), false) {
  for (const Submission& submission : submissions)
    nameWidth_ = std::max(nameWidth_, columns(submission.name));
  for (const TestFiles& test : tests) testWidth_ = std::max(testWidth_, columns(shown(test.name)));
}

// A negative `test` means compiling; others count from 0 and are shown from 1. The "done" figure
// is the number of rows printed, so a finished submission waiting for an earlier one is not in it
// yet.
void MatrixTable::started(std::size_t submission, int test) {
  std::string doing = test < 0 ? "compiling"
                               : "on " + shown(tests_[static_cast<std::size_t>(test)].name) +
                                     " (test " + std::to_string(test + 1) + " of " +
                                     std::to_string(tests_.size()) + ")";
  table_.progress(std::to_string(printed_) + " of " + std::to_string(submissions_.size()) +
                  " done; " + submissions_[submission].name + " " + doing);
}

// Stores the result, then prints as many rows as now follow without a gap. If 2, 0 and 1 finish in
// that order, 2 is held back, 0 prints its own row, and 1 prints rows 1 and 2.
void MatrixTable::finished(std::size_t submission, const SubmissionResult& result) {
  results_[submission] = result;
  in_[submission] = true;
  while (printed_ < submissions_.size() && in_[printed_]) printRow(printed_++);
}

void MatrixTable::printRow(std::size_t index) {
  const Submission& submission = submissions_[index];
  const SubmissionResult& result = results_[index];
  Outcome verdict = submissionVerdict(result);
  std::string line = padded(submission.name, nameWidth_) + "  " + padded(shortName(verdict), 3);
  std::string ending = asFiled(submission, result)
                           ? "as expected"
                           : std::string("not the expected ") + shortName(submission.filed);
  // With a fault the row gives its text in place of the first failure and the slowest test.
  if (!result.fault.empty()) {
    table_.line(line + "  " + ending + ": " + result.fault);
    return;
  }
  std::string failure = "-";
  std::size_t slowest = 0;
  for (std::size_t i = 0; i < result.verdicts.size(); ++i) {
    if (result.verdicts[i].outcome != Outcome::Accepted && failure == "-")
      failure = shown(tests_[i].name);
    // The strict comparison keeps the earlier of two equally slow tests.
    if (result.verdicts[i].cpuSeconds > result.verdicts[slowest].cpuSeconds) slowest = i;
  }
  // Without verdicts there is no slowest test to read, so the time stays empty and the name is
  // "-".
  char time[32] = "";
  if (!result.verdicts.empty())
    std::snprintf(time, sizeof time, "%6.3f s", result.verdicts[slowest].cpuSeconds);
  std::string slowestName = result.verdicts.empty() ? "-" : shown(tests_[slowest].name);
  table_.line(line + "  first failure " + padded(failure, testWidth_) + "  slowest " +
              padded(slowestName, testWidth_) + " " + time + "  " + ending);
}

// Words for the summary: false and 4 give "up to the first failure, 4 side by side".
std::string howRun(bool everyTest, int jobs) {
  std::string how = everyTest ? "every test" : "up to the first failure";
  how += jobs == 1 ? ", one at a time" : ", " + std::to_string(jobs) + " side by side";
  return how;
}
