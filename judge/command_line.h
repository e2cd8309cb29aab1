// The judge's command line: SOLUTION [DATA_DIR] [--expect VERDICT], the option anywhere.
#pragma once

#include <optional>
#include <string>

#include "judge/outcome.h"

struct JudgeRequest {
  std::string solution;
  std::string dataDir;  // empty: the problem's own tests
  std::optional<Filed> expected;
};

// Empty for a wrong command line.
std::optional<JudgeRequest> readCommandLine();
