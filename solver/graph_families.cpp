// The families of known optimum, each built with the reason for its optimum beside it.
#include "solver/graph_families.h"

namespace {

std::string number(int value) {
  return std::to_string(value);
}

// "K" + number(k) trips a false warning of GCC 12 (-Wrestrict) once inlined.
std::string clique(int k) {
  std::string name = "K";
  return name.append(number(k));
}

}  // namespace

std::vector<GraphFamily> graphFamilies() {
  std::vector<GraphFamily> all;
  // A complete graph has a path through all its vertices; isolated vertices are paths alone.
  for (int k = 1; k <= 25; ++k) {
    GraphFamily f{clique(k), {k, {}}, 1};
    addClique(f.graph, 1, k);
    all.push_back(f);
    if (k == 25) continue;
    GraphFamily isolated{clique(k) + " and isolated vertices", {25, f.graph.edges}, 1 + 25 - k};
    all.push_back(isolated);
  }
  // Blocks of s vertices from vertex 1, what is left over isolated: one path a block.
  for (int s = 2; s <= 12; ++s) {
    GraphFamily cliques{"disjoint " + clique(s), {25, {}}, 25 / s + 25 % s};
    GraphFamily cycles{"disjoint cycles of " + number(s), {25, {}}, 25 / s + 25 % s};
    // Each block's last vertex has an edge to the next block's first: one path for the chain.
    GraphFamily chain{clique(s) + " chained by one edge", {25, {}}, 1 + 25 % s};
    for (int first = 1; first + s - 1 <= 25; first += s) {
      addClique(cliques.graph, first, first + s - 1);
      addClique(chain.graph, first, first + s - 1);
      if (first + 2 * s - 1 <= 25) chain.graph.edges.emplace_back(first + s - 1, first + s);
      for (int i = 0; i < s; ++i) cycles.graph.edges.emplace_back(first + i, first + (i + 1) % s);
    }
    all.push_back(cliques);
    if (s <= 6) all.push_back(cycles);
    all.push_back(chain);
  }
  for (int a = 1; a <= 24; ++a) {
    GraphFamily f{clique(a) + " and " + clique(25 - a) + " joined by one edge", {25, {}}, 1};
    addClique(f.graph, 1, a);
    addClique(f.graph, a + 1, 25);
    f.graph.edges.emplace_back(a, a + 1);
    all.push_back(f);
  }
  // Each sink ends a path.
  GraphFamily sinks{"K12 feeding 13 sinks", {25, {}}, 13};
  addClique(sinks.graph, 1, 12);
  for (int a = 1; a <= 12; ++a)
    for (int b = 13; b <= 25; ++b) sinks.graph.edges.emplace_back(a, b);
  all.push_back(sinks);
  GraphFamily chained{"five K5 chained one way", {25, {}}, 1};
  for (int block = 0; block < 5; ++block) {
    addClique(chained.graph, 1 + 5 * block, 5 + 5 * block);
    for (int a = 0; block < 4 && a < 5; ++a)
      for (int b = 0; b < 5; ++b)
        chained.graph.edges.emplace_back(1 + 5 * block + a, 6 + 5 * block + b);
  }
  all.push_back(chained);
  // A star's centre joins at most two leaves, one with each edge direction.
  GraphFamily out{"a star outwards", {25, {}}, 24}, in{"a star inwards", {25, {}}, 24};
  GraphFamily both{"a star both ways", {25, {}}, 23};
  GraphFamily path{"a path both ways", {25, {}}, 1};
  GraphFamily tournament{"a transitive tournament", {25, {}}, 1};
  for (int v = 2; v <= 25; ++v) {
    out.graph.edges.emplace_back(1, v);
    in.graph.edges.emplace_back(v, 1);
    both.graph.edges.insert(both.graph.edges.end(), {{1, v}, {v, 1}});
    path.graph.edges.insert(path.graph.edges.end(), {{v - 1, v}, {v, v - 1}});
    for (int u = 1; u < v; ++u) tournament.graph.edges.emplace_back(u, v);
  }
  all.insert(all.end(), {out, in, both, path, tournament});
  // Three K8 that vertex 1 enters at their first vertex and leaves from their last: one path
  // can pass through the hub from one clique into another, never a third. Every bound says one
  // path, and the cliques' symmetry defeats the search over cycles.
  GraphFamily hub{"a hub between three K8", {25, {}}, 2, true};
  for (int first = 2; first <= 18; first += 8) {
    addClique(hub.graph, first, first + 7);
    hub.graph.edges.insert(hub.graph.edges.end(), {{1, first}, {first + 7, 1}});
  }
  all.push_back(hub);
  return all;
}

std::string inputOf(const GraphFamily& family, bool noise) {
  if (!noise) return inputText(family.graph);
  EdgeList noisy = family.graph;
  noisy.edges.insert(noisy.edges.end(), family.graph.edges.begin(), family.graph.edges.end());
  for (int v = 1; v <= family.graph.n; ++v) noisy.edges.emplace_back(v, v);
  return inputText(noisy);
}
