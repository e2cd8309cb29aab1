// A graph's input file as the problem-setter tools require it, in the reader's layout: n in
// 1..25 alone on the first line, then at most MaxEdgeLines lines of one edge each, two vertex
// numbers in 1..n, every number plain decimal (digits only, no leading zero). The checker reads
// any such input the same way.
#pragma once

#include <cstdint>

#include "solver/digraph.h"
#include "tools/graph_file_reader.h"

// The bound the statements give: repeats count, so that a contestant can size the input by it.
constexpr std::int64_t MaxEdgeLines = 200000;

// The token just read as a plain decimal number; faults otherwise. A value too large for any
// range the tools check comes back as 1000000000.
std::int64_t plainNumber(const GraphFileReader& reader);

// The token just read as a vertex of a graph of n vertices, numbered from 1; faults otherwise.
int vertexNumber(const GraphFileReader& reader, int n);

// Reads and checks the whole input; faults at the first thing wrong. The file's vertex v is the
// graph's v - 1.
Digraph readStrictInput(GraphFileReader& input);
