// Figures that tell how hard a graph is as a test, for whole classes of solutions rather than
// for one submission: whether it is one piece that no reduction splits, how far its least cover
// lies above the bound a matching gives, how much work an exact search spends on it, and how
// many Hamiltonian paths it has. The setters' search for tests and the suite's check of the
// built data compute them; the checker never does.
#pragma once

#include <cstdint>

#include "solver/digraph.h"

// No edge direction counted: every vertex reaches every other.
bool weaklyConnected(const Digraph& graph);
// A vertex with an edge to every other vertex, or from every other vertex, which a program can
// take out exactly (it goes first, or last, on any path).
bool hasUniversalVertex(const Digraph& graph);
// Weakly connected, without a universal vertex, and still weakly connected without any one
// vertex: no cut a contestant can spot splits it.
bool trulyOnePiece(const Digraph& graph);

// max(1, n minus a maximum matching of out-copies to in-copies): every cover has at least this
// many paths.
int matchingBound(const Digraph& graph);

// Truly one piece, with its least cover above the matching bound: the shape every found test
// has, so that neither a split nor a search that stops at the bound solves it.
bool onePieceAboveBound(const Digraph& graph);

// An exact search over paths as a strong contestant writes it: for k from the matching bound
// up, a depth-first extension of the open path or a new path from any uncovered vertex, cut
// where the paths so far plus the matching bound of what is left exceed k, with a table of the
// states (uncovered set, open end, paths so far) that failed. `work` counts the states it
// visits, and the search stops once it reaches `cap`.
struct SearchWork {
  std::uint64_t work = 0;
  bool finished = false;  // false when the cap stopped it
  int paths = 0;          // the least cover, when finished
};
SearchWork exactSearchWork(const Digraph& graph, std::uint64_t cap);

// The number of Hamiltonian paths, each counted once as its sequence of vertices, or `cap` when
// there are at least that many.
std::uint64_t hamiltonianPaths(const Digraph& graph, std::uint64_t cap);
