/*
 * Builds the list of test inputs for covering a digraph's vertices with the fewest paths that
 * share no vertex, from tiny exhaustive cases to an input of 1 MiB. Each group function appends
 * its family of graphs to one shared vector, and designedTests fixes the order by the order of its
 * calls. Random graphs, relabellings and shuffles draw from generators with constant seeds. Tests
 * in a group that share a generator depend on the draws before them, so a new draw belongs after
 * the existing ones if their inputs are to stay the same.
 */
#include "problem/maker/designed_tests.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "problem/maker/sound_tests.h"
#include "solver/edge_list.h"
#include "solver/random_graphs.h"

namespace {

using Edge = std::pair<int, int>;

// The graph is turned into input text at once, so a caller may go on changing it afterwards.
void add(std::vector<ProblemTest>& tests, std::string name, const EdgeList& graph,
         std::string description) {
  tests.push_back({std::move(name), inputText(graph), std::move(description)});
}

// Every digraph without loops on 1 to 3 vertices, once up to isomorphism: an edge set is kept
// when no relabelling of it gives a smaller bit mask.
void addSmallGraphs(std::vector<ProblemTest>& tests) {
  for (int n = 1; n <= 3; ++n) {
    std::vector<Edge> pairs;
    for (int from = 1; from <= n; ++from)
      for (int to = 1; to <= n; ++to)
        if (from != to) pairs.push_back({from, to});
    // Holds the relabelling being tried: vertex v becomes order[v - 1].
    std::vector<int> order(static_cast<std::size_t>(n));
    int index = 0;
    // Bit i of the mask stands for pairs[i]. With n = 1 there are no pairs and the single mask 0
    // gives the graph without edges; n = 3 has 6 pairs and 64 masks, of which 16 are kept.
    for (unsigned mask = 0; mask < 1u << pairs.size(); ++mask) {
      // next_permutation visits every order only when it starts from the ascending one, and the
      // previous mask may have stopped halfway, so the order is reset for each mask.
      for (int v = 0; v < n; ++v) order[static_cast<std::size_t>(v)] = v + 1;
      bool smallest = true;
      do {
        unsigned image = 0;
        for (std::size_t bit = 0; bit < pairs.size(); ++bit) {
          if ((mask >> bit & 1) == 0) continue;
          // A permutation keeps the two ends distinct, so the moved edge is itself in pairs and
          // the search below finds it.
          Edge moved = {order[static_cast<std::size_t>(pairs[bit].first - 1)],
                        order[static_cast<std::size_t>(pairs[bit].second - 1)]};
          image |= 1u << (std::find(pairs.begin(), pairs.end(), moved) - pairs.begin());
        }
        // For n = 2, bit 0 is 1 -> 2 and bit 1 is 2 -> 1. Swapping the labels turns mask 2 into
        // image 1, which is smaller, so mask 2 is dropped and mask 1 stands for both. An equal
        // image, as the first order gives, does not drop the mask.
        smallest = image >= mask;
      } while (smallest && std::next_permutation(order.begin(), order.end()));
      if (!smallest) continue;
      EdgeList graph{n, {}};
      for (std::size_t bit = 0; bit < pairs.size(); ++bit)
        if (mask >> bit & 1) graph.edges.push_back(pairs[bit]);
      // Counts only the kept shapes and restarts for each n, so the names run from small-2-1 to
      // small-2-3 and then from small-3-1.
      ++index;
      add(tests, "small-" + std::to_string(n) + "-" + std::to_string(index), graph,
          "Shape " + std::to_string(index) + " of the digraphs on " + std::to_string(n) +
              (n == 1 ? " vertex" : " vertices") + ", each shape once: every smallest case");
    }
  }
}

void addRandomGraphs(std::vector<ProblemTest>& tests) {
  const int percents[] = {2, 4, 6, 8, 10, 15, 25, 50, 90};
  for (int percent : percents) {
    // Each density has a seed of its own, so adding or removing a percentage leaves the other
    // graphs as they are.
    SeededRandom random(1000 + static_cast<std::uint64_t>(percent));
    add(tests, "random-" + std::to_string(percent), randomGraph(25, percent, random),
        "25 vertices, each edge with chance " + std::to_string(percent) +
            "%: a density from scattered paths to one");
  }
}

// A maximum matching of out-copies to in-copies may close a cycle, which no path can: n minus
// its size is then below the answer.
void addCycles(std::vector<ProblemTest>& tests) {
  const std::string closes = ": a maximum matching closes its cycles; rejects matching";
  SeededRandom random(2000);
  EdgeList twoCycles{25, {}};
  // The pairs run from 1, 2 to 23, 24 and leave 25 alone. The answer is 12 + 1 = 13 paths, while a
  // matching of 24 edges would suggest 25 - 24 = 1.
  for (int v = 1; v < 25; v += 2) addCycle(twoCycles, v, v + 1);
  add(tests, "cycles-of-two", shuffled(relabelled(twoCycles, random), random),
      "Twelve cycles of two and a lone vertex" + closes);

  EdgeList longCycle{25, {}};
  addCycle(longCycle, 1, 25);
  add(tests, "cycle-of-25", relabelled(longCycle, random), "One cycle through all 25" + closes);

  EdgeList disjoint{25, {}};
  // The cycles start at 1, 4, 8, 13 and 19; their lengths 3 + 4 + 5 + 6 + 7 use exactly the 25
  // vertices.
  for (int first = 1, length = 3; length <= 7; first += length, ++length)
    addCycle(disjoint, first, first + length - 1);
  add(tests, "cycles-of-3-to-7", shuffled(relabelled(disjoint, random), random),
      "Disjoint cycles of 3 to 7 vertices" + closes);

  EdgeList triangles{25, {}};
  // The last triangle is 22 to 24. One path for each triangle and one for vertex 25 make 9.
  for (int v = 1; v < 25; v += 3) addCycle(triangles, v, v + 2);
  add(tests, "triangles", shuffled(relabelled(triangles, random), random),
      "Eight triangles and a lone vertex" + closes);

  // A chain feeding a cycle: one path, if it enters the cycle and goes round.
  EdgeList tail{25, {}};
  addCycle(tail, 1, 10);
  addPath(tail, 11, 25);
  // Vertex 1 can now be entered from the cycle or from 25. Only the choice of 25 joins the chain
  // to the cycle's vertices; the other closes the cycle and leaves the chain apart.
  tail.edges.push_back({25, 1});
  add(tests, "chain-into-cycle", shuffled(relabelled(tail, random), random),
      "A chain into a cycle of 10: one path, entering the cycle and going round");

  // Both directions along a path: the matching pairs neighbours into 2-cycles.
  EdgeList bidirected{25, {}};
  addPath(bidirected, 1, 25);
  // As 25 is odd, pairing neighbours leaves one vertex over and a matching has at most 24 edges.
  // Its size still gives 25 - 24 = 1, but its edges may be twelve 2-cycles and a lone vertex
  // instead of a path.
  for (int v = 1; v < 25; ++v) bidirected.edges.push_back({v + 1, v});
  add(tests, "bidirected-path", shuffled(relabelled(bidirected, random), random),
      "A path with every edge both ways: one path, though a matching may pair neighbours");
}

// One Hamiltonian path through a random order of the vertices, among random edges.
void addPlantedPaths(std::vector<ProblemTest>& tests) {
  const int percents[] = {3, 8};
  for (int percent : percents) {
    SeededRandom random(3000 + static_cast<std::uint64_t>(percent));
    EdgeList graph = randomGraph(25, percent, random);
    // The path is laid along 1 to 25 and only then relabelled; without that step, visiting the
    // vertices in numeric order would find it.
    addPath(graph, 1, 25);
    add(tests, "hidden-path-" + std::to_string(percent),
        shuffled(relabelled(graph, random), random),
        "A path through all 25 among random edges of chance " + std::to_string(percent) +
            "%: one path");
  }
  // Closed into a Hamiltonian cycle, where a perfect matching exists.
  SeededRandom random(3100);
  EdgeList cycle = randomGraph(25, 3, random);
  // A perfect matching has 25 edges, so n minus its size is 0, while the answer is 1.
  addCycle(cycle, 1, 25);
  add(tests, "hidden-cycle", shuffled(relabelled(cycle, random), random),
      "A cycle through all 25 among random edges of chance 3%: a perfect matching closes "
      "cycles; rejects matching");
}

// Vertex 1 is the centre. With edges one way it can join just one leaf, which makes one path of
// two vertices and 23 single ones. With both ways, a path leaf, centre, leaf takes three vertices
// and leaves 22 alone, hence 23 paths.
void addStars(std::vector<ProblemTest>& tests) {
  EdgeList out{25, {}}, in{25, {}}, both{25, {}};
  for (int v = 2; v <= 25; ++v) {
    out.edges.push_back({1, v});
    in.edges.push_back({v, 1});
    both.edges.push_back({1, v});
    both.edges.push_back({v, 1});
  }
  SeededRandom random(4000);
  add(tests, "star-out", relabelled(out, random), "A star outwards: 24 paths");
  add(tests, "star-in", relabelled(in, random), "A star inwards: 24 paths");
  add(tests, "star-both-ways", shuffled(relabelled(both, random), random),
      "A star both ways: 23 paths, the centre joining two leaves");
}

void addCliques(std::vector<ProblemTest>& tests) {
  SeededRandom random(5000);
  EdgeList complete{25, {}};
  addClique(complete, 1, 25);
  // Not relabelled: every ordered pair is an edge, so new labels would give the same edge set.
  add(tests, "complete-25", complete, "The complete graph: one path; rejects too_many_paths");

  EdgeList withIsolated{25, {}};
  addClique(withIsolated, 1, 13);
  add(tests, "complete-13-and-12-isolated", relabelled(withIsolated, random),
      "A complete graph on 13 and 12 lone vertices: 13 paths");

  EdgeList two{25, {}};
  addClique(two, 1, 12);
  addClique(two, 13, 25);
  add(tests, "cliques-12-13", shuffled(relabelled(two, random), random),
      "Complete graphs on 12 and 13 vertices, apart: two paths");

  EdgeList five{25, {}};
  // The blocks start at 1, 6, 11, 16 and 21, so the last one ends at 25.
  for (int first = 1; first <= 25; first += 5) addClique(five, first, first + 4);
  add(tests, "cliques-5x5", shuffled(relabelled(five, random), random),
      "Five complete graphs on 5 vertices, apart: five paths");

  // Every edge from a lower to a higher vertex: no cycle, and one path.
  EdgeList tournament{25, {}};
  // This gives 25 * 24 / 2 = 300 edges, and 1 -> 2 -> ... -> 25 is the covering path.
  for (int from = 1; from <= 25; ++from)
    for (int to = from + 1; to <= 25; ++to) tournament.edges.push_back({from, to});
  add(tests, "transitive-tournament", shuffled(relabelled(tournament, random), random),
      "A transitive tournament: no cycle, one path");
}

void addLoopsAndDuplicates(std::vector<ProblemTest>& tests) {
  SeededRandom random(6000);
  // A loop on every vertex and nothing else: a matching of loops covers all, no path joins two.
  EdgeList loops{25, {}};
  // A matching that takes all 25 loops suggests 25 - 25 = 0 paths, though each vertex needs its
  // own.
  for (int v = 1; v <= 25; ++v) loops.edges.push_back({v, v});
  add(tests, "loops-only", loops,
      "A loop at every vertex and no other edge: 25 paths, though a matching may take the loops; "
      "rejects matching");

  EdgeList chain{25, {}};
  addPath(chain, 1, 25);
  for (int v = 1; v <= 25; v += 2) chain.edges.push_back({v, v});
  add(tests, "chain-with-loops", shuffled(relabelled(chain, random), random),
      "A path through all 25 with loops on the way: loops never lie on a path");

  EdgeList repeated = randomGraph(25, 6, random);
  // A copy to iterate over: the loop appends to repeated.edges, which may reallocate and
  // invalidate iterators into it.
  std::vector<Edge> edges = repeated.edges;
  for (const Edge& edge : edges) {
    repeated.edges.push_back(edge);
    // The loop sits on the tail of the edge, so a vertex with several outgoing edges may get the
    // same loop more than once.
    if (random.chance(30)) repeated.edges.push_back({edge.first, edge.first});
  }
  add(tests, "duplicates-and-loops", shuffled(repeated, random),
      "Random edges of chance 6%, each listed twice, loops among them: repeats change nothing");
}

void addUnorderedVertices(std::vector<ProblemTest>& tests) {
  // The path 25 -> 24 -> ... -> 1, its edges from the last to the first.
  EdgeList descending{25, {}};
  for (int v = 2; v <= 25; ++v) descending.edges.push_back({v, v - 1});
  std::reverse(descending.edges.begin(), descending.edges.end());
  add(tests, "descending-path", descending,
      "The path from 25 down to 1, its edges listed from its end: no order to rely on");

  SeededRandom random(7000);
  EdgeList graph = randomGraph(25, 12, random);
  // Only the heads are compared, so the order among edges into the same vertex is left to
  // std::sort.
  std::sort(graph.edges.begin(), graph.edges.end(),
            [](const Edge& a, const Edge& b) { return a.second > b.second; });
  add(tests, "edges-by-target-descending", graph,
      "Random edges of chance 12%, listed by their heads from the highest");
}

// The input of at least 1 MiB: one graph's edges listed again and again.
void addLargeInput(std::vector<ProblemTest>& tests) {
  SeededRandom random(8000);
  EdgeList graph = randomGraph(25, 20, random);
  addPath(graph, 1, 25);
  graph = shuffled(relabelled(graph, random), random);
  std::string edges = edgeLines(graph);
  // The input carries no count of edges, so whole copies can be appended without touching the
  // first line. The size ends at 1 MiB or above it by less than one copy. The path added above
  // keeps the edge text from being empty, without which the loop would not end.
  std::string input = "25\n";
  while (input.size() < 1024 * 1024) input += edges;
  tests.push_back({"large-repeated-edges", input,
                   "A graph of 25 with a path through all, its edges repeated to 1 MiB: reading "
                   "speed"});
}

}  // namespace

// Each random group seeds its own generators, so moving a call changes where its tests stand in
// the list but not their inputs.
std::vector<ProblemTest> designedTests() {
  // The costliest first: a submission judged up to its first failure spends little before them.
  std::vector<ProblemTest> tests = soundTests();
  addSmallGraphs(tests);  // n = 1 without edges is the first of these
  tests.push_back({"empty-25", "25\n", "25 vertices and no edge: 25 paths of one vertex"});
  addRandomGraphs(tests);
  addCycles(tests);
  addPlantedPaths(tests);
  addStars(tests);
  addCliques(tests);
  addLoopsAndDuplicates(tests);
  addUnorderedVertices(tests);
  addLargeInput(tests);
  return tests;
}
