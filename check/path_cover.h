// The path cover check: the input is a directed graph, the contestant's output covers every
// vertex with vertex-disjoint paths along its edges, and the jury's answer is the least number
// of such paths.
#pragma once

#include <cstdint>

#include "framework/fault.h"

inline constexpr int MaxVertex = 25;
// The virtual vertex with an edge to every vertex, from which every path starts.
inline constexpr int StartVertex = 0;

// The check's own faults (framework/fault.h), with their numbers.
enum PathCoverFault : std::uint8_t {
  RepeatedVertex = CheckFaults,  // the vertex
  MissingEdge,                   // the edge's two ends (the first StartVertex at a path's start), n
  UncoveredVertex,               // the vertex
  NotOptimal,                    // the contestant's count, the jury's
  JuryBeaten,                    // the contestant's count, the jury's
  BadVertexCount,                // n
  BadVertexNumber,               // the vertex
};

extern std::int16_t vertexCount;
// edgeTable[a][b]: an edge from a to b; row StartVertex holds the start edges.
extern bool edgeTable[MaxVertex + 1][MaxVertex + 1];

// Reads n and the edge pairs from the input.
void readGraph();
// Verifies the contestant's paths against the graph and the jury's count; never returns.
[[noreturn]] void checkPaths();
