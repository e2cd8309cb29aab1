// A directed graph of at most 25 vertices numbered from 0, as bit sets of neighbours and without
// loops: what the solver takes, and how its parts hand a graph, or a piece of one, to each other.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int MaxDigraphSize = 25;

struct Digraph {
  int size = 0;
  std::uint32_t out[MaxDigraphSize] = {};  // bit w of out[v]: an edge from v to w
  std::uint32_t in[MaxDigraphSize] = {};   // bit v of in[w]: the same edge
};

// Adds the edge from `from` to `to`; a loop is left out, since no path can use one.
inline void addEdge(Digraph& graph, int from, int to) {
  if (from == to) return;
  graph.out[from] |= 1u << to;
  graph.in[to] |= 1u << from;
}

// Paths as their vertices in order.
using Paths = std::vector<std::vector<int>>;

// The vertices of `members` as a graph of their own, numbered 0.. in their order; vertexOf
// receives each one's number in `graph`.
Digraph induced(const Digraph& graph, std::uint32_t members, int* vertexOf);
