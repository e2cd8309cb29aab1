// A lower bound on the number of paths in any cover of a graph, the larger of two:
// - n minus a maximum matching: a cover's edges are a matching, and it has n minus their count
//   paths;
// - a heaviest antichain of strongly connected pieces (pieces that no path of the graph leads
//   between), each weighing its own matching bound: a path meets at most one piece of such a
//   set, and its vertices in that piece are a path of the piece.
// The first misses paths forced by cycles, which a matching may close; the second counts
// those that come from pieces no path can link, such as two cycles with no way between them.
#pragma once

#include "solver/digraph.h"

int coverLowerBound(const Digraph& graph);
