// The tests a solution is judged on: NAME.in and NAME.ans in a data folder's sample/ and
// secret/, the samples first, each group in name order.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct TestCase {
  std::string name;  // "sample/NAME" or "secret/NAME"
  std::filesystem::path input;
  std::filesystem::path answer;
};

// Throws JudgeFault for a folder without tests or a test without its answer.
std::vector<TestCase> findTests(const std::filesystem::path& dataDir);
