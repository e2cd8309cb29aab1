#include "solver/sound_families.h"

#include <algorithm>
#include <vector>

#include "solver/random_graphs.h"

namespace {

constexpr int Size = 25;
// Enough core vertices to join every piece through three of them.
constexpr int MinimumCore = 9;

// Vertices first..first+size-1 (from 1) on a cycle, with chords of the given chance.
void addStrongPiece(EdgeList& graph, int first, int size, int chordPercent, SeededRandom& random) {
  if (size > 1) addCycle(graph, first, first + size - 1);
  for (int from = first; from < first + size; ++from)
    for (int to = first; to < first + size; ++to)
      if (to != from && to != from + 1 && random.chance(chordPercent))
        graph.edges.emplace_back(from, to);
}

// `count` distinct vertices of `members`, drawn at random.
std::vector<int> drawn(std::vector<int> members, int count, SeededRandom& random) {
  random.shuffle(members);
  members.resize(static_cast<std::size_t>(count));
  return members;
}

EdgeList disguised(EdgeList graph, std::uint64_t seed) {
  SeededRandom random(seed ^ 0xA24BAED4963EE407u);
  return shuffled(relabelled(std::move(graph), random), random);
}

}  // namespace

EdgeList closedPieces(int pieces, int corePercent, std::uint64_t seed) {
  SeededRandom random(seed);
  pieces = std::min(pieces, (Size - MinimumCore) / 2);
  EdgeList graph{Size, {}};
  // Pieces of 2 to 4 vertices, closed out and closed in by turns, from vertex 1 on; the core
  // is what is left.
  struct Piece {
    int first, size;
    bool closedOut;
  };
  std::vector<Piece> made;
  int next = 1;
  for (int i = 0; i < pieces; ++i) {
    int room = Size - MinimumCore - (next - 1) - 2 * (pieces - i - 1);
    int size = std::min(room, 2 + random.below(3));
    made.push_back({next, size, i % 2 == 0});
    addStrongPiece(graph, next, size, 40, random);
    next += size;
  }
  std::vector<int> core;
  for (int v = next; v <= Size; ++v) core.push_back(v);
  for (int from : core)
    for (int to : core)
      if (from != to && random.chance(corePercent)) graph.edges.emplace_back(from, to);
  addPath(graph, next, Size);
  // Each piece is joined to three vertices of the core, through two of its own at least, and to the
  // pieces of the other kind, always in the direction its kind allows.
  for (const Piece& piece : made) {
    int join = 0;
    for (int outside : drawn(core, 3, random)) {
      int inside = piece.first + join++ % piece.size;
      if (piece.closedOut)
        graph.edges.emplace_back(outside, inside);
      else
        graph.edges.emplace_back(inside, outside);
    }
    if (!piece.closedOut) continue;
    for (const Piece& source : made)
      if (!source.closedOut && random.chance(50))
        graph.edges.emplace_back(source.first + random.below(source.size),
                                 piece.first + random.below(piece.size));
  }
  return disguised(std::move(graph), seed);
}

EdgeList forwardDense(int percent, int backEdges, std::uint64_t seed) {
  SeededRandom random(seed);
  EdgeList graph{Size, {}};
  addPath(graph, 1, Size);
  for (int from = 1; from <= Size; ++from)
    for (int to = from + 2; to <= Size; ++to)
      if (random.chance(percent)) graph.edges.emplace_back(from, to);
  for (int i = 0; i < backEdges; ++i) {
    int to = 1 + random.below(Size - 1);
    graph.edges.emplace_back(to + 1 + random.below(Size - to), to);
  }
  return disguised(std::move(graph), seed);
}

EdgeList rarePath(int backEdges, int skips, std::uint64_t seed) {
  SeededRandom random(seed);
  EdgeList graph{Size, {}};
  addPath(graph, 1, Size);
  for (int i = 0; i < backEdges; ++i) {
    int to = 1 + random.below(Size - 1);
    int from = to + 1 + random.below(Size - to);
    graph.edges.emplace_back(from, to);
  }
  for (int i = 0; i < skips; ++i) {
    int from = 1 + random.below(Size - 2);
    int to = from + 2 + random.below(Size - from - 1);
    graph.edges.emplace_back(from, to);
  }
  return disguised(std::move(graph), seed);
}
