// A hill climb over edge sets, for the kinds no family graph rejects robustly. Each step
// toggles one to three edges, chosen by a SeededRandom, and keeps the change when the graph
// stays truly one piece above the matching bound and no more of the kind's runs reach the
// optimum than before. The runs are the build on the graph itself and
// each other build (the kind's other seeds, then the first again) on a relabelled copy of its
// own, so that fewer of them reaching the optimum means a graph that fails the heuristic rather
// than one seed or one order. A kind as filed seldom fails on any start, which leaves nothing to
// climb by; so a climb goes through builds of the kind with smaller budgets first, each until
// none of its runs reaches the optimum, and stops when none of the filed builds' does, or after
// its steps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "problem/search/wrong_kinds.h"
#include "solver/edge_list.h"

struct Climb {
  std::vector<const KindGroup*> levels;  // the kind's builds, the smallest budget first
  std::size_t level = 0;                 // the builds it climbs on now
  EdgeList graph;                        // its edges in order, as the record lists them
  int reached = 0;                       // of the runs there, those that reach the optimum
  int steps = 0;                         // the steps taken
};

// Runs on each graph of a climb.
constexpr int ClimbRuns = 13;

// How many of the runs on the graph reach the optimum, for each graph with the builds beside
// it, spread over every processor; `seed` picks the relabelled copies.
std::vector<int> reachedOn(const std::vector<const KindGroup*>& kinds,
                           const std::vector<EdgeList>& graphs, std::uint64_t seed,
                           const std::filesystem::path& scratch);

// Climbs from every start at once, the same steps for the same seed on every machine.
std::vector<Climb> climbed(const std::vector<Climb>& starts, std::uint64_t seed, int steps,
                           const std::filesystem::path& scratch);
