// A lower bound on the number of paths in any cover of a graph, the larger of two:
// - n minus a maximum matching: the paths of a cover are matched edges, n minus their count;
// - a heaviest antichain of strongly connected pieces (no path of the graph from one to
//   another), each weighing its own matching bound: a path enters at most one of them, and
//   covers a connected run of each piece it enters.
// The first misses paths forced by cycles, which a matching may close; the second counts
// those that come from pieces no path can link, such as two cycles with no way between them.
#pragma once

#include "tools/digraph.h"

int coverLowerBound(const Digraph& graph);
