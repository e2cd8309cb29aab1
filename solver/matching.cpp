/*
 * Grows a matching from each vertex in turn, with previous and next kept as mirror images.
 */
#include "solver/matching.h"

#include <algorithm>

namespace {

bool augment(const Digraph& graph, const int* order, int u, int* previous, int* next,
             std::uint32_t& seen) {
  for (int i = 0; i < graph.size; ++i) {
    int w = order[i];
    if ((seen >> w & 1) || !(graph.out[u] >> w & 1)) continue;
    seen |= 1u << w;
    // If w is taken, its holder must first move to another successor; that call overwrites the
    // holder's next, so no stale link remains.
    if (previous[w] == -1 || augment(graph, order, previous[w], previous, next, seen)) {
      previous[w] = u;
      next[u] = w;
      return true;
    }
  }
  return false;
}

}  // namespace

int maximumMatching(const Digraph& graph, const int* order, int* next) {
  int previous[MaxDigraphSize];
  std::fill(previous, previous + graph.size, -1);
  std::fill(next, next + graph.size, -1);
  int size = 0;
  for (int i = 0; i < graph.size; ++i) {
    // Cleared for each start, so one attempt tries a vertex at most once and ends.
    std::uint32_t seen = 0;
    if (augment(graph, order, order[i], previous, next, seen)) ++size;
  }
  return size;
}
