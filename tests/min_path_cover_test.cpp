// The solver against brute force: every graph on up to four vertices and random graphs on up to
// eight, each cover it returns checked for being one (every vertex once, every step an edge).
#include "tools/min_path_cover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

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

void expectOptimalCover(int n, const std::uint32_t* out) {
  PathCover cover = minimumPathCover(n, out);
  EXPECT_EQ(static_cast<int>(cover.paths.size()), bruteForceMinimum(n, out));
  std::vector<int> seen(n + 1, 0);
  for (const std::vector<int>& path : cover.paths) {
    ASSERT_FALSE(path.empty());
    for (std::size_t i = 0; i < path.size(); ++i) {
      ASSERT_GE(path[i], 1);
      ASSERT_LE(path[i], n);
      ++seen[path[i]];
      if (i > 0) {
        EXPECT_TRUE(out[path[i - 1]] >> path[i] & 1) << path[i - 1] << "->" << path[i];
      }
    }
  }
  for (int v = 1; v <= n; ++v) EXPECT_EQ(seen[v], 1) << "vertex " << v;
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
      expectOptimalCover(n, out);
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
    expectOptimalCover(n, out);
  }
}

}  // namespace
