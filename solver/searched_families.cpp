// The searched families' graphs. Each plants its answer (a path through every vertex, or none)
// and hides it among edges that lead a heuristic astray: near the density where such paths
// become rare, a random one rarely exists beside the planted one, so few covers are best.
#include "solver/searched_families.h"

#include <utility>

#include "solver/random_graphs.h"

namespace {

// A path 1 -> 2 -> ... -> n among random edges.
EdgeList plantedPath(int n, int percent, SeededRandom& random) {
  EdgeList graph = randomGraph(n, percent, random);
  addPath(graph, 1, n);
  return graph;
}

// The path among random edges, with lures: a few vertices keep their one edge out, along the
// path, and many vertices before them get an edge into them. A walk that prefers the neighbour
// with the fewest ways on steps into a lure early and strands what lies between.
EdgeList luredPath(int n, int percent, SeededRandom& random) {
  EdgeList graph{n, {}};
  addPath(graph, 1, n);
  std::vector<bool> lure(static_cast<std::size_t>(n + 1), false);
  for (int v = 3; v <= n; ++v) lure[static_cast<std::size_t>(v)] = random.chance(25);
  for (int from = 1; from <= n; ++from)
    for (int to = 1; to <= n; ++to) {
      if (to == from || to == from + 1 || lure[static_cast<std::size_t>(from)]) continue;
      int chance = lure[static_cast<std::size_t>(to)] && to > from ? 4 * percent : percent;
      if (random.chance(chance)) graph.edges.emplace_back(from, to);
    }
  return graph;
}

// Pieces of 5 vertices, all alike, in a chain: each piece's path from its first to its last
// vertex, the same edges inside every piece, and the same edges from each piece into the next,
// among them the one from a piece's last vertex to the next one's first. Where every piece
// looks the same, no choice stands out.
EdgeList alikePieces(int n, int percent, SeededRandom& random) {
  constexpr int Piece = 5;
  std::vector<std::pair<int, int>> inside, across;
  for (int from = 0; from < Piece; ++from)
    for (int to = 0; to < Piece; ++to) {
      if (to != from && to != from + 1 && random.chance(percent)) inside.emplace_back(from, to);
      if (!(from == Piece - 1 && to == 0) && random.chance(percent)) across.emplace_back(from, to);
    }
  EdgeList graph{n, {}};
  addPath(graph, 1, n);
  for (int first = 1; first <= n; first += Piece) {
    for (auto [from, to] : inside)
      if (first + from <= n && first + to <= n) graph.edges.emplace_back(first + from, first + to);
    for (auto [from, to] : across)
      if (first + Piece + to <= n) graph.edges.emplace_back(first + from, first + Piece + to);
  }
  return graph;
}

template <int Piece>
EdgeList randomCopies(int n, int percent, SeededRandom& random) {
  return copiesOf(randomGraph(Piece, percent, random), n);
}

// Random edges alone, on few vertices: the fast cover's joining misses some of these.
EdgeList smallRandom(int n, int percent, SeededRandom& random) {
  return randomGraph(n, percent, random);
}

}  // namespace

EdgeList copiesOf(const EdgeList& piece, int n) {
  EdgeList graph{n, {}};
  for (int first = 0; first + piece.n <= n; first += piece.n)
    for (auto [from, to] : piece.edges) graph.edges.emplace_back(first + from, first + to);
  return graph;
}

const std::vector<SearchedFamily>& searchedFamilies() {
  static const std::vector<SearchedFamily> All = {
      {"planted-path", "a path through every vertex among random edges", 1, plantedPath},
      {"lures", "a path through every vertex with lures that a greedy walk steps into early", 1,
       luredPath},
      {"alike-pieces", "a path through pieces of 5 vertices that all look alike", 1, alikePieces},
      {"copies-5", "copies of one random graph on 5 vertices", 0, randomCopies<5>},
      {"copies-6", "copies of one random graph on 6 vertices", 0, randomCopies<6>},
      {"copies-7", "copies of one random graph on 7 vertices", 0, randomCopies<7>},
      {"copies-8", "copies of one random graph on 8 vertices", 0, randomCopies<8>},
      {"small-random", "random edges on few vertices", 0, smallRandom},
  };
  return All;
}

const SearchedFamily* searchedFamily(const std::string& name) {
  for (const SearchedFamily& family : searchedFamilies())
    if (family.name == name) return &family;
  return nullptr;
}

EdgeList searchedGraph(const SearchedFamily& family, int n, int percent, std::uint64_t seed) {
  SeededRandom random(seed);
  EdgeList graph = family.build(n, percent, random);
  graph = relabelled(std::move(graph), random);
  return shuffled(std::move(graph), random);
}
