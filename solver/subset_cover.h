// The exact minimum path cover of a graph by a dynamic program over its vertex subsets. It takes
// time and memory in proportion to 2^n: about half a second and 128 MiB at 25 vertices, 1 ms at
// 16; the solver calls it only where the fast cover misses the bound and the cycle search gives
// up.
#pragma once

#include "solver/digraph.h"

Paths subsetCover(const Digraph& graph);
