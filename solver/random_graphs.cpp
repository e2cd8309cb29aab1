/*
 * Draws random graphs and disguises them by renumbering or reordering, all from the caller's
 * generator.
 */
#include "solver/random_graphs.h"

EdgeList randomGraph(int n, int percent, SeededRandom& random) {
  EdgeList graph{n, {}};
  for (int from = 1; from <= n; ++from)
    for (int to = 1; to <= n; ++to)
      if (from != to && random.chance(percent)) graph.edges.emplace_back(from, to);
  return graph;
}

EdgeList relabelled(EdgeList graph, SeededRandom& random) {
  std::vector<int> label(static_cast<std::size_t>(graph.n));
  for (int v = 1; v <= graph.n; ++v) label[static_cast<std::size_t>(v - 1)] = v;
  // Still a permutation, so distinct edges stay distinct.
  random.shuffle(label);
  for (auto& [from, to] : graph.edges) {
    from = label[static_cast<std::size_t>(from - 1)];
    to = label[static_cast<std::size_t>(to - 1)];
  }
  return graph;
}

EdgeList shuffled(EdgeList graph, SeededRandom& random) {
  random.shuffle(graph.edges);
  return graph;
}
