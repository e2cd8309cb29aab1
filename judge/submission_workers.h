// Every submission judged in a worker process of its own, up to `jobs` side by side: each worker
// is the reaper of what its runs leave and has its own temporary folder, so that side by side
// runs never count or end each other's processes.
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
  std::vector<StagedTest> tests;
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
  // A worker began a test (-1: compiling) of a submission.
  std::function<void(std::size_t submission, int test)> started;
  // A submission's result is in.
  std::function<void(std::size_t submission, const SubmissionResult& result)> finished;
};

// Throws HostFault("interrupted") once every worker is ended, when the judging is interrupted.
void judgeSubmissions(const std::vector<Submission>& submissions, const MatrixRequest& request,
                      const TemporaryFolder& scratch, const MatrixProgress& progress);
