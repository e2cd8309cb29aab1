// search-tests: finds graphs on which the wrong kinds fall short of the optimum, for the tests.
// Call: search-tests [--trial SEEDS STEPS] RECORD PROGRAM... [--climb PROGRAM...]... with each
// PROGRAM a wrong submission built as it is judged, and each --climb list the builds of some
// kinds with their budget cut, the deepest cut first. Candidates come from the searched families,
// on fixed seeds; the solver gives each one's optimum, every kind is tried on it, and a kind that
// falls short is tried again on relabelled copies and, built again with other seeds, on further
// ones, so that a kept graph fails it whatever its random choices. A few graphs for each kind are
// kept, those that reject the most kinds first. For a kind that no candidate rejects robustly,
// a hill climb over edge sets (problem/search/edge_climb.h) goes on from the candidates it came
// closest to failing on, and keeps what stands the same rule. For the local search, which no
// start fails often enough as a whole graph, a climb over one small piece (piece_climb.h) finds
// a piece of which two copies reject it; for the greedy walks, which even such copies leave short
// of failing, climbs over whole graphs kept one piece (one_piece_climb.h) go on from fixed seeds.
// All are written to RECORD, from which make-tests rebuilds them. The same programs give the same
// record on every machine.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "framework/help_and_version.h"
#include "host/child_process.h"
#include "host/fault.h"
#include "host/file_replacement.h"
#include "host/output_line.h"
#include "host/shown.h"
#include "host/temporary_folder.h"
#include "host/usage.h"
#include "host/whole_file.h"
#include "platform/platform.h"
#include "problem/search/edge_climb.h"
#include "problem/search/found_record.h"
#include "problem/search/one_piece_climb.h"
#include "problem/search/parallel_runs.h"
#include "problem/search/piece_climb.h"
#include "problem/search/searched_kinds.h"
#include "problem/search/wrong_kinds.h"
#include "solver/closed_around.h"
#include "solver/min_path_cover.h"
#include "solver/searched_families.h"

namespace fs = std::filesystem;

namespace {

// Where each family is searched. Every candidate is closed around a core as its test
// (solver/closed_around.h), so only graphs of up to MaxClosedIn vertices are searched: small
// random graphs over many seeds, since a fast cover misses about one in three thousand, and
// copies of one small random graph, each copy closed out apart, which a try must get right all at
// once. The copies of 6 are searched again on many seeds for the few graphs on which a single
// greedy walk almost never covers every copy as well as it can.
struct Grid {
  const char* family;
  std::vector<int> sizes;
  std::vector<int> percents;
  int seeds;
  bool submissions;
  // The kind that must fall short before the others are tried, for a wide grid; none for all.
  const char* gate = nullptr;
  // Whether the climbs over edge sets may start from its candidates.
  bool climbFrom = false;
};
const Grid Grids[] = {
    {"copies-5", {10, 15}, {30, 45, 60}, 40, true, nullptr, true},
    {"copies-6", {12, 18}, {25, 35, 50}, 40, true, nullptr, true},
    {"copies-7", {14}, {20, 30, 40}, 40, true, nullptr, true},
    {"copies-8", {16}, {20, 30, 40}, 40, true, nullptr, true},
    {"small-random", {7, 8, 9, 10, 12}, {25, 35, 45}, 1500, true},
    {"copies-6", {18}, {30, 40}, 4000, true, GateKind},
};

// Copies of a graph under other labels that a kind must fail on too.
constexpr int Relabellings = 2;
// Of a kind's builds with other seeds, each tried on another relabelling, the share in percent
// that must fail too for the graph to count against the kind.
constexpr int RobustPercent = 80;
// Graphs kept for each kind, where the search finds that many.
constexpr int KeptPerKind = 3;

// The climbs for a kind that no family graph rejects robustly start from the tests of the
// candidates of the grids marked for it on which the fewest of its runs with the smallest budget
// reach the optimum, the earlier on a tie: those the kind came closest to failing on.
constexpr int ClimbStarts = 3;
// What the climbs' moves and relabelled copies are drawn from.
constexpr std::uint64_t ClimbSeed = 0x2545F4914F6CDD1Du;
// Where a climb's find is tried again by the robustness rule of the candidates: other copies
// than those it climbed on.
constexpr std::uint64_t ConfirmSeed = ClimbSeed + 1;
constexpr int ClimbSteps = 300;
// The kind the search's model of a local search (problem/search/cover_moves.h) stands in for:
// when neither the families nor the climbs over whole graphs reject it robustly, a climb over one
// piece steered by the model goes on, from the small random graphs of PieceSize vertices it
// fails on most, and two copies of what it finds, closed around a core, are tried by the rule.
constexpr int PieceSize = 8;
constexpr int PieceStarts = 3;
constexpr int PieceSteps = 500;
// For the kind the search's model of greedy walks stands in for, which every graph closed
// around a core leaves short of failing, climbs over whole graphs kept one piece above the
// bound (one_piece_climb.h), one from each seed, each find tried by the rule.
constexpr int OnePieceSeeds = 12;
constexpr int OnePieceSteps = 480;
// Relabelled copies of each kept graph that the unseeded kind is tried on, for the summary.
constexpr int UnseededCopies = 12;

struct Candidate {
  const SearchedFamily* family;
  int n, percent;
  std::uint64_t seed;
  bool submissions;
  const char* gate;
  bool climbFrom;
};

struct Tried {
  std::vector<bool> fails;         // by kind, on the graph itself
  std::vector<bool> robust;        // by kind, on the relabelled copies and for other seeds as well
  std::vector<int> reseededShort;  // by kind, how many of its builds with other seeds fell short
};

// A trial run: each grid on its first `seeds` seeds at most, each climb at most `steps` steps.
struct Trial {
  int seeds = std::numeric_limits<int>::max();
  int steps = std::numeric_limits<int>::max();
};

std::vector<Candidate> candidates(const Trial& trial) {
  std::vector<Candidate> all;
  for (const Grid& grid : Grids)
    for (int n : grid.sizes)
      for (int percent : grid.percents)
        for (int seed = 1; seed <= std::min(grid.seeds, trial.seeds); ++seed)
          all.push_back({searchedFamily(grid.family), n, percent, static_cast<std::uint64_t>(seed),
                         grid.submissions, grid.gate, grid.climbFrom});
  return all;
}

// For each kind, its builds with the budget cut that must fall short on a candidate before the
// filed build is tried, the deepest cut first: a kind that reaches the optimum with a sliver of
// its work seldom misses it with all of it, and the cut builds cost that sliver.
using Screens = std::vector<std::vector<const KindGroup*>>;

// Tries the kinds (the fast cover alone, or all; with a gate, the others only where it falls
// short; with screens, each only where its screens fall short) and returns where each falls
// short; `seed` picks the relabelled copies.
Tried tried(const KindRunner& runner, const std::vector<KindGroup>& kinds, const EdgeList& graph,
            std::uint64_t seed, bool allKinds, const char* gate, const Screens& screens = {}) {
  int optimum = static_cast<int>(minimumPathCover(digraphOf(graph)).size());
  std::size_t count = kinds.size();
  Tried result{std::vector<bool>(count), std::vector<bool>(count), std::vector<int>(count)};
  std::vector<std::size_t> order;
  for (std::size_t k = 0; k < count; ++k)
    if (gate != nullptr && kinds[k].name == gate)
      order.insert(order.begin(), k);
    else
      order.push_back(k);
  for (std::size_t k : order) {
    if (kinds[k].name == FastCoverKind ? false : !allKinds) continue;
    bool screenedOut = false;
    if (!screens.empty())
      for (const KindGroup* screen : screens[k])
        screenedOut = screenedOut || !runner.fallsShort(*screen->builds[0], graph, optimum);
    if (screenedOut || !runner.fallsShort(*kinds[k].builds[0], graph, optimum)) {
      if (gate != nullptr && kinds[k].name == gate) break;
      continue;
    }
    result.fails[k] = true;
    bool robust = true;
    for (int r = 1; robust && r <= Relabellings; ++r)
      robust = runner.fallsShort(*kinds[k].builds[0], disguised(graph, seed, r), optimum);
    // Each other seed on another relabelling: a graph kept must not reject one seed's luck.
    std::size_t reseeded = kinds[k].builds.size() - 1;
    for (std::size_t b = 1; robust && b <= reseeded; ++b)
      result.reseededShort[k] += runner.fallsShort(
          *kinds[k].builds[b], disguised(graph, seed, Relabellings + static_cast<int>(b)), optimum);
    result.robust[k] =
        robust && result.reseededShort[k] * 100 >= static_cast<int>(reseeded) * RobustPercent;
  }
  return result;
}

// A candidate is tried as it is first, since its runs are quick, and as its test (closed around
// a core) only where a kind falls short, so that only what such a test rejects counts; a
// candidate that no embedding makes a test of one piece above the bound rejects nothing.
Tried tried(const KindRunner& runner, const std::vector<KindGroup>& kinds, const Candidate& c,
            bool allKinds, const char* gate, const Screens& screens) {
  Tried alone = tried(runner, kinds, searchedGraph(*c.family, c.n, c.percent, c.seed), c.seed,
                      allKinds, gate, screens);
  if (std::none_of(alone.fails.begin(), alone.fails.end(), [](bool fails) { return fails; }))
    return alone;
  std::optional<EdgeList> test = searchedTest(*c.family, c.n, c.percent, c.seed);
  if (!test)
    return Tried{std::vector<bool>(kinds.size()), std::vector<bool>(kinds.size()),
                 std::vector<int>(kinds.size())};
  return tried(runner, kinds, *test, c.seed, allKinds, gate, screens);
}

// Greedily, the candidate that robustly rejects the most kinds still short of KeptPerKind,
// the one that rejects more kinds in all on a tie, the earlier one after that.
std::vector<std::size_t> keptCandidates(const std::vector<Tried>& results, std::size_t kindCount) {
  std::vector<int> count(kindCount, 0);
  std::vector<bool> taken(results.size(), false);
  std::vector<std::size_t> chosen;
  for (;;) {
    std::size_t best = results.size();
    int bestGain = 0, bestFails = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
      if (taken[i]) continue;
      int gain = 0, fails = 0;
      for (std::size_t k = 0; k < kindCount; ++k) {
        gain += results[i].robust[k] && count[k] < KeptPerKind;
        fails += results[i].fails[k];
      }
      if (gain > bestGain || (gain == bestGain && gain > 0 && fails > bestFails)) {
        best = i;
        bestGain = gain;
        bestFails = fails;
      }
    }
    if (best == results.size()) return chosen;
    taken[best] = true;
    chosen.push_back(best);
    for (std::size_t k = 0; k < kindCount; ++k) count[k] += results[best].robust[k];
  }
}

// The kinds no family graph rejects robustly that have builds for each climbing level, with
// those builds, the filed ones last.
std::vector<Climb> climbsFor(const std::vector<KindGroup>& kinds,
                             const std::vector<std::vector<KindGroup>>& levels,
                             const std::vector<Tried>& results) {
  std::vector<Climb> climbs;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    bool robust = false;
    for (const Tried& result : results) robust = robust || result.robust[k];
    Climb climb;
    for (const std::vector<KindGroup>& level : levels)
      for (const KindGroup& group : level)
        if (group.name == kinds[k].name) climb.levels.push_back(&group);
    if (robust || levels.empty() || climb.levels.size() != levels.size()) continue;
    climb.levels.push_back(&kinds[k]);
    climbs.push_back(climb);
  }
  return climbs;
}

// A climb for a kind from a candidate, the kind's index among the filed kinds, and what the
// rule finds on what it reached.
struct ClimbFind {
  Climb climb;
  const Candidate* from = nullptr;
  std::size_t kind = 0;
  Tried result;
  bool kept = false;
};

std::vector<ClimbFind> climbStarts(const std::vector<Climb>& kinds,
                                   const std::vector<Candidate>& all, const fs::path& scratch) {
  std::vector<const Candidate*> origins;
  std::vector<EdgeList> tests;
  for (const Candidate& c : all)
    if (c.climbFrom)
      if (std::optional<EdgeList> test = searchedTest(*c.family, c.n, c.percent, c.seed)) {
        origins.push_back(&c);
        tests.push_back(*test);
      }
  std::vector<const KindGroup*> builds;
  std::vector<EdgeList> graphs;
  for (const Climb& kind : kinds)
    for (const EdgeList& test : tests) {
      builds.push_back(kind.levels[0]);
      graphs.push_back(test);
    }
  std::vector<int> reached = reachedOn(builds, graphs, ClimbSeed, scratch);
  std::vector<ClimbFind> starts;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    std::vector<std::size_t> order(origins.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return reached[k * origins.size() + a] < reached[k * origins.size() + b];
    });
    for (std::size_t i = 0; i < order.size() && i < ClimbStarts; ++i) {
      ClimbFind start;
      start.climb = kinds[k];
      start.from = origins[order[i]];
      start.climb.graph = graphs[k * origins.size() + order[i]];
      starts.push_back(start);
    }
  }
  return starts;
}

struct PieceFind {
  const Candidate* from;
  PieceClimb climb;
  EdgeList graph;  // the test: the copies, relabelled
  Tried result;
  std::size_t kind;  // the kind it climbed for
  bool kept = false;
};

// The climbs over a piece for the kind `k`, from the small random graphs the model reaches the
// optimum on least (the earlier on a tie), each find tried by the rule; of those that stand it,
// the one with the smallest share of the model's starts reaching the optimum is kept, the earlier
// on a tie, since one such test is enough.
std::vector<PieceFind> pieceFinds(const std::vector<KindGroup>& kinds, std::size_t k,
                                  const std::vector<Candidate>& all, int steps,
                                  const fs::path& scratch) {
  std::vector<const Candidate*> small;
  std::vector<EdgeList> graphs;
  for (const Candidate& c : all)
    if (c.family == searchedFamily("small-random") && c.n == PieceSize) {
      small.push_back(&c);
      graphs.push_back(searchedGraph(*c.family, c.n, c.percent, c.seed));
    }
  std::vector<int> reached = modelReachedOn(graphs, ClimbSeed, scratch);
  std::vector<std::size_t> order(small.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return reached[a] < reached[b]; });
  // Kept whole and read up to PieceStarts: a resize here trips a false -Warray-bounds of GCC 12.
  std::vector<EdgeList> pieces;
  for (std::size_t i = 0; i < order.size() && i < PieceStarts; ++i)
    pieces.push_back(graphs[order[i]]);
  std::vector<PieceClimb> climbs = climbedPieces(pieces, ClimbSeed, steps, scratch);
  std::vector<PieceFind> finds;
  for (std::size_t c = 0; c < climbs.size(); ++c)
    if (std::optional<EdgeList> test =
            closedAround(copiesOf(climbs[c].piece, 2 * PieceSize), ClimbSeed))
      finds.push_back({small[order[c]], climbs[c], *test, {}, k});
  inParallel(finds.size(), scratch, [&](std::size_t i, const KindRunner& runner) {
    finds[i].result = tried(runner, kinds, finds[i].graph, ConfirmSeed, true, nullptr);
  });
  PieceFind* best = nullptr;
  for (PieceFind& find : finds)
    if (find.result.robust[k] &&
        (best == nullptr || static_cast<long>(find.climb.reached) * best->climb.starts <
                                static_cast<long>(best->climb.reached) * find.climb.starts))
      best = &find;
  if (best != nullptr) best->kept = true;
  return finds;
}

// What the command line asks: the record, the filed builds, then each --climb list's builds
// with the budget cut, and the trial's bounds.
struct Request {
  fs::path record;
  std::vector<std::vector<fs::path>> programs;
  std::vector<std::vector<fs::path>> screens;
  Trial trial;
};

// The candidates, each tried by the fast cover or by every kind as its grid says, and those
// kept, which every kind is tried on, so that the record names all they reject.
struct CandidateSearch {
  std::vector<Candidate> all;
  std::vector<Tried> results;  // by candidate
  std::vector<std::size_t> chosen;
};

CandidateSearch searchCandidates(const std::vector<KindGroup>& kinds, const Screens& screens,
                                 const Trial& trial, const fs::path& scratch) {
  CandidateSearch search{candidates(trial), {}, {}};
  search.results.resize(search.all.size());
  inParallel(search.all.size(), scratch, [&](std::size_t i, const KindRunner& runner) {
    const Candidate& c = search.all[i];
    search.results[i] = tried(runner, kinds, c, c.submissions, c.gate, screens);
  });
  search.chosen = keptCandidates(search.results, kinds.size());
  inParallel(search.chosen.size(), scratch, [&](std::size_t i, const KindRunner& runner) {
    std::size_t c = search.chosen[i];
    search.results[c] = tried(runner, kinds, search.all[c], true, nullptr, {});
  });
  return search;
}

// The climbs over whole graphs, each find that reached the filed builds' end tried by the rule
// on copies it was not climbed on.
std::vector<ClimbFind> climbFinds(const std::vector<KindGroup>& kinds,
                                  const std::vector<std::vector<KindGroup>>& levels,
                                  const CandidateSearch& search, int steps,
                                  const fs::path& scratch) {
  std::vector<ClimbFind> finds =
      climbStarts(climbsFor(kinds, levels, search.results), search.all, scratch);
  std::vector<Climb> climbs;
  for (const ClimbFind& find : finds) climbs.push_back(find.climb);
  climbs = climbed(climbs, ClimbSeed, std::min(ClimbSteps, steps), scratch);
  for (std::size_t i = 0; i < finds.size(); ++i) {
    finds[i].climb = climbs[i];
    for (std::size_t k = 0; k < kinds.size(); ++k)
      if (&kinds[k] == climbs[i].levels.back()) finds[i].kind = k;
  }
  inParallel(finds.size(), scratch, [&](std::size_t i, const KindRunner& runner) {
    const Climb& climb = finds[i].climb;
    if (climb.reached == 0 && climb.level + 1 == climb.levels.size())
      finds[i].result = tried(runner, kinds, climb.graph, ConfirmSeed, true, nullptr);
    else
      finds[i].result = Tried{std::vector<bool>(kinds.size()), std::vector<bool>(kinds.size()),
                              std::vector<int>(kinds.size())};
  });
  for (ClimbFind& find : finds) find.kept = find.result.robust[find.kind];
  return finds;
}

// The index of the kind `name` where it is searched and neither a candidate nor a climb's find
// rejects it robustly yet; nothing else.
std::optional<std::size_t> stillUnrejected(const std::vector<KindGroup>& kinds, const char* name,
                                           const CandidateSearch& search,
                                           const std::vector<ClimbFind>& climbs) {
  auto modelled = std::find_if(kinds.begin(), kinds.end(),
                               [&](const KindGroup& kind) { return kind.name == name; });
  if (modelled == kinds.end()) return std::nullopt;
  std::size_t k = static_cast<std::size_t>(modelled - kinds.begin());
  for (const Tried& result : search.results)
    if (result.robust[k]) return std::nullopt;
  for (const ClimbFind& climb : climbs)
    if (climb.kept && climb.kind == k) return std::nullopt;
  return k;
}

// The climbs over a piece, where the modelled kind is searched and nothing so far rejects it
// robustly.
std::vector<PieceFind> pieceFindsWhereNeeded(const std::vector<KindGroup>& kinds,
                                             const CandidateSearch& search,
                                             const std::vector<ClimbFind>& climbs, int steps,
                                             const fs::path& scratch) {
  std::optional<std::size_t> k = stillUnrejected(kinds, ModelledKind, search, climbs);
  if (!k) return {};
  return pieceFinds(kinds, *k, search.all, std::min(PieceSteps, steps), scratch);
}

struct OnePieceFind {
  std::uint64_t seed = 0;
  std::size_t kind = 0;  // the kind it climbed for
  EdgeList graph;
  Tried result;
  bool kept = false;
};

// The climbs over whole graphs of one piece, where the kind the walk model stands in for is
// searched and nothing so far rejects it robustly; of the finds that stand the rule, those of the
// lowest seeds are kept, KeptPerKind at most.
std::vector<OnePieceFind> onePieceFindsWhereNeeded(const std::vector<KindGroup>& kinds,
                                                   const CandidateSearch& search,
                                                   const std::vector<ClimbFind>& climbs,
                                                   const std::vector<PieceFind>& pieces,
                                                   const Trial& trial, const fs::path& scratch) {
  std::optional<std::size_t> unrejected = stillUnrejected(kinds, WalkModelledKind, search, climbs);
  if (!unrejected) return {};
  std::size_t k = *unrejected;
  for (const PieceFind& piece : pieces)
    if (piece.kept && piece.result.robust[k]) return {};
  std::vector<OnePieceFind> finds(static_cast<std::size_t>(std::min(OnePieceSeeds, trial.seeds)));
  int steps = std::min(OnePieceSteps, trial.steps);
  inParallel(finds.size(), scratch, [&](std::size_t i, const KindRunner& runner) {
    finds[i].seed = i + 1;
    finds[i].kind = k;
    finds[i].graph = onePieceClimbed(finds[i].seed, steps);
    finds[i].result = tried(runner, kinds, finds[i].graph, ConfirmSeed, true, nullptr);
  });
  int kept = 0;
  for (OnePieceFind& find : finds)
    if (find.result.robust[k] && kept < KeptPerKind) {
      find.kept = true;
      ++kept;
    }
  return finds;
}

// A graph kept for the record: climbed ones first, then pieces' copies, then candidates.
struct KeptGraph {
  EdgeList graph;
  const Tried* result;
  int unseededShort = -1;  // of UnseededCopies, where the unseeded kind is searched
};

std::vector<KeptGraph> keptGraphs(const CandidateSearch& search,
                                  const std::vector<ClimbFind>& climbs,
                                  const std::vector<PieceFind>& pieces,
                                  const std::vector<OnePieceFind>& onePieces) {
  std::vector<KeptGraph> graphs;
  for (const ClimbFind& find : climbs)
    if (find.kept) graphs.push_back({find.climb.graph, &find.result});
  for (const PieceFind& find : pieces)
    if (find.kept) graphs.push_back({find.graph, &find.result});
  for (const OnePieceFind& find : onePieces)
    if (find.kept) graphs.push_back({find.graph, &find.result});
  for (std::size_t i : search.chosen) {
    const Candidate& c = search.all[i];
    graphs.push_back({*searchedTest(*c.family, c.n, c.percent, c.seed), &search.results[i]});
  }
  return graphs;
}

// The unseeded kind has no other seeds: how many copies under other labels each kept graph
// rejects it on.
void countUnseededShort(std::vector<KeptGraph>& graphs, const std::vector<KindGroup>& kinds,
                        const fs::path& scratch) {
  auto unseeded = std::find_if(kinds.begin(), kinds.end(),
                               [](const KindGroup& kind) { return kind.name == UnseededKind; });
  if (unseeded == kinds.end()) return;
  std::vector<char> shortOf(graphs.size() * UnseededCopies);
  inParallel(shortOf.size(), scratch, [&](std::size_t job, const KindRunner& runner) {
    const EdgeList& graph = graphs[job / UnseededCopies].graph;
    int optimum = static_cast<int>(minimumPathCover(digraphOf(graph)).size());
    shortOf[job] = runner.fallsShort(
        *unseeded->builds[0],
        disguised(graph, ConfirmSeed, static_cast<int>(job % UnseededCopies) + 1), optimum);
  });
  for (std::size_t g = 0; g < graphs.size(); ++g) {
    graphs[g].unseededShort = 0;
    for (int r = 0; r < UnseededCopies; ++r)
      graphs[g].unseededShort += shortOf[g * UnseededCopies + static_cast<std::size_t>(r)];
  }
}

std::string nameOf(const Candidate& c) {
  return std::string(c.family->name) + "-" + std::to_string(c.n) + "-" + std::to_string(c.percent) +
         "-" + std::to_string(c.seed);
}

std::vector<std::string> kindsFailing(const std::vector<KindGroup>& kinds, const Tried& result) {
  std::vector<std::string> names;
  for (std::size_t k = 0; k < kinds.size(); ++k)
    if (result.fails[k]) names.push_back(kinds[k].name);
  return names;
}

FoundRecord recordOf(const std::vector<KindGroup>& kinds, const CandidateSearch& search,
                     const std::vector<ClimbFind>& climbs, const std::vector<PieceFind>& pieces,
                     const std::vector<OnePieceFind>& onePieces, std::vector<ClimbedFind> kept) {
  FoundRecord record;
  record.kept = std::move(kept);
  for (const KindGroup& kind : kinds)
    if (kind.name != FastCoverKind) record.tuned.push_back(kind.name);
  for (const char* kind : HeldOutKinds) record.heldOut.push_back(kind);
  for (const ClimbFind& find : climbs)
    if (find.kept)
      record.climbed.push_back(
          {nameOf(*find.from), find.climb.graph, kindsFailing(kinds, find.result)});
  for (const PieceFind& find : pieces)
    if (find.kept)
      record.climbed.push_back(
          {copiesLabel(nameOf(*find.from)), find.graph, kindsFailing(kinds, find.result)});
  for (const OnePieceFind& find : onePieces)
    if (find.kept)
      record.climbed.push_back(
          {onePieceLabel(find.seed), find.graph, kindsFailing(kinds, find.result)});
  for (std::size_t i : search.chosen) {
    const Candidate& c = search.all[i];
    record.searched.push_back(
        {c.family->name, c.n, c.percent, c.seed, kindsFailing(kinds, search.results[i])});
  }
  return record;
}

// The kept graphs of the record to be replaced, which the new record carries over as they are,
// read before the search so that a record it could not carry them over from stops it at once; a
// missing record has none.
std::vector<ClimbedFind> keptIn(const fs::path& record) {
  std::error_code error;
  if (!fs::exists(record, error)) return {};
  std::optional<FoundRecord> old = parseRecord(readWholeFile(record));
  if (!old) throw HostFault(shown(record) + " is no record to carry its kept graphs over from");
  return old->kept;
}

// For each kind, how often it fell short and how robustly the kept graphs reject it; then each
// climb's end.
void writeSummary(const std::vector<KindGroup>& kinds, const CandidateSearch& search,
                  const std::vector<ClimbFind>& climbs, const std::vector<PieceFind>& pieces,
                  const std::vector<OnePieceFind>& onePieces, const std::vector<KeptGraph>& kept) {
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    int fails = 0, robust = 0, keptHere = 0;
    for (const Tried& result : search.results) {
      fails += result.fails[k];
      robust += result.robust[k];
    }
    std::string seeds, copies;
    for (const KeptGraph& graph : kept) {
      if (!graph.result->fails[k]) continue;
      ++keptHere;
      if (kinds[k].builds.size() > 1)
        seeds.append(" ")
            .append(std::to_string(graph.result->reseededShort[k]))
            .append("/")
            .append(std::to_string(kinds[k].builds.size() - 1));
      if (graph.unseededShort >= 0)
        copies.append(" ")
            .append(std::to_string(graph.unseededShort))
            .append("/")
            .append(std::to_string(UnseededCopies));
    }
    writeOutputLine(kinds[k].name + ": short on " + std::to_string(fails) + " of " +
                    std::to_string(search.all.size()) + " candidates, robustly on " +
                    std::to_string(robust) + "; rejected by " + std::to_string(keptHere) + " kept" +
                    (seeds.empty() ? "" : ", other seeds short on them:" + seeds) +
                    (copies.empty()
                         ? ""
                         : ", " + std::string(UnseededKind) + " short on their copies:" + copies));
  }
  for (const ClimbFind& find : climbs)
    writeOutputLine("climb for " + find.climb.levels.back()->name + " from " + nameOf(*find.from) +
                    ": " + std::to_string(find.climb.reached) + " of " + std::to_string(ClimbRuns) +
                    " runs reach the optimum with builds " + std::to_string(find.climb.level + 1) +
                    " of " + std::to_string(find.climb.levels.size()) + " after " +
                    std::to_string(find.climb.steps) + " steps; " +
                    (find.kept ? "kept" : "not kept"));
  for (const PieceFind& find : pieces)
    writeOutputLine("piece climb for " + std::string(ModelledKind) + " from " + nameOf(*find.from) +
                    ": " + std::to_string(find.climb.reached) + " of " +
                    std::to_string(find.climb.starts) +
                    " of the model's starts reach the piece's optimum after " +
                    std::to_string(find.climb.steps) + " steps; " +
                    (find.result.robust[find.kind] ? "stands the rule" : "fails the rule") +
                    (find.kept ? ", kept" : ""));
  for (const OnePieceFind& find : onePieces) {
    std::string shortOnIt;
    for (const std::string& kind : kindsFailing(kinds, find.result)) shortOnIt += " " + kind;
    writeOutputLine("one-piece climb for " + std::string(WalkModelledKind) + " from seed " +
                    std::to_string(find.seed) + ": short on it" +
                    (shortOnIt.empty() ? " none" : shortOnIt) + "; " +
                    (find.result.robust[find.kind] ? "stands the rule" : "fails the rule") +
                    (find.kept ? ", kept" : ""));
  }
}

// A count of at least 1, whole.
std::optional<int> countOf(const char* text) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 1 || value > 1000000) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<Request> readCommandLine(int argc, char** argv) {
  Request request;
  int first = 1;
  if (argc > 1 && std::string(argv[1]) == "--trial") {
    if (argc < 4) return std::nullopt;
    std::optional<int> seeds = countOf(argv[2]), steps = countOf(argv[3]);
    if (!seeds || !steps) return std::nullopt;
    request.trial = {*seeds, *steps};
    first = 4;
  }
  auto marker = [](const std::string& word) { return word == "--climb" || word == "--screen"; };
  if (argc < first + 2 || marker(argv[first + 1])) return std::nullopt;
  request.record = argv[first];
  request.programs.emplace_back();
  std::vector<fs::path>* list = &request.programs.back();
  for (int i = first + 1; i < argc; ++i) {
    std::string word = argv[i];
    if (marker(word)) {
      if (i + 1 == argc || marker(argv[i + 1])) return std::nullopt;
      std::vector<std::vector<fs::path>>& lists =
          word == "--climb" ? request.programs : request.screens;
      list = &lists.emplace_back();
    } else {
      list->push_back(fs::absolute(word));
    }
  }
  return request;
}

// Each kind's screens, from the --screen lists: the kind's build in each, where it has one.
Screens screensOf(const std::vector<KindGroup>& kinds,
                  const std::vector<std::vector<KindGroup>>& lists) {
  Screens screens(kinds.size());
  for (std::size_t k = 0; k < kinds.size(); ++k)
    for (const std::vector<KindGroup>& list : lists)
      for (const KindGroup& group : list)
        if (group.name == kinds[k].name && kinds[k].name != FastCoverKind)
          screens[k].push_back(&group);
  return screens;
}

void runSearch(const Request& request) {
  auto started = std::chrono::steady_clock::now();
  std::vector<std::vector<WrongKind>> builds;
  for (const std::vector<fs::path>& list : request.programs) builds.push_back(wrongKinds(list));
  std::vector<KindGroup> kinds = grouped(builds[0]);
  std::vector<ClimbedFind> earlier = keptIn(request.record);
  std::vector<std::vector<KindGroup>> levels;
  for (std::size_t l = 1; l < builds.size(); ++l) levels.push_back(grouped(builds[l]));
  std::vector<std::vector<WrongKind>> screenBuilds;
  for (const std::vector<fs::path>& list : request.screens)
    screenBuilds.push_back(wrongKinds(list));
  std::vector<std::vector<KindGroup>> screenLists;
  for (const std::vector<WrongKind>& list : screenBuilds) screenLists.push_back(grouped(list));
  TemporaryFolder temporary("search");
  const fs::path& scratch = temporary.path();

  CandidateSearch found =
      searchCandidates(kinds, screensOf(kinds, screenLists), request.trial, scratch);
  std::vector<ClimbFind> climbs = climbFinds(kinds, levels, found, request.trial.steps, scratch);
  std::vector<PieceFind> pieces =
      pieceFindsWhereNeeded(kinds, found, climbs, request.trial.steps, scratch);
  std::vector<OnePieceFind> onePieces =
      onePieceFindsWhereNeeded(kinds, found, climbs, pieces, request.trial, scratch);
  std::vector<KeptGraph> kept = keptGraphs(found, climbs, pieces, onePieces);
  countUnseededShort(kept, kinds, scratch);

  replaceFile(request.record,
              recordText(recordOf(kinds, found, climbs, pieces, onePieces, earlier), ClimbSeed));

  writeSummary(kinds, found, climbs, pieces, onePieces, kept);
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  writeOutputLine(std::to_string(kept.size()) + " graphs kept in " +
                  std::to_string(static_cast<int>(seconds)) + " s");
}

}  // namespace

// Beyond 0, 1 and 2.
constexpr int CrashExitStatus = 3;

const char Usage[] =
    " [--trial SEEDS STEPS] RECORD PROGRAM... [--climb PROGRAM...]... [--screen PROGRAM...]...\n"
    "Searches the families of hard graphs for those on which the solver's fast cover or a wrong\n"
    "submission (each PROGRAM, built) gives more paths than the optimum, and writes a few for\n"
    "each into RECORD, the record make-tests rebuilds the found tests from. For a kind that no\n"
    "family graph rejects robustly, it climbs over edge sets, through each --climb list's builds\n"
    "of the kind with a smaller budget, the smallest first, then the filed builds. A candidate\n"
    "is tried by a kind's filed build only where its builds in each --screen list fall short.\n"
    "A trial searches each family on its first SEEDS seeds at most, and climbs STEPS steps at\n"
    "most.\n";

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  answerHelpAndVersion(Usage);
  std::optional<Request> request = readCommandLine(argc, argv);
  if (!request)
    endWithUsage(
        "expected RECORD and a PROGRAM at least, each --climb and --screen followed by one, "
        "and --trial by two counts from 1 to 1000000",
        Usage);
  try {
    takeOverInterruptions();
    runSearch(*request);
    if (wasInterrupted()) throw HostFault("interrupted");
  } catch (const std::exception& error) {
    platform::endProcess(reportFault(faultLine(error)));
  }
  platform::endProcess(0);
}
