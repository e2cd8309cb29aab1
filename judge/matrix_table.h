// What a submissions folder's judging prints: one row per submission (its verdict, its first
// failure, its slowest test and time, whether it is as filed), in the folder's order however the
// runs went, then how many are as expected and how they were run.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/test_folder.h"
#include "judge/judging_table.h"
#include "judge/submission_list.h"
#include "judge/submission_workers.h"

// The verdict a submission gets: that of its first failure, AC when it fails nowhere, JE when
// it could not be judged.
Outcome submissionVerdict(const SubmissionResult& result);
bool asFiled(const Submission& submission, const SubmissionResult& result);

class MatrixTable {
 public:
  MatrixTable(JudgingTable& table, const std::vector<Submission>& submissions,
              const std::vector<TestFiles>& tests);

  void started(std::size_t submission, int test);
  // Prints every row now due: a result in, and every earlier one printed.
  void finished(std::size_t submission, const SubmissionResult& result);
  const std::vector<SubmissionResult>& results() const { return results_; }

 private:
  void printRow(std::size_t submission);

  JudgingTable& table_;
  const std::vector<Submission>& submissions_;
  const std::vector<TestFiles>& tests_;
  std::vector<SubmissionResult> results_;
  std::vector<bool> in_;
  std::size_t printed_ = 0;
  std::size_t nameWidth_ = 0;
  std::size_t testWidth_ = 0;
};

// "9 of 12 submissions as expected; ..." with how they were run.
std::string howRun(bool everyTest, int jobs);
