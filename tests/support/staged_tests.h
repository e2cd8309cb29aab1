// The tests the build staged in DATA/sample and DATA/secret, samples first and each group by
// name, as every package numbers them: the packages' tests and the replay of the wrong
// submissions read them from here.
#pragma once

#include <string>
#include <vector>

struct StagedTest {
  std::string name;  // sample/ or secret/, then the file name without .in
  std::string input;
  std::string answer;
  std::string description;  // NAME.desc, with its line end
};

std::vector<StagedTest> stagedTests(const std::string& data);

// A whole file's bytes; empty when it cannot be read.
std::string fileBytes(const std::string& path);

// The value of `time_limit` or `memory_limit` in the staged limits file, read here on its own
// terms ("KEY NUMBER" lines); -1 when it is missing.
int stagedLimit(const std::string& stage, const std::string& key);
