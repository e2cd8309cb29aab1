// Every submission judged in worker processes, up to `jobs` side by side: one compiles it, then
// one runs each test. Each worker is the reaper of what its run leaves and has its own temporary
// folder, so that side by side runs never count or end each other's processes. One at a time,
// the tests run in order up to the first failure; side by side, a submission's later tests may
// start before an earlier one fails, and what they find is left out, so that the rows are the
// same either way.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "host/limits.h"
#include "host/temporary_folder.h"
#include "host/test_folder.h"
#include "judge/locations.h"
#include "judge/submission_list.h"
#include "judge/test_verdict.h"

struct MatrixRequest {
  Locations locations;
  Limits limits;
  std::vector<TestFiles> tests;
  bool everyTest;  // else up to and including the first failure
  bool pictures;   // draw's picture of each rejected output
  int jobs;
};

struct SubmissionResult {
  std::vector<TestVerdict> verdicts;  // in test order
  std::vector<std::string> pictures;  // beside each verdict: an SVG picture, or empty
  std::string fault;                  // why it could not be judged (it does not compile, ...)
};

struct MatrixProgress {
  // A worker begins a test (-1: compiling) of a submission.
  std::function<void(std::size_t submission, int test)> started;
  // A submission's result is in.
  std::function<void(std::size_t submission, const SubmissionResult& result)> finished;
};

// Throws HostFault("interrupted") once every worker is ended, when the judging is interrupted.
void judgeSubmissions(const std::vector<Submission>& submissions, const MatrixRequest& request,
                      const TemporaryFolder& scratch, const MatrixProgress& progress);
