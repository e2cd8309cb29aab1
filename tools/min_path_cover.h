// The least number of vertex-disjoint paths that cover a directed graph, with such paths. For a
// graph without cycles it is n minus a maximum matching of out-copies to in-copies along the
// edges; with cycles a matching can close a cycle, which no path can, so the matching is only
// a bound, and a search over the edges of such cycles finds the optimum.
#pragma once

#include <cstdint>
#include <vector>

struct PathCover {
  std::vector<std::vector<int>> paths;
};

// Vertices 1..n (n at most 25); out[v] has bit w set for an edge from v to w.
PathCover minimumPathCover(int n, const std::uint32_t* out);
