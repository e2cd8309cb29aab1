// A test's graph as it is written: the vertex count and the edges in the order listed, vertices
// from 1, loops and repeats kept. make-tests, the search for hard tests, the families of known
// optimum, the tests and the benchmark all describe their graphs this way.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "solver/digraph.h"

struct EdgeList {
  int n = 0;
  std::vector<std::pair<int, int>> edges;  // from, to
};

// One line "FROM TO" an edge.
std::string edgeLines(const EdgeList& graph);
// The whole input: n, then the edges.
std::string inputText(const EdgeList& graph);

// The edges first -> first+1 -> ... -> last; addCycle closes them with last -> first.
void addPath(EdgeList& graph, int first, int last);
void addCycle(EdgeList& graph, int first, int last);
// Every edge between two distinct vertices of first..last.
void addClique(EdgeList& graph, int first, int last);

// The solver's form, numbered from 0, loops and repeats dropped.
Digraph digraphOf(const EdgeList& graph);
