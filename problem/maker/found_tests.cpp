#include "problem/maker/found_tests.h"

#include <cstdint>
#include <sstream>

#include "solver/edge_list.h"
#include "solver/searched_families.h"

std::optional<std::vector<ProblemTest>> foundTests(const std::string& record) {
  std::vector<ProblemTest> tests;
  std::istringstream lines(record);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string name;
    int n = 0, percent = 0;
    std::uint64_t seed = 0;
    words >> name >> n >> percent >> seed;
    const SearchedFamily* family = searchedFamily(name);
    if (!words || family == nullptr || n < 1 || n > MaxDigraphSize || percent < 0 || percent > 100)
      return std::nullopt;
    std::string kinds;
    for (std::string kind; words >> kind;) kinds += (kinds.empty() ? "" : ", ") + kind;
    if (kinds.empty()) return std::nullopt;
    std::string parameters =
        std::to_string(n) + "-" + std::to_string(percent) + "-" + std::to_string(seed);
    tests.push_back({name + "-" + parameters, inputText(searchedGraph(*family, n, percent, seed)),
                     "Found by the search: " + std::string(family->description) + " (" +
                         std::to_string(n) + " vertices, edge chance " + std::to_string(percent) +
                         "%, seed " + std::to_string(seed) + "); rejects " + kinds});
  }
  return tests;
}
