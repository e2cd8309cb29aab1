// One run of the solution on one test's input, under the limits, in a fresh working folder,
// and the verdict its end gives before its output is checked.
#pragma once

#include <filesystem>
#include <string>

#include "host/limits.h"
#include "host/temporary_folder.h"
#include "judge/outcome.h"

// What a run may write to its standard output and standard error, each.
inline constexpr long OutputLimitBytes = 64L << 20;

// A run that fails with its peak resident memory at this share of the limit or more ran out of
// memory.
inline constexpr int MemoryLimitReachedPercent = 90;

struct SolutionRun {
  // Accepted: the run ended cleanly and its output, in `output`, is for the check to judge.
  Outcome outcome;
  double cpuSeconds;
  long peakMemoryKiB;
  std::string message;  // how it ended, when that decided the verdict
};

// The wall-clock limit: twice the time limit and a second, for a solution that sleeps or waits.
long wallLimitMicroseconds(const Limits& limits);

SolutionRun runSolution(const std::filesystem::path& program, const std::filesystem::path& input,
                        const std::filesystem::path& output, const Limits& limits,
                        const TemporaryFolder& scratch);
