// The solver and each of its parts against brute force: every graph on up to four vertices and
// random graphs on up to eight. Every cover returned is checked for being one (every vertex
// once, every step an edge); the bound must never pass the optimum, the joined paths never fall
// below it, and the two exact searches must meet it.
#include "tools/min_path_cover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

#include "tools/cover_bound.h"
#include "tools/cycle_search.h"
#include "tools/path_joining.h"
#include "tools/subset_cover.h"

namespace {

// The least number of paths over every order of the vertices cut into consecutive runs.
int bruteForceMinimum(int n, const std::uint32_t* out) {
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 1);
  int best = n;
  do {
    // Cutting wherever consecutive vertices have no edge gives this order's fewest paths.
    int paths = 1;
    for (int i = 0; i + 1 < n; ++i)
      if (!(out[order[i]] >> order[i + 1] & 1)) ++paths;
    best = std::min(best, paths);
  } while (std::next_permutation(order.begin(), order.end()));
  return n == 0 ? 0 : best;
}

// Checks that the paths, over vertices first..first+n-1, cover each vertex once along edges.
void expectCover(int n, const std::vector<std::vector<int>>& paths, int first,
                 const std::function<bool(int, int)>& edge) {
  std::vector<int> seen(n, 0);
  for (const std::vector<int>& path : paths) {
    ASSERT_FALSE(path.empty());
    for (std::size_t i = 0; i < path.size(); ++i) {
      ASSERT_GE(path[i], first);
      ASSERT_LT(path[i], first + n);
      ++seen[path[i] - first];
      if (i > 0) {
        EXPECT_TRUE(edge(path[i - 1], path[i])) << path[i - 1] << "->" << path[i];
      }
    }
  }
  for (int v = 0; v < n; ++v) EXPECT_EQ(seen[v], 1) << "vertex " << v + first;
}

// The parts take vertices from 0 and no loops.
Digraph digraphOf(int n, const std::uint32_t* out) {
  Digraph graph;
  graph.size = n;
  for (int from = 0; from < n; ++from)
    for (int to = 0; to < n; ++to)
      if (from != to && (out[from + 1] >> (to + 1) & 1)) {
        graph.out[from] |= 1u << to;
        graph.in[to] |= 1u << from;
      }
  return graph;
}

void expectOptimalEverywhere(int n, const std::uint32_t* out) {
  int optimum = bruteForceMinimum(n, out);
  auto edge = [&](int from, int to) { return (out[from] >> to & 1) != 0; };
  PathCover cover = minimumPathCover(n, out);
  EXPECT_EQ(static_cast<int>(cover.paths.size()), optimum);
  expectCover(n, cover.paths, 1, edge);
  EXPECT_TRUE(std::is_sorted(cover.paths.begin(), cover.paths.end()));

  Digraph graph = digraphOf(n, out);
  auto localEdge = [&](int from, int to) { return (graph.out[from] >> to & 1) != 0; };
  int bound = coverLowerBound(graph);
  EXPECT_LE(bound, optimum);
  Paths joined = joinedCover(graph, bound);
  EXPECT_GE(static_cast<int>(joined.size()), optimum);
  expectCover(n, joined, 0, localEdge);
  Paths searched = joined;
  EXPECT_TRUE(cycleSearch(graph, searched));
  EXPECT_EQ(static_cast<int>(searched.size()), optimum);
  expectCover(n, searched, 0, localEdge);
  Paths subsets = subsetCover(graph);
  EXPECT_EQ(static_cast<int>(subsets.size()), optimum);
  expectCover(n, subsets, 0, localEdge);
}

TEST(MinimumPathCover, EveryGraphOnUpToFourVertices) {
  for (int n = 1; n <= 4; ++n) {
    int pairs = n * (n - 1);
    for (std::uint32_t edges = 0; edges < (1u << pairs); ++edges) {
      std::uint32_t out[26] = {};
      int bit = 0;
      for (int from = 1; from <= n; ++from)
        for (int to = 1; to <= n; ++to)
          if (from != to && (edges >> bit++ & 1)) out[from] |= 1u << to;
      SCOPED_TRACE("n=" + std::to_string(n) + " edges=" + std::to_string(edges));
      expectOptimalEverywhere(n, out);
    }
  }
}

TEST(MinimumPathCover, RandomGraphsOnUpToEightVertices) {
  std::mt19937 random(8);
  for (int trial = 0; trial < 600; ++trial) {
    int n = 5 + trial % 4;
    double density = (1 + trial % 6) / 10.0;
    std::uint32_t out[26] = {};
    for (int from = 1; from <= n; ++from)
      for (int to = 1; to <= n; ++to)
        // Self-loops too: no path can use one.
        if (std::uniform_real_distribution<>(0, 1)(random) < density) out[from] |= 1u << to;
    SCOPED_TRACE("trial " + std::to_string(trial));
    expectOptimalEverywhere(n, out);
  }
}

}  // namespace
