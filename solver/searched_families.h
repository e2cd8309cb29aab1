// The families the search for hard tests draws from, and that make-tests rebuilds the found
// tests from: each graph is made from its family, its size, an edge chance and a seed alone,
// then relabelled and its edges shuffled, so that nothing of its making shows in the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "solver/edge_list.h"
#include "solver/seeded_random.h"

struct SearchedFamily {
  const char* name;
  const char* description;  // what its graphs are, for a test's description
  // Vertex-disjoint paths planted to cover every vertex: the optimum is at most this many.
  int plantedPaths;
  EdgeList (*build)(int n, int percent, SeededRandom& random);
};

const std::vector<SearchedFamily>& searchedFamilies();

// Nothing when no family has that name.
const SearchedFamily* searchedFamily(const std::string& name);

// Copies of the piece on n vertices, apart, as many as fit; any vertices left over are alone. A
// try that gets each copy right with some chance gets them all right at once with that chance to
// the power of the copies.
EdgeList copiesOf(const EdgeList& piece, int n);

EdgeList searchedGraph(const SearchedFamily& family, int n, int percent, std::uint64_t seed);

// The graph with edges from `leader` to every other vertex: one weakly connected piece, of which
// a cover of the rest covers the whole with the leader put before one of its paths.
EdgeList ledFrom(EdgeList graph, int leader);

// The family's graph as a test: on fewer vertices than a test may have, with the rest after it
// and the last of them leading to every other. Up to 24 vertices, or piece by piece, a contestant
// can afford the exact program and keep a heuristic for the rest, so a test meets a heuristic only
// as one piece of 25.
EdgeList searchedTest(const SearchedFamily& family, int n, int percent, std::uint64_t seed);
