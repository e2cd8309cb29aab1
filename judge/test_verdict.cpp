// The run decides the verdict when it ends badly; otherwise the check does.
#include "judge/test_verdict.h"

#include "judge/output_check.h"
#include "judge/solution_run.h"

TestVerdict judgeOnTest(const std::filesystem::path& program, const TestFiles& test,
                        const Locations& locations, const Limits& limits,
                        const TemporaryFolder& scratch) {
  std::filesystem::path output = scratch.file("output");
  SolutionRun run = runSolution(program, test.input, output, limits, scratch);
  TestVerdict verdict{run.outcome, run.cpuSeconds, run.peakMemoryKiB, run.message};
  // Accepted is provisional here: the check's outcome replaces it, and its message the run's,
  // while the CPU time and peak memory stay those of the run.
  if (run.outcome == Outcome::Accepted) {
    CheckedOutput checked = checkOutput(locations, test, output, scratch);
    verdict.outcome = checked.outcome;
    verdict.message = checked.message;
  }
  return verdict;
}

// Every other outcome, Accepted included, gives false, so an outcome added later counts as not
// rejected until it is listed here.
bool outputRejected(Outcome outcome) {
  return outcome == Outcome::WrongAnswer || outcome == Outcome::PresentationError;
}
