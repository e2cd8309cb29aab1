#include "problem/maker/found_tests.h"

#include <optional>
#include <string>

#include "solver/edge_list.h"
#include "solver/searched_families.h"

namespace {

std::string listed(const std::vector<std::string>& kinds) {
  std::string text;
  for (const std::string& kind : kinds) text += (text.empty() ? "" : ", ") + kind;
  return text;
}

ProblemTest climbedTest(const ClimbedFind& find) {
  std::optional<std::string> copied = copiedFrom(find.label);
  std::string found =
      copied ? "Two copies of a piece, and a vertex leading to every other, found by the search's "
               "hill climb over the piece's edges from " +
                   *copied
             : "Found by the search's hill climb over edge sets from " + find.label;
  return {"climbed-" + find.label, inputText(find.graph),
          found + " (" + std::to_string(find.graph.n) + " vertices), recorded whole; rejects " +
              listed(find.kinds)};
}

ProblemTest familyTest(const FamilyFind& find) {
  const SearchedFamily& family = *searchedFamily(find.family);
  std::string parameters =
      std::to_string(find.n) + "-" + std::to_string(find.percent) + "-" + std::to_string(find.seed);
  // searchedTest's vertices after the family's graph: the last leads to every other.
  std::string more;
  if (find.n < MaxDigraphSize - 1)
    more += ", " + std::to_string(MaxDigraphSize - 1 - find.n) + " more";
  if (find.n < MaxDigraphSize)
    more += ", and vertex " + std::to_string(MaxDigraphSize) + " leading to every other";
  return {find.family + "-" + parameters,
          inputText(searchedTest(family, find.n, find.percent, find.seed)),
          "Found by the search: " + std::string(family.description) + " (" +
              std::to_string(find.n) + " vertices" + more + "; edge chance " +
              std::to_string(find.percent) + "%, seed " + std::to_string(find.seed) +
              "); rejects " + listed(find.kinds)};
}

}  // namespace

std::vector<ProblemTest> foundTests(const FoundRecord& record) {
  std::vector<ProblemTest> tests;
  for (const ClimbedFind& find : record.climbed) tests.push_back(climbedTest(find));
  for (const FamilyFind& find : record.searched) tests.push_back(familyTest(find));
  return tests;
}
