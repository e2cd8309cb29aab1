#include "solver/cover_bound.h"

#include <algorithm>
#include <numeric>

#include "solver/matching.h"

namespace {

// At least one path, and n minus a maximum matching.
int matchingBound(const Digraph& graph) {
  int order[MaxDigraphSize];
  int next[MaxDigraphSize];
  std::iota(order, order + graph.size, 0);
  return std::max(1, graph.size - maximumMatching(graph, order, next));
}

// A heaviest antichain weighs the total weight minus a largest set of links from a unit of one
// piece's weight to a unit of a later piece's (weighted Dilworth: chains through the order of
// the pieces, each piece on as many as it weighs). The units are at most n: a graph again.
int antichainBound(const Digraph& graph) {
  std::uint32_t reach[MaxDigraphSize];
  std::copy(graph.out, graph.out + graph.size, reach);
  for (bool grown = true; grown;) {
    grown = false;
    for (int v = 0; v < graph.size; ++v) {
      std::uint32_t more = reach[v];
      for (std::uint32_t rest = reach[v]; rest != 0; rest &= rest - 1)
        more |= reach[__builtin_ctz(rest)];
      grown = grown || more != reach[v];
      reach[v] = more;
    }
  }
  std::uint32_t pieceOf[MaxDigraphSize] = {};  // by its vertices
  int unitPiece[MaxDigraphSize];               // the first vertex of each unit's piece
  int units = 0;
  for (int v = 0; v < graph.size; ++v) {
    if (pieceOf[v] != 0) continue;
    std::uint32_t piece = 1u << v;
    for (int w = v + 1; w < graph.size; ++w)
      if ((reach[v] >> w & 1) && (reach[w] >> v & 1)) piece |= 1u << w;
    for (std::uint32_t rest = piece; rest != 0; rest &= rest - 1)
      pieceOf[__builtin_ctz(rest)] = piece;
    int vertexOf[MaxDigraphSize];
    for (int weight = matchingBound(induced(graph, piece, vertexOf)); weight > 0; --weight)
      unitPiece[units++] = v;
  }
  Digraph links;
  links.size = units;
  for (int a = 0; a < units; ++a)
    for (int b = 0; b < units; ++b) {
      int from = unitPiece[a], to = unitPiece[b];
      if (from != to && (reach[from] & pieceOf[to]) != 0) {
        links.out[a] |= 1u << b;
        links.in[b] |= 1u << a;
      }
    }
  int order[MaxDigraphSize];
  int next[MaxDigraphSize];
  std::iota(order, order + units, 0);
  return units - maximumMatching(links, order, next);
}

}  // namespace

int coverLowerBound(const Digraph& graph) {
  return std::max(matchingBound(graph), antichainBound(graph));
}
