// A maximum matching of out-copies to in-copies along a graph's edges: a set of edges no two of
// which leave one vertex or enter one vertex, as large as can be. Its edges make paths and cycles.
#pragma once

#include "solver/digraph.h"

// Kuhn's augmenting paths, trying the vertices and their successors in `order` (a permutation of
// the vertices): next[v] is the vertex the matching takes after v, or -1. Returns the size.
int maximumMatching(const Digraph& graph, const int* order, int* next);
