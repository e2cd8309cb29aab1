// The figures of a graph on small graphs whose figures are known by hand, and the two counts
// against brute force on random graphs: the exact search's cover against the solver's, the
// Hamiltonian paths against every order of the vertices.
#include "solver/graph_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "solver/min_path_cover.h"

namespace {

// Vertices are numbered from 0, and the size is set before the edges go in. An empty edge list
// gives n isolated vertices, which the random test then joins itself.
Digraph graphOf(int n, const std::vector<std::pair<int, int>>& edges) {
  Digraph graph;
  graph.size = n;
  for (auto [from, to] : edges) addEdge(graph, from, to);
  return graph;
}

struct Known {
  std::string shape;
  Digraph graph;
  bool connected, universal, onePiece;
  // The bound may lie below the optimum: two separate cycles of 2 match all 4 vertices, which
  // would leave 4 - 4 = 0 paths, yet the bound expected is 1 and a cover needs 2.
  int bound, optimum;
  // Directed orders are counted, so a cycle of 4 has 4, one for each start, and the complete graph
  // has 4! = 24.
  std::uint64_t hamiltonian;
};

// The entry with the two closed cycles must stay last: CountsStopAtTheirCaps takes it with back()
// for the gap between its bound and its optimum.
std::vector<Known> knownGraphs() {
  return {
      {"cycle of 4", graphOf(4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}), true, false, true, 1, 1, 4},
      {"path of 4, cut by its inner vertices", graphOf(4, {{0, 1}, {1, 2}, {2, 3}}), true, false,
       false, 1, 1, 1},
      {"bidirected path of 3, its middle joined both ways to all",
       graphOf(3, {{0, 1}, {1, 0}, {1, 2}, {2, 1}}), true, true, false, 1, 1, 2},
      {"star out of 0", graphOf(4, {{0, 1}, {0, 2}, {0, 3}}), true, true, false, 3, 3, 0},
      {"star into 0", graphOf(4, {{1, 0}, {2, 0}, {3, 0}}), true, true, false, 3, 3, 0},
      {"complete on 4",
       graphOf(4, {{0, 1},
                   {0, 2},
                   {0, 3},
                   {1, 0},
                   {1, 2},
                   {1, 3},
                   {2, 0},
                   {2, 1},
                   {2, 3},
                   {3, 0},
                   {3, 1},
                   {3, 2}}),
       true, true, false, 1, 1, 24},
      {"two cycles of 2 apart", graphOf(4, {{0, 1}, {1, 0}, {2, 3}, {3, 2}}), false, false, false,
       1, 2, 0},
      // Two cycles of two that no path leaves, entered from 0 and from 5: a matching closes both
      // cycles, a cover cannot.
      {"two closed cycles fed from two vertices",
       graphOf(6, {{1, 2}, {2, 1}, {3, 4}, {4, 3}, {0, 1}, {0, 3}, {0, 5}, {5, 2}, {5, 4}}), true,
       false, true, 1, 2, 0},
  };
}

TEST(GraphFigures, KnownGraphsHaveTheirFigures) {
  for (const Known& known : knownGraphs()) {
    SCOPED_TRACE(known.shape);
    EXPECT_EQ(weaklyConnected(known.graph), known.connected);
    EXPECT_EQ(hasUniversalVertex(known.graph), known.universal);
    EXPECT_EQ(trulyOnePiece(known.graph), known.onePiece);
    EXPECT_EQ(matchingBound(known.graph), known.bound);
    SearchWork search = exactSearchWork(known.graph, 1'000'000);
    EXPECT_TRUE(search.finished);
    EXPECT_EQ(search.paths, known.optimum);
    // The cap of 1000 lies above the largest count in the table, 24, so it cuts none of them.
    EXPECT_EQ(hamiltonianPaths(known.graph, 1000), known.hamiltonian);
  }
}

TEST(GraphFigures, CountsStopAtTheirCaps) {
  Digraph complete = graphOf(6, {});
  // Each vertex also gets an edge to itself; the count must still be 6! = 720.
  for (int from = 0; from < 6; ++from)
    for (int to = 0; to < 6; ++to) addEdge(complete, from, to);
  EXPECT_EQ(hamiltonianPaths(complete, 1000), 720u);
  EXPECT_EQ(hamiltonianPaths(complete, 100), 100u);

  // The gap makes the search exhaust the states at the bound before it finds a cover.
  Digraph gap = knownGraphs().back().graph;
  SearchWork whole = exactSearchWork(gap, 1'000'000);
  ASSERT_TRUE(whole.finished);
  // Keeps the budget of the cut search, whole.work - 1, at 2 or more, so that it is stopped in the
  // middle of its work.
  ASSERT_GT(whole.work, 2u);
  SearchWork cut = exactSearchWork(gap, whole.work - 1);
  EXPECT_FALSE(cut.finished);
  EXPECT_EQ(cut.work, whole.work - 1);
  // The work is the same on a second run, which the budget of one less above relies on.
  EXPECT_EQ(exactSearchWork(gap, 1'000'000).work, whole.work);
}

std::uint64_t bruteForceHamiltonian(const Digraph& graph) {
  std::vector<int> order(static_cast<std::size_t>(graph.size));
  // next_permutation goes through all n! orders only when it starts from the sorted one.
  std::iota(order.begin(), order.end(), 0);
  std::uint64_t count = 0;
  do {
    bool along = true;
    for (std::size_t i = 0; i + 1 < order.size() && along; ++i)
      along = graph.out[order[i]] >> order[i + 1] & 1;
    // Bit b of out[a] is the edge from a to b. A single vertex has no pair to test, so its one
    // order counts as a path.
    count += along;
  } while (std::next_permutation(order.begin(), order.end()));
  return count;
}

TEST(GraphFigures, CountsAgreeWithBruteForceOnRandomGraphs) {
  // The fixed seed gives the same 300 graphs on each run, so a failing trial number can be
  // reproduced.
  std::mt19937 random(29);
  for (int trial = 0; trial < 300; ++trial) {
    // At most 8 vertices keep the brute force to 8! = 40320 orders, also far below the cap of
    // 1'000'000 used below.
    int n = 1 + static_cast<int>(random() % 8);
    int percent = 10 + static_cast<int>(random() % 60);
    Digraph graph = graphOf(n, {});
    for (int from = 0; from < n; ++from)
      for (int to = 0; to < n; ++to)
        if (static_cast<int>(random() % 100) < percent) addEdge(graph, from, to);
    SCOPED_TRACE("trial " + std::to_string(trial));
    int optimum = static_cast<int>(minimumPathCover(graph).size());
    SearchWork search = exactSearchWork(graph, 10'000'000);
    ASSERT_TRUE(search.finished);
    EXPECT_EQ(search.paths, optimum);
    EXPECT_LE(matchingBound(graph), optimum);
    EXPECT_EQ(hamiltonianPaths(graph, 1'000'000), bruteForceHamiltonian(graph));
  }
}

}  // namespace
