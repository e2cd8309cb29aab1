#include "problem/search/one_piece_climb.h"

#include <algorithm>
#include <array>
#include <vector>

#include "problem/search/walk_restarts.h"
#include "solver/graph_figures.h"
#include "solver/min_path_cover.h"
#include "solver/random_graphs.h"
#include "solver/seeded_random.h"

namespace {

constexpr int Size = 25;
// The start: copies of a random graph of PieceSize vertices, a few edges between them.
constexpr int Copies = 3;
constexpr int PieceSize = 8;
constexpr int Joins = 6;
// Edges added one by one to make a start one piece above the bound, before it is drawn again.
constexpr int RepairEdges = 200;
// Relabelled copies the model runs on, and its restarts on each, doubled while the share that
// reaches the optimum is too small to tell steps apart.
constexpr int WeighedCopies = 8;
constexpr long FirstRestarts = 3000;
constexpr long MostRestarts = 3000000;
// Every this many steps the share is measured on other copies, and the restarts raised.
constexpr int Remeasure = 40;
// The model's restarts a climb may make in all: a climb that goes deep measures with millions a
// copy, and its steps alone would let it run for a quarter of an hour.
constexpr long MostWork = 600000000;

using Edges = std::array<std::uint32_t, Size>;  // out-neighbours, bit w for vertex w

Digraph digraphOf(const Edges& edges, const std::vector<int>& label) {
  Digraph graph;
  graph.size = Size;
  for (int v = 0; v < Size; ++v)
    for (std::uint32_t rest = edges[v]; rest != 0; rest &= rest - 1)
      addEdge(graph, label[v], label[__builtin_ctz(rest)]);
  return graph;
}

std::vector<int> unchanged() {
  std::vector<int> label(Size);
  for (int v = 0; v < Size; ++v) label[v] = v;
  return label;
}

// The optimum where the graph has the shape; 0, which no optimum is, where not.
int optimumInShape(const Edges& edges) {
  Digraph graph = digraphOf(edges, unchanged());
  if (!onePieceAboveBound(graph)) return 0;
  return static_cast<int>(minimumPathCover(graph).size());
}

struct Steer {
  long restarts = FirstRestarts;
  long work = 0;  // restarts made so far

  // The share of the model's restarts that reach `optimum`, over copies drawn from `salt`.
  double share(const Edges& edges, int optimum, std::uint64_t salt) {
    work += restarts * WeighedCopies;
    double sum = 0;
    for (int c = 0; c < WeighedCopies; ++c) {
      SeededRandom random(salt * 1000003u + static_cast<std::uint64_t>(c));
      std::vector<int> label = unchanged();
      random.shuffle(label);
      sum += static_cast<double>(
                 restartsReaching(digraphOf(edges, label), optimum, restarts, random.next())) /
             static_cast<double>(restarts);
    }
    return sum / WeighedCopies;
  }
};

Edges start(SeededRandom& random) {
  for (;;) {
    Edges edges{};
    EdgeList piece = randomGraph(PieceSize, 30 + random.below(15), random);
    for (int c = 0; c < Copies; ++c)
      for (auto [from, to] : piece.edges)
        edges[c * PieceSize + from - 1] |= 1u << (c * PieceSize + to - 1);
    for (int j = 0; j < Joins; ++j) {
      int from = random.below(Size), to = random.below(Size);
      if (from != to) edges[from] |= 1u << to;
    }
    // Edges added until it has the shape; a start that becomes one piece at the bound is drawn
    // again.
    for (int added = 0; added < RepairEdges; ++added) {
      if (optimumInShape(edges) > 0) return edges;
      if (trulyOnePiece(digraphOf(edges, unchanged()))) break;
      int from = random.below(Size), to = random.below(Size);
      if (from != to) edges[from] |= 1u << to;
    }
  }
}

}  // namespace

EdgeList onePieceClimbed(std::uint64_t seed, int steps) {
  SeededRandom random(seed);
  Edges edges = start(random);
  int optimum = optimumInShape(edges);
  std::uint64_t salt = seed * 7919;
  Steer steer;
  double share = steer.share(edges, optimum, salt);
  for (int step = 1; step <= steps && steer.work < MostWork; ++step) {
    Edges changed = edges;
    for (int toggles = 1 + random.below(2); toggles > 0; --toggles) {
      int from = random.below(Size), to = random.below(Size);
      if (from != to) changed[from] ^= 1u << to;
    }
    int changedOptimum = optimumInShape(changed);
    if (changedOptimum == 0) continue;
    double changedShare = steer.share(changed, changedOptimum, salt);
    if (changedShare <= share) {
      edges = changed;
      share = changedShare;
      optimum = changedOptimum;
    }
    // A step taken on one set of copies may be their luck: the share is measured afresh.
    if (step % Remeasure != 0) continue;
    share = steer.share(edges, optimum, ++salt);
    if (share < 0.02 / WeighedCopies && steer.restarts < MostRestarts) {
      steer.restarts *= 2;
      share = steer.share(edges, optimum, salt);
    }
  }
  EdgeList graph{Size, {}};
  for (int v = 0; v < Size; ++v)
    for (std::uint32_t rest = edges[v]; rest != 0; rest &= rest - 1)
      graph.edges.emplace_back(v + 1, __builtin_ctz(rest) + 1);
  return graph;
}
