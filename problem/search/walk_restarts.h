// A model, in the search's own process, of the wrong submission greedy_walks: restarts of
// randomized greedy walks, each weighing its next vertex by the uncovered vertices around it by
// one of five rules and a share of choices made at random, then joining paths end to start. A
// climb runs it millions of times a step; the programs themselves, run as processes, still decide
// what is kept.
#pragma once

#include <cstdint>
#include <string>

#include "solver/digraph.h"

// Of the first `restarts` restarts drawn from `state`, how many end with at most `optimum` paths.
// The same arguments give the same count on every machine.
long restartsReaching(const Digraph& graph, int optimum, long restarts, std::uint64_t state);

// The submission's output with its budget of weighed candidates set to `budget` and its random
// numbers drawn from `state`: the first best cover of its restarts.
std::string walksCover(const Digraph& graph, long budget, std::uint64_t state);
