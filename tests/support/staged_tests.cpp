/*
 * Loads staged tests into memory, pairing each .in file with the .ans and .desc of the same stem,
 * and looks up single numbers in the limits file.
 */
#include "tests/support/staged_tests.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

std::string fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<StagedTest> stagedTests(const std::string& data) {
  std::vector<StagedTest> tests;
  for (const char* group : {"sample", "secret"}) {
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(data) / group))
      if (entry.path().extension() == ".in") inputs.push_back(entry.path());
    // Directory iteration has no guaranteed order, so the order by name comes from this sort.
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& input : inputs)
      tests.push_back({std::string(group) + "/" + input.stem().string(), fileBytes(input),
                       fileBytes(fs::path(input).replace_extension(".ans")),
                       fileBytes(fs::path(input).replace_extension(".desc"))});
  }
  return tests;
}

int stagedLimit(const std::string& stage, const std::string& key) {
  std::ifstream file(fs::path(stage) / "limits");
  for (std::string line; std::getline(file, line);)
    if (line.rfind(key + " ", 0) == 0) return std::stoi(line.substr(key.size() + 1));
  return -1;
}
