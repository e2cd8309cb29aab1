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
