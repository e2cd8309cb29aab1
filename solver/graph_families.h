// Graphs with a known least cover, built the way hard tests are: complete graphs, disjoint and
// chained cliques, cycles, stars, paths, tournaments. The symmetric ones make a search over
// cycles branch without end. Shared by the property test, which checks the solver's count and
// cover on each, and the benchmark, which times the solver on each.
#pragma once

#include <string>
#include <vector>

#include "solver/edge_list.h"

struct GraphFamily {
  std::string label;
  EdgeList graph;
  int optimum;
  // Built so that no bound meets the best cover found fast, nor can the search over cycles
  // finish: the exact search over vertex subsets decides, its worst case at 25 vertices.
  bool forSubsetSearch = false;
};

std::vector<GraphFamily> graphFamilies();

// The test's input; with `noise` every edge twice and a loop at every vertex, which change
// nothing.
std::string inputOf(const GraphFamily& family, bool noise);
