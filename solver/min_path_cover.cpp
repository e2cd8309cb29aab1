#include "solver/min_path_cover.h"

#include <algorithm>

#include "solver/cover_bound.h"
#include "solver/cycle_search.h"
#include "solver/digraph.h"
#include "solver/path_joining.h"
#include "solver/subset_cover.h"

namespace {

// The graph with vertices numbered from 0, where an alive vertex stands for a chain of the
// input's vertices joined by forced edges: its predecessors are the first one's, its successors
// the last one's.
struct ChainGraph {
  Digraph graph;
  std::uint32_t alive = 0;
  std::vector<int> chain[MaxDigraphSize];
};

// Where v's only successor is w and w's only predecessor is v, some optimal cover takes v -> w.
// A cover that does not ends a path at v and starts one at w; were they two paths, they would
// join into one, so they are one path w ... v, and cutting the cycle that v -> w closes just
// after w gives a path with v -> w and the same vertices.
void mergeForcedEdges(ChainGraph& chains) {
  Digraph& g = chains.graph;
  for (bool merged = true; merged;) {
    merged = false;
    for (std::uint32_t rest = chains.alive; rest != 0; rest &= rest - 1) {
      int v = __builtin_ctz(rest);
      if (!(chains.alive >> v & 1) || __builtin_popcount(g.out[v]) != 1) continue;
      int w = __builtin_ctz(g.out[v]);
      if (g.in[w] != 1u << v) continue;
      chains.chain[v].insert(chains.chain[v].end(), chains.chain[w].begin(), chains.chain[w].end());
      // An edge from w back to v would be a loop of the chain; no path can use it.
      g.out[v] = g.out[w] & ~(1u << v);
      g.in[v] &= ~(1u << w);
      for (std::uint32_t next = g.out[v]; next != 0; next &= next - 1) {
        int x = __builtin_ctz(next);
        g.in[x] = (g.in[x] & ~(1u << w)) | 1u << v;
      }
      chains.alive &= ~(1u << w);
      merged = true;
    }
  }
}

// The alive vertices that edges in either direction connect to `start`.
std::uint32_t componentOf(const Digraph& g, int start) {
  std::uint32_t reached = 1u << start, grown = 0;
  while (grown != reached) {
    std::uint32_t fresh = reached & ~grown;
    grown = reached;
    for (; fresh != 0; fresh &= fresh - 1) {
      int v = __builtin_ctz(fresh);
      reached |= g.out[v] | g.in[v];
    }
  }
  return reached;
}

}  // namespace

Paths minimumPathCover(const Digraph& graph) {
  ChainGraph chains;
  Digraph& g = chains.graph;
  g = graph;
  for (int v = 0; v < g.size; ++v) chains.chain[v] = {v};
  chains.alive = (1u << g.size) - 1;
  mergeForcedEdges(chains);

  Paths cover;
  for (std::uint32_t left = chains.alive; left != 0;) {
    std::uint32_t members = componentOf(g, __builtin_ctz(left));
    left &= ~members;
    int vertexOf[MaxDigraphSize];
    Digraph piece = induced(g, members, vertexOf);
    int bound = coverLowerBound(piece);
    Paths paths = joinedCover(piece, bound);
    if (static_cast<int>(paths.size()) > bound && !cycleSearch(piece, paths))
      paths = subsetCover(piece);
    for (const std::vector<int>& path : paths) {
      cover.emplace_back();
      for (int i : path) {
        const std::vector<int>& chain = chains.chain[vertexOf[i]];
        cover.back().insert(cover.back().end(), chain.begin(), chain.end());
      }
    }
  }
  std::sort(cover.begin(), cover.end());
  return cover;
}
