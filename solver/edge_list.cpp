/*
 * Builds edge lists from simple shapes and turns them into input text or the solver's bit sets.
 */
#include "solver/edge_list.h"

std::string edgeLines(const EdgeList& graph) {
  std::string lines;
  for (const auto& [from, to] : graph.edges)
    lines += std::to_string(from) + " " + std::to_string(to) + "\n";
  return lines;
}

std::string inputText(const EdgeList& graph) {
  return std::to_string(graph.n) + "\n" + edgeLines(graph);
}

void addPath(EdgeList& graph, int first, int last) {
  for (int v = first; v < last; ++v) graph.edges.emplace_back(v, v + 1);
}

// With first == last the path adds nothing and the closing edge is a loop.
void addCycle(EdgeList& graph, int first, int last) {
  addPath(graph, first, last);
  graph.edges.emplace_back(last, first);
}

void addClique(EdgeList& graph, int first, int last) {
  for (int from = first; from <= last; ++from)
    for (int to = first; to <= last; ++to)
      if (from != to) graph.edges.emplace_back(from, to);
}

// Needs n at most MaxDigraphSize and ends in 1..n; repeats vanish because addEdge sets bits.
Digraph digraphOf(const EdgeList& graph) {
  Digraph digraph;
  digraph.size = graph.n;
  for (const auto& [from, to] : graph.edges) addEdge(digraph, from - 1, to - 1);
  return digraph;
}
