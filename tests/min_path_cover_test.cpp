// The solver and each of its parts against brute force: every graph on up to four vertices and
// random graphs on up to eight. Every cover returned is checked for being one (every vertex
// once, every step an edge); the bound must never pass the optimum, the joined paths never fall
// below it, and the two exact searches must meet it.
#include "solver/min_path_cover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "solver/cover_bound.h"
#include "solver/cycle_search.h"
#include "solver/path_joining.h"
#include "solver/subset_cover.h"

namespace {

// The least number of paths over every order of the vertices cut into consecutive runs.
int bruteForceMinimum(const Digraph& graph) {
  std::vector<int> order(graph.size);
  std::iota(order.begin(), order.end(), 0);
  int best = graph.size;
  do {
    // Cutting wherever consecutive vertices have no edge gives this order's fewest paths.
    int paths = 1;
    for (int i = 0; i + 1 < graph.size; ++i)
      if (!(graph.out[order[i]] >> order[i + 1] & 1)) ++paths;
    best = std::min(best, paths);
  } while (std::next_permutation(order.begin(), order.end()));
  return best;
}

// Checks that the paths cover each vertex once along edges.
void expectCover(const Digraph& graph, const Paths& paths) {
  std::vector<int> seen(graph.size, 0);
  for (const std::vector<int>& path : paths) {
    ASSERT_FALSE(path.empty());
    for (std::size_t i = 0; i < path.size(); ++i) {
      ASSERT_GE(path[i], 0);
      ASSERT_LT(path[i], graph.size);
      ++seen[path[i]];
      if (i > 0) {
        EXPECT_TRUE(graph.out[path[i - 1]] >> path[i] & 1) << path[i - 1] << "->" << path[i];
      }
    }
  }
  for (int v = 0; v < graph.size; ++v) EXPECT_EQ(seen[v], 1) << "vertex " << v;
}

void expectOptimalEverywhere(const Digraph& graph) {
  int optimum = bruteForceMinimum(graph);
  Paths cover = minimumPathCover(graph);
  EXPECT_EQ(static_cast<int>(cover.size()), optimum);
  expectCover(graph, cover);
  EXPECT_TRUE(std::is_sorted(cover.begin(), cover.end()));

  int bound = coverLowerBound(graph);
  EXPECT_LE(bound, optimum);
  Paths joined = joinedCover(graph, bound);
  EXPECT_GE(static_cast<int>(joined.size()), optimum);
  expectCover(graph, joined);
  Paths searched = joined;
  EXPECT_TRUE(cycleSearch(graph, searched));
  EXPECT_EQ(static_cast<int>(searched.size()), optimum);
  expectCover(graph, searched);
  Paths subsets = subsetCover(graph);
  EXPECT_EQ(static_cast<int>(subsets.size()), optimum);
  expectCover(graph, subsets);
}

TEST(MinimumPathCover, EveryGraphOnUpToFourVertices) {
  for (int n = 1; n <= 4; ++n) {
    int pairs = n * (n - 1);
    for (std::uint32_t edges = 0; edges < (1u << pairs); ++edges) {
      Digraph graph;
      graph.size = n;
      int bit = 0;
      for (int from = 0; from < n; ++from)
        for (int to = 0; to < n; ++to)
          if (from != to && (edges >> bit++ & 1)) addEdge(graph, from, to);
      SCOPED_TRACE("n=" + std::to_string(n) + " edges=" + std::to_string(edges));
      expectOptimalEverywhere(graph);
    }
  }
}

TEST(MinimumPathCover, RandomGraphsOnUpToEightVertices) {
  std::mt19937 random(8);
  for (int trial = 0; trial < 600; ++trial) {
    Digraph graph;
    graph.size = 5 + trial % 4;
    double density = (1 + trial % 6) / 10.0;
    for (int from = 0; from < graph.size; ++from)
      for (int to = 0; to < graph.size; ++to)
        // Loops are drawn too, and left out by addEdge.
        if (std::uniform_real_distribution<>(0, 1)(random) < density) addEdge(graph, from, to);
    SCOPED_TRACE("trial " + std::to_string(trial));
    expectOptimalEverywhere(graph);
  }
}

}  // namespace
