// The built secret data keeps the properties that make it hard for whole classes of solutions,
// re-checked from the staged inputs and answers by the cheap figures: enough graphs of 25 in one
// piece that no vertex's removal splits and that no universal vertex opens, enough of them above
// the matching bound by each gap, and enough sparse ones with a handful of paths through all;
// and the graphs found to reject the wrong submissions have that shape themselves.
// Dropping the tests that give a property drops its count below what it needs.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "solver/graph_figures.h"
#include "tests/support/staged_tests.h"

namespace {

struct Figures {
  std::string name;
  bool found;  // by the search, or kept from outside it, to reject the wrong submissions
  Digraph graph;
  int edges = 0;  // distinct, loops left out
  int optimum = 0;
};

std::vector<Figures> secretGraphs() {
  std::vector<Figures> graphs;
  for (const StagedTest& test : stagedTests(PACKAGE_DATA_DIR + std::string("/data"))) {
    if (test.name.rfind("secret/", 0) != 0) continue;
    bool found = test.description.rfind("Found by the search", 0) == 0 ||
                 test.description.rfind("Kept whole", 0) == 0;
    Figures figures{test.name, found, {}, 0, 0};
    std::istringstream input(test.input);
    input >> figures.graph.size;
    for (int from, to; input >> from >> to;) addEdge(figures.graph, from - 1, to - 1);
    for (int v = 0; v < figures.graph.size; ++v)
      figures.edges += __builtin_popcount(figures.graph.out[v]);
    std::istringstream(test.answer) >> figures.optimum;
    graphs.push_back(figures);
  }
  return graphs;
}

TEST(SoundData, SecretTestsKeepTheirProperties) {
  std::vector<Figures> graphs = secretGraphs();
  ASSERT_FALSE(graphs.empty());
  auto onePiece = [](const Figures& f) { return f.graph.size == 25 && trulyOnePiece(f.graph); };
  auto gap = [](const Figures& f) { return f.optimum - matchingBound(f.graph); };
  struct Property {
    std::string what;
    std::function<bool(const Figures&)> holds;
    int needed;
  };
  const Property properties[] = {
      {"truly one piece", onePiece, 12},
      {"one piece above the bound", [&](const Figures& f) { return onePiece(f) && gap(f) > 0; }, 8},
      {"one piece with a gap of 1", [&](const Figures& f) { return onePiece(f) && gap(f) == 1; },
       2},
      {"one piece with a gap of 2", [&](const Figures& f) { return onePiece(f) && gap(f) == 2; },
       2},
      {"one piece with a gap of 3 or more",
       [&](const Figures& f) { return onePiece(f) && gap(f) >= 3; }, 2},
      {"rare paths: one piece, sparse, optimum 1, at most 10 paths through all",
       [&](const Figures& f) {
         return onePiece(f) && f.edges <= 4 * f.graph.size && f.optimum == 1 &&
                hamiltonianPaths(f.graph, 11) <= 10;
       },
       4},
  };
  for (const Property& property : properties) {
    std::string having;
    int count = 0;
    for (const Figures& f : graphs)
      if (property.holds(f)) {
        ++count;
        having += " " + f.name;
      }
    EXPECT_GE(count, property.needed) << property.what << ":" << having;
  }
}

// The search's finds and the graphs kept beside them have the shape of the tests hard for whole
// classes too: no split or removal of a vertex that leads to or from all others solves them piece
// by piece, and a search that stops at the matching bound does not stop on them.
TEST(SoundData, FoundTestsAreOnePieceAboveTheBound) {
  int found = 0;
  for (const Figures& f : secretGraphs()) {
    if (!f.found) continue;
    ++found;
    EXPECT_EQ(f.graph.size, 25) << f.name;
    EXPECT_TRUE(trulyOnePiece(f.graph)) << f.name;
    EXPECT_GT(f.optimum, matchingBound(f.graph)) << f.name;
  }
  EXPECT_GT(found, 0);
}

// A graph's matching bound never passes the packaged optimum, or the gaps above mean nothing.
TEST(SoundData, NoAnswerBeatsTheMatchingBound) {
  for (const Figures& f : secretGraphs()) EXPECT_GE(f.optimum, matchingBound(f.graph)) << f.name;
}

}  // namespace
