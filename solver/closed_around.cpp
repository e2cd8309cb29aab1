#include "solver/closed_around.h"

#include <numeric>
#include <vector>

#include "solver/graph_figures.h"
#include "solver/random_graphs.h"

namespace {

constexpr int Size = 25;
constexpr int CorePercent = 40;
// Embeddings drawn before the graph is given up.
constexpr int Tries = 16;

std::vector<std::vector<int>> weakPieces(const EdgeList& graph) {
  std::vector<int> root(static_cast<std::size_t>(graph.n + 1));
  std::iota(root.begin(), root.end(), 0);
  auto find = [&](int v) {
    while (root[static_cast<std::size_t>(v)] != v)
      v = root[static_cast<std::size_t>(v)] =
          root[static_cast<std::size_t>(root[static_cast<std::size_t>(v)])];
    return v;
  };
  for (auto [from, to] : graph.edges) root[static_cast<std::size_t>(find(from))] = find(to);
  std::vector<std::vector<int>> pieces;
  std::vector<int> index(static_cast<std::size_t>(graph.n + 1), -1);
  for (int v = 1; v <= graph.n; ++v) {
    int& at = index[static_cast<std::size_t>(find(v))];
    if (at < 0) {
      at = static_cast<int>(pieces.size());
      pieces.emplace_back();
    }
    pieces[static_cast<std::size_t>(at)].push_back(v);
  }
  return pieces;
}

void addTwoCycle(EdgeList& graph, int first) {
  graph.edges.emplace_back(first, first + 1);
  graph.edges.emplace_back(first + 1, first);
}

// The graph's vertices first, then a closed-out pair where the graph is one piece (so that two
// pieces at least hold a path's end), a closed-in pair that paths start in, and the core.
EdgeList embedded(const EdgeList& graph, SeededRandom& random) {
  EdgeList test{Size, graph.edges};
  std::vector<std::vector<int>> closedOut = weakPieces(graph);
  int next = graph.n + 1;
  if (closedOut.size() < 2) {
    addTwoCycle(test, next);
    closedOut.push_back({next, next + 1});
    next += 2;
  }
  int closedIn = next;
  addTwoCycle(test, closedIn);
  next += 2;
  std::vector<int> core;
  for (int v = next; v <= Size; ++v) core.push_back(v);
  for (int from : core)
    for (int to : core)
      if (from != to && random.chance(CorePercent)) test.edges.emplace_back(from, to);
  addPath(test, next, Size);
  // Three ways into each piece from three core vertices, one more from the closed-in pair by
  // chance, and three ways out of the pair into the core.
  for (std::vector<int>& piece : closedOut) {
    std::vector<int> from = core;
    random.shuffle(from);
    random.shuffle(piece);
    for (std::size_t j = 0; j < 3; ++j) test.edges.emplace_back(from[j], piece[j % piece.size()]);
    if (random.chance(50))
      test.edges.emplace_back(
          closedIn + random.below(2),
          piece[static_cast<std::size_t>(random.below(static_cast<int>(piece.size())))]);
  }
  std::vector<int> to = core;
  random.shuffle(to);
  test.edges.emplace_back(closedIn, to[0]);
  test.edges.emplace_back(closedIn + 1, to[1]);
  test.edges.emplace_back(closedIn + random.below(2), to[2]);
  return shuffled(relabelled(std::move(test), random), random);
}

}  // namespace

std::optional<EdgeList> closedAround(const EdgeList& graph, std::uint64_t seed) {
  if (graph.n > MaxClosedIn) return std::nullopt;
  SeededRandom random(seed ^ 0x2F8E4C61B7D5A093u);
  for (int t = 0; t < Tries; ++t) {
    EdgeList test = embedded(graph, random);
    if (onePieceAboveBound(digraphOf(test))) return test;
  }
  return std::nullopt;
}

std::optional<EdgeList> searchedTest(const SearchedFamily& family, int n, int percent,
                                     std::uint64_t seed) {
  return closedAround(searchedGraph(family, n, percent, seed), seed);
}
