// A program judged on one test: run under the limits, its output through the check.
#pragma once

#include <string>

#include "host/limits.h"
#include "host/temporary_folder.h"
#include "host/test_folder.h"
#include "judge/locations.h"
#include "judge/outcome.h"

struct TestVerdict {
  Outcome outcome;
  double cpuSeconds;
  long peakMemoryKiB;
  std::string message;
};

// The output stays in scratch's "output" until the next run.
TestVerdict judgeOnTest(const std::filesystem::path& program, const TestFiles& test,
                        const Locations& locations, const Limits& limits,
                        const TemporaryFolder& scratch);

// An output the check rejected, which draw can picture.
bool outputRejected(Outcome outcome);
