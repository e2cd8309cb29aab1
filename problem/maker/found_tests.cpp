#include "problem/maker/found_tests.h"

#include <cstdint>
#include <sstream>

#include "solver/edge_list.h"
#include "solver/searched_families.h"

namespace {

// "climbed LABEL N KIND... : FROM-TO FROM-TO ...": a graph the search's hill climb over edge
// sets found from the candidate LABEL, recorded whole, since no family and seed make it again;
// a LABEL copies-of-CANDIDATE marks two copies of a piece its climb over one piece found.
std::optional<ProblemTest> wholeTest(std::istringstream& words) {
  std::string origin, label, kinds;
  int n = 0;
  words >> origin >> label >> n;
  if (!words || n < 1 || n > MaxDigraphSize) return std::nullopt;
  for (std::string kind; words >> kind && kind != ":";) kinds += (kinds.empty() ? "" : ", ") + kind;
  if (kinds.empty()) return std::nullopt;
  EdgeList graph{n, {}};
  for (std::string edge; words >> edge;) {
    int from = 0, to = 0;
    char dash = 0;
    std::istringstream pair(edge);
    pair >> from >> dash >> to;
    if (!pair || dash != '-' || from < 1 || from > n || to < 1 || to > n) return std::nullopt;
    graph.edges.emplace_back(from, to);
  }
  if (graph.edges.empty()) return std::nullopt;
  const std::string copies = "copies-of-";
  std::string found =
      label.rfind(copies, 0) == 0
          ? "Two copies of a piece, and a vertex leading to every other, found by the search's "
            "hill climb over the piece's edges from " +
                label.substr(copies.size())
          : "Found by the search's hill climb over edge sets from " + label;
  return ProblemTest{
      origin + "-" + label, inputText(graph),
      found + " (" + std::to_string(n) + " vertices), recorded whole; rejects " + kinds};
}

}  // namespace

std::optional<std::vector<ProblemTest>> foundTests(const std::string& record) {
  std::vector<ProblemTest> tests;
  std::istringstream lines(record);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string name;
    if (line.rfind("climbed ", 0) == 0) {
      std::optional<ProblemTest> test = wholeTest(words);
      if (!test) return std::nullopt;
      tests.push_back(*test);
      continue;
    }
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
    // searchedTest's vertices after the family's graph: the last leads to every other.
    std::string more;
    if (n < MaxDigraphSize - 1) more += ", " + std::to_string(MaxDigraphSize - 1 - n) + " more";
    if (n < MaxDigraphSize)
      more += ", and vertex " + std::to_string(MaxDigraphSize) + " leading to every other";
    tests.push_back({name + "-" + parameters, inputText(searchedTest(*family, n, percent, seed)),
                     "Found by the search: " + std::string(family->description) + " (" +
                         std::to_string(n) + " vertices" + more + "; edge chance " +
                         std::to_string(percent) + "%, seed " + std::to_string(seed) +
                         "); rejects " + kinds});
  }
  return tests;
}
