// A solution's output judged by the project's own check, with the test's input and answer and
// a result file: the check's verdict, and for an output it rejects the English front end's
// message (line and column), or with PATHCOVER_LANGUAGE=ru the check's own comment, as UTF-8.
#pragma once

#include <filesystem>
#include <string>

#include "host/temporary_folder.h"
#include "host/test_folder.h"
#include "judge/locations.h"
#include "judge/outcome.h"

struct CheckedOutput {
  Outcome outcome;  // AC, WA, PE, or JE when the check failed
  std::string message;
};

CheckedOutput checkOutput(const Locations& locations, const TestFiles& test,
                          const std::filesystem::path& output, const TemporaryFolder& scratch);
