#include "problem/search/edge_climb.h"

#include "problem/search/parallel_runs.h"
#include "solver/graph_figures.h"
#include "solver/min_path_cover.h"
#include "solver/seeded_random.h"

namespace {

// A graph as a set of edges, a flag for each, loops and repeats left out.
using EdgeSet = std::vector<std::vector<bool>>;

EdgeSet edgeSetOf(const EdgeList& graph) {
  EdgeSet set(graph.n, std::vector<bool>(graph.n, false));
  for (auto [from, to] : graph.edges)
    if (from != to) set[from - 1][to - 1] = true;
  return set;
}

EdgeList edgeListOf(const EdgeSet& set) {
  int n = static_cast<int>(set.size());
  EdgeList graph{n, {}};
  for (int from = 0; from < n; ++from)
    for (int to = 0; to < n; ++to)
      if (set[from][to]) graph.edges.emplace_back(from + 1, to + 1);
  return graph;
}

EdgeList moved(const EdgeList& graph, SeededRandom& random) {
  EdgeSet set = edgeSetOf(graph);
  for (int toggles = 1 + random.below(3); toggles > 0; --toggles) {
    int from = random.below(graph.n);
    int to = random.below(graph.n - 1);
    to += to >= from;
    set[from][to] = !set[from][to];
  }
  return edgeListOf(set);
}

// The run `r` on a graph: the first build on the graph itself.
bool runFallsShort(const KindRunner& runner, const KindGroup& kind, const EdgeList& graph,
                   int optimum, std::uint64_t seed, int r) {
  if (r == 0) return runner.fallsShort(*kind.builds[0], graph, optimum);
  std::size_t build = static_cast<std::size_t>(r) < kind.builds.size() ? r : 0;
  return runner.fallsShort(*kind.builds[build], disguised(graph, seed, r), optimum);
}

// Each climb that none of its runs reaches the optimum for goes on to the next builds.
void climbLevels(std::vector<Climb>& climbs, std::uint64_t seed,
                 const std::filesystem::path& scratch) {
  for (;;) {
    std::vector<Climb*> rising;
    std::vector<const KindGroup*> kinds;
    std::vector<EdgeList> graphs;
    for (Climb& climb : climbs)
      if (climb.reached == 0 && climb.level + 1 < climb.levels.size()) {
        rising.push_back(&climb);
        kinds.push_back(climb.levels[++climb.level]);
        graphs.push_back(climb.graph);
      }
    if (rising.empty()) return;
    std::vector<int> reached = reachedOn(kinds, graphs, seed, scratch);
    for (std::size_t i = 0; i < rising.size(); ++i) rising[i]->reached = reached[i];
  }
}

}  // namespace

std::vector<int> reachedOn(const std::vector<const KindGroup*>& kinds,
                           const std::vector<EdgeList>& graphs, std::uint64_t seed,
                           const std::filesystem::path& scratch) {
  std::vector<int> optimum(graphs.size());
  inParallel(graphs.size(), scratch, [&](std::size_t i, const KindRunner&) {
    optimum[i] = static_cast<int>(minimumPathCover(digraphOf(graphs[i])).size());
  });
  std::vector<char> shortOf(graphs.size() * ClimbRuns);
  inParallel(shortOf.size(), scratch, [&](std::size_t job, const KindRunner& runner) {
    std::size_t i = job / ClimbRuns;
    shortOf[job] = runFallsShort(runner, *kinds[i], graphs[i], optimum[i], seed,
                                 static_cast<int>(job % ClimbRuns));
  });
  std::vector<int> reached(graphs.size(), 0);
  for (std::size_t job = 0; job < shortOf.size(); ++job) reached[job / ClimbRuns] += !shortOf[job];
  return reached;
}

std::vector<Climb> climbed(const std::vector<Climb>& starts, std::uint64_t seed, int steps,
                           const std::filesystem::path& scratch) {
  std::vector<Climb> climbs = starts;
  std::vector<SeededRandom> randoms;
  std::vector<const KindGroup*> kinds;
  std::vector<EdgeList> graphs;
  for (std::size_t c = 0; c < climbs.size(); ++c) {
    randoms.emplace_back(seed + c);
    // As the record lists it, so that the runs on the graph itself see the test's order.
    climbs[c].graph = edgeListOf(edgeSetOf(climbs[c].graph));
    kinds.push_back(climbs[c].levels[climbs[c].level]);
    graphs.push_back(climbs[c].graph);
  }
  std::vector<int> reached = reachedOn(kinds, graphs, seed, scratch);
  for (std::size_t c = 0; c < climbs.size(); ++c) climbs[c].reached = reached[c];
  climbLevels(climbs, seed, scratch);
  for (int step = 1; step <= steps; ++step) {
    std::vector<std::size_t> active;
    kinds.clear();
    graphs.clear();
    bool climbing = false;
    for (std::size_t c = 0; c < climbs.size(); ++c) {
      if (climbs[c].reached == 0) continue;
      climbing = true;
      climbs[c].steps = step;
      // A move that gives the graph a cut, a universal vertex or an optimum at the bound would
      // make it a test a reduction or the bound solves.
      EdgeList next = moved(climbs[c].graph, randoms[c]);
      if (!onePieceAboveBound(digraphOf(next))) continue;
      active.push_back(c);
      kinds.push_back(climbs[c].levels[climbs[c].level]);
      graphs.push_back(next);
    }
    if (!climbing) break;
    reached = reachedOn(kinds, graphs, seed, scratch);
    for (std::size_t a = 0; a < active.size(); ++a) {
      Climb& climb = climbs[active[a]];
      if (reached[a] > climb.reached) continue;
      climb.graph = graphs[a];
      climb.reached = reached[a];
    }
    climbLevels(climbs, seed, scratch);
  }
  return climbs;
}
