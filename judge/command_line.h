// The judge's command line, options anywhere:
//   SOLUTION [DATA_DIR] [--expect VERDICT] [--no-control-group]
//   SUBMISSIONS_DIR [DATA_DIR] [--all] [-j N] [--html FILE] [--no-control-group]
#pragma once

#include <optional>
#include <string>

#include "judge/outcome.h"

struct JudgeRequest {
  std::string solution;  // or the submissions folder
  std::string dataDir;   // empty: the problem's own tests
  std::optional<Filed> expected;
  bool submissionsFolder = false;
  bool everyTest = false;  // --all
  int jobs = 1;            // -j, capped at the processors
  std::string page;        // --html
  bool controlGroups = true;
};

// Empty for a wrong command line, with `fault` saying what is wrong with it.
std::optional<JudgeRequest> readCommandLine(std::string& fault);
