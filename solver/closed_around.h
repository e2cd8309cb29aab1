// A small graph as a test of 25 vertices that no reduction a contestant can spot splits: the
// graph's pieces are closed out (edges lead into them, none out) around a core with a path
// through it, so every piece holds the end of a path and the least cover lies above the matching
// bound, while each piece must still be covered as well as alone. The search for hard tests
// embeds its candidates so, and make-tests rebuilds the found tests the same way.
#pragma once

#include <cstdint>
#include <optional>

#include "solver/edge_list.h"
#include "solver/searched_families.h"

// The most vertices a graph may have to leave room for the core.
inline constexpr int MaxClosedIn = 18;

// The first of a few embeddings drawn from `seed` that is truly one piece with its optimum above
// the matching bound (solver/graph_figures.h); nothing when none is, or the graph is too large.
std::optional<EdgeList> closedAround(const EdgeList& graph, std::uint64_t seed);

// The family's graph as a test: closedAround with the candidate's own seed.
std::optional<EdgeList> searchedTest(const SearchedFamily& family, int n, int percent,
                                     std::uint64_t seed);
