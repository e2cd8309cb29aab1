// The tests in a data folder: NAME.in and NAME.ans (and NAME.desc, which the packages take) in
// its sample/ and secret/, the samples first, each group in name order.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct TestFiles {
  std::string group;  // "sample" or "secret"
  std::string stem;   // NAME
  std::string name;   // "sample/NAME" or "secret/NAME"
  std::filesystem::path input;
  std::filesystem::path answer;
  std::filesystem::path description;  // may be missing
};

// Throws HostFault for a folder without tests or a test without its answer.
std::vector<TestFiles> findTests(const std::filesystem::path& dataDir);
