// Runs the solution once under the limits and tells from its end and its resource usage whether it
// ran out of time, memory or output room, or crashed.
#include "judge/solution_run.h"

#include <signal.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstring>

#include "host/child_process.h"
#include "host/folder_removal.h"
#include "host/whole_file.h"

namespace fs = std::filesystem;

namespace {

// libstdc++'s last words when an allocation fails and nothing catches it.
bool diedOfBadAlloc(const fs::path& errors) {
  // Only the last 4096 bytes are read, so a long error output is not loaded whole.
  return readFileTail(errors, 4096).find("std::bad_alloc") != std::string::npos;
}

// WTERMSIG means something only for a child that a signal killed, so a normal exit is answered
// first.
std::string howItEnded(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  int signal = WTERMSIG(status);
  return "killed by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
}

}  // namespace

// A limit of 2 s gives 5000000.
long wallLimitMicroseconds(const Limits& limits) {
  return (2L * limits.timeSeconds + 1) * 1000000L;
}

SolutionRun runSolution(const fs::path& program, const fs::path& input, const fs::path& output,
                        const Limits& limits, const TemporaryFolder& scratch) {
  fs::path errors = scratch.file("errors");
  ChildCommand command;
  command.program = program.string();
  command.arguments = {program.filename().string()};
  command.standardInput = input.string();
  command.standardOutput = output.string();
  command.standardError = errors.string();
  command.workingDirectory = scratch.freshFolder("work").string();
  long memoryBytes = static_cast<long>(limits.memoryMiB) << 20;
  command.limits = ChildLimits{limits.timeSeconds * 1000000L, memoryBytes, OutputLimitBytes,
                               wallLimitMicroseconds(limits)};
  ChildEnd end = runChild(command);

  // What it left there is removed before anything else is judged or run.
  removeFolder(command.workingDirectory);

  SolutionRun run{Outcome::Accepted, static_cast<double>(end.cpuMicroseconds) / 1e6,
                  end.peakMemoryKiB, ""};
  int status = end.status;
  bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  bool signalled = WIFSIGNALED(status);
  // Memory first: a run whose process the kernel ended at the limit may then wait out the clock.
  if (end.memoryLimitPassed) {
    run.outcome = Outcome::MemoryLimit;
    run.message = "memory of all its processes over " + std::to_string(limits.memoryMiB) + " MiB";
  } else if (end.wallClockExpired) {
    run.outcome = Outcome::TimeLimit;
    run.message =
        "wall clock over " + std::to_string(wallLimitMicroseconds(limits) / 1000000) + " s";
  } else if ((signalled && WTERMSIG(status) == SIGPROF) || end.cpuLimitPassed ||
             run.cpuSeconds > limits.timeSeconds) {
    run.outcome = Outcome::TimeLimit;
    run.message = "CPU time over " + std::to_string(limits.timeSeconds) + " s";
  } else if ((signalled && WTERMSIG(status) == SIGXFSZ) ||
             fs::file_size(output) > static_cast<std::uintmax_t>(OutputLimitBytes) ||
             fs::file_size(errors) > static_cast<std::uintmax_t>(OutputLimitBytes)) {
    run.outcome = Outcome::OutputLimit;
    run.message = "output over " + std::to_string(OutputLimitBytes >> 20) + " MiB";
  } else if (!clean && diedOfBadAlloc(errors)) {
    run.outcome = Outcome::MemoryLimit;
    run.message = "an allocation failed (std::bad_alloc), " + howItEnded(status);
  } else if (!clean && run.peakMemoryKiB * 100 >=
                           static_cast<long>(limits.memoryMiB) * 1024 * MemoryLimitReachedPercent) {
    run.outcome = Outcome::MemoryLimit;
    run.message = "memory at the limit, " + howItEnded(status);
  } else if (!clean) {
    run.outcome = Outcome::RunTimeError;
    run.message = howItEnded(status);
  }
  return run;
}
