// The solver's exact cover as the tools run it: running out of memory, which the subset
// program's table of 128 MiB can under a limit of address space, is a fault of the run like any
// other, "INPUT: not enough memory for the exact search", and not an abort.
#pragma once

#include "solver/digraph.h"
#include "tools/graph_file_reader.h"

// The least cover of the graph read from `input`.
Paths exactCover(const Digraph& graph, const GraphFileReader& input);
