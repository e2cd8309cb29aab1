// The exact search for graphs whose maximum matchings close few cycles (sparse graphs, random
// ones): a matching without a cycle is a cover by n - matching paths, and of a cycle's edges one
// must go. The search branches on which one, each branch keeping the cycle's earlier edges, and
// bounds each branch by its matching. Symmetric dense graphs make it branch without end, so it
// gives up after a fixed number of matchings.
#pragma once

#include "solver/digraph.h"

// Replaces `best` by a cover with fewer paths where one exists; true when it finished, so that
// `best` is then optimal, false when it gave up.
bool cycleSearch(const Digraph& graph, Paths& best);
