// The path cover check: the input is a directed graph, the contestant's output covers every
// vertex with vertex-disjoint paths along its edges, and the jury's answer is the least number
// of such paths.
#pragma once

#include <cstdint>

inline constexpr int MaxVertex = 25;
// The virtual vertex with an edge to every vertex, from which every path starts.
inline constexpr int StartVertex = 0;

extern std::int16_t vertexCount;
// edgeTable[a][b]: an edge from a to b; row StartVertex holds the start edges.
extern bool edgeTable[MaxVertex + 1][MaxVertex + 1];

// Reads n and the edge pairs from the input.
void readGraph();
// Verifies the contestant's paths against the graph and the jury's count; never returns.
[[noreturn]] void checkPaths();
