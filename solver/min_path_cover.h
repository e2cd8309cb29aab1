// The least number of vertex-disjoint paths that cover a directed graph, with such paths, exact
// in bounded time. Edges that some optimal cover must take are merged first, and each weakly
// connected piece (no path leaves one) is solved apart: a fast cover that meets a lower bound is
// optimal (cliques, stars, tournaments, most random graphs); where it does not, a search over
// the cycles of maximum matchings settles sparse pieces, and a dynamic program over vertex
// subsets, at most about half a second, any piece the search gives up on.
#pragma once

#include "solver/digraph.h"

// The paths in the order of their first vertices.
Paths minimumPathCover(const Digraph& graph);
