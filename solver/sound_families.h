// Graphs of 25 vertices that are hard for whole classes of solutions, each from a seed alone,
// relabelled and its edges shuffled so that nothing of its making shows in the file. The setters'
// search scans seeds for graphs whose figures (solver/graph_figures.h) meet a target, and
// make-tests rebuilds the kept ones from their seeds.
#pragma once

#include <cstdint>

#include "solver/edge_list.h"

// Closed pieces around a core: a few strongly connected pieces that no edge leaves and a few
// that no edge enters, each joined to the core and to each other by several vertices. A path ends
// in at most one closed-out piece and starts in at most one closed-in piece, while a matching
// closes every piece's cycles, so the optimum lies above the matching bound by about the number
// of pieces less one. `corePercent` is the core's edge chance: a dense core gives an exact
// search a flood of partial paths to try before it gives up on the bound.
EdgeList closedPieces(int pieces, int corePercent, std::uint64_t seed);

// A path through all 25 among forward edges of the given chance (from each vertex to any later
// one along it) and a few back edges: dense, yet the path is often the only one through all,
// and a local search that has two paths where it needs one finds no move that joins them.
EdgeList forwardDense(int percent, int backEdges, std::uint64_t seed);

// A path through all 25 among back edges and a few skips forward, sparse enough that only a
// handful of other paths through all exist.
EdgeList rarePath(int backEdges, int skips, std::uint64_t seed);
