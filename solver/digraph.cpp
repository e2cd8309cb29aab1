/*
 * Cuts the chosen vertices out of a graph, renumbered from 0.
 */
#include "solver/digraph.h"

Digraph induced(const Digraph& graph, std::uint32_t members, int* vertexOf) {
  int local[MaxDigraphSize] = {};
  Digraph piece;
  for (std::uint32_t rest = members; rest != 0; rest &= rest - 1) {
    vertexOf[piece.size] = __builtin_ctz(rest);
    // Members 2 and 4 give vertexOf {2, 4}, with local[2] = 0 and local[4] = 1.
    local[vertexOf[piece.size]] = piece.size;
    ++piece.size;
  }
  for (int i = 0; i < piece.size; ++i)
    for (std::uint32_t next = graph.out[vertexOf[i]] & members; next != 0; next &= next - 1) {
      int j = local[__builtin_ctz(next)];
      piece.out[i] |= 1u << j;
      piece.in[j] |= 1u << i;
    }
  return piece;
}
