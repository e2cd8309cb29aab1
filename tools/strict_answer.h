// The jury's answer to a test as the tools require it, in the reader's layout: the number of
// paths k alone on the first line, then nothing (the count alone, which is all the checker reads
// of it) or k lines, each a path, that the checker would accept as a contestant's output. Either
// way k must be the least number of paths.
#pragma once

#include "solver/digraph.h"
#include "tools/graph_file_reader.h"

// Reads and checks the whole answer to the graph read from `input`; faults at the first thing
// wrong, in the checker's order: for each vertex of a path a repeat before a missing edge, all
// paths before the count of paths and the vertices left out, and all of that before the optimum.
void checkStrictAnswer(GraphFileReader& answer, const Digraph& graph, const GraphFileReader& input);
