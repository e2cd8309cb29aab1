/*
 * Turns the search's record into tests, each with a name, an input text and a description that
 * ends with the kinds it rejects. foundTests hands every entry to the builder for its list. Kept
 * and climbed entries carry their graph, while a family entry carries just the parameters it is
 * regenerated from, so that builder can throw.
 */
#include "problem/maker/found_tests.h"

#include <optional>
#include <string>

#include "host/fault.h"
#include "problem/search/searched_kinds.h"
#include "solver/closed_around.h"
#include "solver/edge_list.h"
#include "solver/searched_families.h"

namespace {

// Empty text is the sign that no separator is due yet: "a" and "b" give "a, b", and no kinds give
// an empty string.
std::string listed(const std::vector<std::string>& kinds) {
  std::string text;
  for (const std::string& kind : kinds) text += (text.empty() ? "" : ", ") + kind;
  return text;
}

ProblemTest climbedTest(const ClimbedFind& find) {
  // The label alone picks the wording: a copied piece comes before a seed, and a label with
  // neither is described as a plain hill climb.
  std::optional<std::string> copied = copiedFrom(find.label);
  std::optional<std::uint64_t> seed = onePieceSeed(find.label);
  std::string found =
      copied ? "Two copies of a piece closed around a core, found by the search's hill climb over "
               "the piece's edges from " +
                   *copied
      : seed ? "Found by the search's climb over whole graphs kept one piece above the bound, "
               "steered by its model of " +
                   std::string(WalkModelledKind) + ", from seed " + std::to_string(*seed)
             : "Found by the search's hill climb over edge sets from " + find.label;
  return {"climbed-" + find.label, inputText(find.graph),
          found + " (" + std::to_string(find.graph.n) + " vertices), recorded whole; rejects " +
              listed(find.kinds)};
}

ProblemTest keptTest(const ClimbedFind& find) {
  return {"kept-" + find.label, inputText(find.graph),
          "Kept whole from outside the search's steps, " + find.label + " (" +
              std::to_string(find.graph.n) +
              " vertices), for kinds the search's own graphs do "
              "not reject; rejects " +
              listed(find.kinds)};
}

ProblemTest familyTest(const FamilyFind& find) {
  const SearchedFamily& family = *searchedFamily(find.family);
  // Shared by the test's name and the fault's message: n 20, percent 30 and seed 7 give "20-30-7".
  std::string parameters =
      std::to_string(find.n) + "-" + std::to_string(find.percent) + "-" + std::to_string(find.seed);
  // A change to the generator can change this test or leave no graph at all, which throws rather
  // than dropping the test silently.
  std::optional<EdgeList> test = searchedTest(family, find.n, find.percent, find.seed);
  if (!test)
    throw HostFault("the record's " + find.family + "-" + parameters +
                    " closes around no core as one piece above the bound");
  return {find.family + "-" + parameters, inputText(*test),
          "Found by the search: " + std::string(family.description) + " (" +
              std::to_string(find.n) + " vertices; edge chance " + std::to_string(find.percent) +
              "%, seed " + std::to_string(find.seed) + "), closed around a core of " +
              std::to_string(MaxDigraphSize - find.n) + " more; rejects " + listed(find.kinds)};
}

}  // namespace

std::vector<ProblemTest> foundTests(const FoundRecord& record) {
  std::vector<ProblemTest> tests;
  // make-tests numbers the secret tests in this order, so reordering the loops renames their
  // files.
  for (const ClimbedFind& find : record.kept) tests.push_back(keptTest(find));
  for (const ClimbedFind& find : record.climbed) tests.push_back(climbedTest(find));
  for (const FamilyFind& find : record.searched) tests.push_back(familyTest(find));
  return tests;
}
