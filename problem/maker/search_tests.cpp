// search-tests: finds graphs on which the wrong kinds fall short of the optimum, for the tests.
// Call: search-tests RECORD PROGRAM... [--climb PROGRAM...]... with each PROGRAM a wrong
// submission built as it is judged, and each --climb list the builds of some kinds with their
// budget cut, the deepest cut first. Candidates come from the searched families, on fixed
// seeds; the solver gives each one's optimum, every kind is tried on it, and a kind that falls
// short is tried again on relabelled copies and, built again with other seeds, on further ones,
// so that a kept graph fails it whatever its random choices. A few graphs for each kind are
// kept, those that reject the most kinds first. For a kind that no candidate rejects robustly,
// a hill climb over edge sets (problem/maker/edge_climb.h) goes on from the candidates it came
// closest to failing on, and keeps what stands the same rule. For the local search, which no
// start fails often enough as a whole graph, a climb over one small piece (piece_climb.h) finds
// a piece of which two copies reject it. All are written to RECORD, from which make-tests
// rebuilds them. The same programs give the same record on every machine.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/help_and_version.h"
#include "host/child_process.h"
#include "host/fault.h"
#include "host/shown.h"
#include "host/temporary_folder.h"
#include "host/usage.h"
#include "platform/platform.h"
#include "problem/maker/edge_climb.h"
#include "problem/maker/made_by_this_run.h"
#include "problem/maker/parallel_runs.h"
#include "problem/maker/piece_climb.h"
#include "problem/maker/wrong_kinds.h"
#include "solver/min_path_cover.h"
#include "solver/searched_families.h"

namespace fs = std::filesystem;

namespace {

// Where each family is searched. The planted paths sit near the density where a random path
// through every vertex becomes rare (an expected count of about one at 9%), so the planted one
// is nearly alone; the copies and the small graphs range from sparse to dense, and the small
// ones take many seeds, since a fast cover misses about one in three thousand. The copies of 8
// vertices are searched again on many seeds for the few graphs on which a single greedy walk
// almost never finds a path through every vertex: three copies must all be found at once.
struct Grid {
  const char* family;
  std::vector<int> sizes;
  std::vector<int> percents;
  int seeds;
  bool submissions;
  // The kind that must fall short before the others are tried, for a wide grid; none for all.
  const char* gate = nullptr;
};
const Grid Grids[] = {
    {"planted-path", {25}, {5, 7, 9, 11}, 24, true},
    {"lures", {25}, {5, 8, 11}, 24, true},
    {"alike-pieces", {25}, {20, 35, 50}, 24, true},
    {"copies-5", {25}, {30, 45, 60}, 40, true},
    {"copies-6", {25}, {25, 35, 50}, 40, true},
    {"copies-7", {25}, {20, 30, 40}, 40, true},
    {"copies-8", {25}, {20, 30, 40}, 40, true},
    {"small-random", {7, 8, 9, 10, 12}, {25, 35, 45}, 1500, true},
    {"copies-8", {24}, {30, 40}, 12000, true, "greedy_walks"},
};

// Copies of a graph under other labels that a kind must fail on too.
constexpr int Relabellings = 2;
// Of a kind's builds with other seeds, each tried on another relabelling, the share in percent
// that must fail too for the graph to count against the kind.
constexpr int RobustPercent = 80;
// Graphs kept for each kind, where the search finds that many.
constexpr int KeptPerKind = 3;

// The climbs for a kind that no family graph rejects robustly start from the candidates of 25
// vertices (the most a test has) on which the fewest of its runs with the smallest budget reach
// the optimum, the earlier on a tie: those the kind came closest to failing on.
constexpr int ClimbStarts = 3;
// What the climbs' moves and relabelled copies are drawn from.
constexpr std::uint64_t ClimbSeed = 0x2545F4914F6CDD1Du;
// Where a climb's find is tried again by the robustness rule of the candidates: other copies
// than those it climbed on.
constexpr std::uint64_t ConfirmSeed = ClimbSeed + 1;
constexpr int ClimbSteps = 4000;
// The kind the search's model of a local search (problem/maker/cover_moves.h) stands in for:
// when neither the families nor the climbs over whole graphs reject it robustly, a climb over one
// piece steered by the model goes on, from the small random graphs of PieceSize vertices it
// fails on most, and two copies of what it finds, with a vertex leading to every other, are tried
// by the rule.
const char ModelledKind[] = "local_search";
constexpr int PieceSize = 12;
constexpr int PieceStarts = 3;
constexpr int PieceSteps = 500;
// Relabelled copies of each kept graph that node_budget, which has no seed, is tried on, for
// the summary.
constexpr int NodeBudgetCopies = 12;

struct Candidate {
  const SearchedFamily* family;
  int n, percent;
  std::uint64_t seed;
  bool submissions;
  const char* gate;
};

struct Outcome {
  std::vector<bool> fails;         // by kind, on the graph itself
  std::vector<bool> robust;        // by kind, on the relabelled copies and for other seeds as well
  std::vector<int> reseededShort;  // by kind, how many of its builds with other seeds fell short
};

std::vector<Candidate> candidates() {
  std::vector<Candidate> all;
  for (const Grid& grid : Grids)
    for (int n : grid.sizes)
      for (int percent : grid.percents)
        for (int seed = 1; seed <= grid.seeds; ++seed)
          all.push_back({searchedFamily(grid.family), n, percent, static_cast<std::uint64_t>(seed),
                         grid.submissions, grid.gate});
  return all;
}

// Tries the kinds (the fast cover alone, or all; with a gate, the others only where it falls
// short) and returns where each falls short; `seed` picks the relabelled copies.
Outcome outcome(const KindRunner& runner, const std::vector<KindGroup>& kinds,
                const EdgeList& graph, std::uint64_t seed, bool allKinds, const char* gate) {
  int optimum = static_cast<int>(minimumPathCover(digraphOf(graph)).size());
  std::size_t count = kinds.size();
  Outcome result{std::vector<bool>(count), std::vector<bool>(count), std::vector<int>(count)};
  std::vector<std::size_t> order;
  for (std::size_t k = 0; k < count; ++k)
    if (gate != nullptr && kinds[k].name == gate)
      order.insert(order.begin(), k);
    else
      order.push_back(k);
  for (std::size_t k : order) {
    if (kinds[k].name == "path_joining" ? false : !allKinds) continue;
    if (!runner.fallsShort(*kinds[k].builds[0], graph, optimum)) {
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

// A candidate on fewer vertices than a test may have is tried as it is first, since its runs are
// quick, and as its test (searchedTest: one piece of 25 vertices) only where a kind falls short,
// so that only what such a test rejects counts.
Outcome outcome(const KindRunner& runner, const std::vector<KindGroup>& kinds, const Candidate& c,
                bool allKinds, const char* gate) {
  if (c.n < MaxDigraphSize) {
    Outcome alone = outcome(runner, kinds, searchedGraph(*c.family, c.n, c.percent, c.seed), c.seed,
                            allKinds, gate);
    if (std::none_of(alone.fails.begin(), alone.fails.end(), [](bool fails) { return fails; }))
      return alone;
  }
  return outcome(runner, kinds, searchedTest(*c.family, c.n, c.percent, c.seed), c.seed, allKinds,
                 gate);
}

// Greedily, the candidate that robustly rejects the most kinds still short of KeptPerKind,
// the one that rejects more kinds in all on a tie, the earlier one after that.
std::vector<std::size_t> kept(const std::vector<Outcome>& outcomes, std::size_t kindCount) {
  std::vector<int> count(kindCount, 0);
  std::vector<bool> taken(outcomes.size(), false);
  std::vector<std::size_t> chosen;
  for (;;) {
    std::size_t best = outcomes.size();
    int bestGain = 0, bestFails = 0;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
      if (taken[i]) continue;
      int gain = 0, fails = 0;
      for (std::size_t k = 0; k < kindCount; ++k) {
        gain += outcomes[i].robust[k] && count[k] < KeptPerKind;
        fails += outcomes[i].fails[k];
      }
      if (gain > bestGain || (gain == bestGain && gain > 0 && fails > bestFails)) {
        best = i;
        bestGain = gain;
        bestFails = fails;
      }
    }
    if (best == outcomes.size()) return chosen;
    taken[best] = true;
    chosen.push_back(best);
    for (std::size_t k = 0; k < kindCount; ++k) count[k] += outcomes[best].robust[k];
  }
}

// The kinds no family graph rejects robustly that have builds for each climbing level, with
// those builds, the filed ones last.
std::vector<Climb> climbsFor(const std::vector<KindGroup>& kinds,
                             const std::vector<std::vector<KindGroup>>& levels,
                             const std::vector<Outcome>& outcomes) {
  std::vector<Climb> climbs;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    bool robust = false;
    for (const Outcome& outcome : outcomes) robust = robust || outcome.robust[k];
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

struct ClimbStart {
  Climb climb;
  const Candidate* from;
};

std::vector<ClimbStart> climbStarts(const std::vector<Climb>& kinds,
                                    const std::vector<Candidate>& all, const fs::path& scratch) {
  std::vector<const Candidate*> large;
  for (const Candidate& c : all)
    if (c.n == MaxDigraphSize) large.push_back(&c);
  std::vector<const KindGroup*> builds;
  std::vector<EdgeList> graphs;
  for (const Climb& kind : kinds)
    for (const Candidate* c : large) {
      builds.push_back(kind.levels[0]);
      graphs.push_back(searchedGraph(*c->family, c->n, c->percent, c->seed));
    }
  std::vector<int> reached = reachedOn(builds, graphs, ClimbSeed, scratch);
  std::vector<ClimbStart> starts;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    std::vector<std::size_t> order(large.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return reached[k * large.size() + a] < reached[k * large.size() + b];
    });
    for (std::size_t i = 0; i < order.size() && i < ClimbStarts; ++i) {
      ClimbStart start{kinds[k], large[order[i]]};
      start.climb.graph = graphs[k * large.size() + order[i]];
      starts.push_back(start);
    }
  }
  return starts;
}

struct PieceFind {
  const Candidate* from;
  PieceClimb climb;
  EdgeList graph;  // the test: the copies, relabelled
  Outcome outcome;
  std::size_t kind;  // the kind it climbed for
  bool kept = false;
};

// The climbs over a piece for the kind `k`, from the small random graphs the model reaches the
// optimum on least (the earlier on a tie), each find tried by the rule; of those that stand it,
// the one with the smallest share of the model's starts reaching the optimum is kept, the earlier
// on a tie, since one such test is enough.
std::vector<PieceFind> pieceFinds(const std::vector<KindGroup>& kinds, std::size_t k,
                                  const std::vector<Candidate>& all, const fs::path& scratch) {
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
  order.resize(std::min<std::size_t>(order.size(), PieceStarts));
  std::vector<EdgeList> pieces;
  for (std::size_t i : order) pieces.push_back(graphs[i]);
  std::vector<PieceClimb> climbs = climbedPieces(pieces, ClimbSeed, PieceSteps, scratch);
  std::vector<PieceFind> finds;
  for (std::size_t c = 0; c < climbs.size(); ++c)
    finds.push_back({small[order[c]],
                     climbs[c],
                     disguised(ledFrom(copiesOf(climbs[c].piece, MaxDigraphSize), MaxDigraphSize),
                               ClimbSeed, 0),
                     {},
                     k});
  inParallel(finds.size(), scratch, [&](std::size_t i, const KindRunner& runner) {
    finds[i].outcome = outcome(runner, kinds, finds[i].graph, ConfirmSeed, true, nullptr);
  });
  PieceFind* best = nullptr;
  for (PieceFind& find : finds)
    if (find.outcome.robust[k] &&
        (best == nullptr || static_cast<long>(find.climb.reached) * best->climb.starts <
                                static_cast<long>(best->climb.reached) * find.climb.starts))
      best = &find;
  if (best != nullptr) best->kept = true;
  return finds;
}

std::string hexadecimal(std::uint64_t value) {
  char digits[19];
  std::snprintf(digits, sizeof digits, "0x%016llX", static_cast<unsigned long long>(value));
  return digits;
}

std::string nameOf(const Candidate& c) {
  return std::string(c.family->name) + "-" + std::to_string(c.n) + "-" + std::to_string(c.percent) +
         "-" + std::to_string(c.seed);
}

std::string edgesOf(const EdgeList& graph) {
  std::string edges;
  for (auto [from, to] : graph.edges)
    edges.append(" ").append(std::to_string(from)).append("-").append(std::to_string(to));
  return edges;
}

}  // namespace

// Beyond 0, 1 and 2.
constexpr int CrashExitStatus = 3;

const char Usage[] =
    " RECORD PROGRAM... [--climb PROGRAM...]...\n"
    "Searches the families of hard graphs for those on which the solver's fast cover or a wrong\n"
    "submission (each PROGRAM, built) gives more paths than the optimum, and writes a few for\n"
    "each into RECORD, the record make-tests rebuilds the found tests from. For a kind that no\n"
    "family graph rejects robustly, it climbs over edge sets, through each --climb list's builds\n"
    "of the kind with a smaller budget, the smallest first, then the filed builds.\n";

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  answerHelpAndVersion(Usage);
  if (argc < 3 || std::string(argv[2]) == "--climb") {
    showUsage(Usage);
    platform::endProcess(UsageExitStatus);
  }
  try {
    takeOverInterruptions();
    auto started = std::chrono::steady_clock::now();
    std::vector<std::vector<fs::path>> lists(1);
    for (int i = 2; i < argc; ++i)
      if (std::string(argv[i]) == "--climb")
        lists.emplace_back();
      else
        lists.back().push_back(fs::absolute(argv[i]));
    std::vector<std::vector<WrongKind>> builds;
    for (const std::vector<fs::path>& list : lists) builds.push_back(wrongKinds(list));
    std::vector<KindGroup> kinds = grouped(builds[0]);
    std::vector<std::vector<KindGroup>> levels;
    for (std::size_t l = 1; l < builds.size(); ++l) levels.push_back(grouped(builds[l]));
    TemporaryFolder temporary("search");
    const fs::path& scratch = temporary.path();

    std::vector<Candidate> all = candidates();
    std::vector<Outcome> outcomes(all.size());
    inParallel(all.size(), scratch, [&](std::size_t i, const KindRunner& runner) {
      outcomes[i] = outcome(runner, kinds, all[i], all[i].submissions, all[i].gate);
    });
    std::vector<std::size_t> chosen = kept(outcomes, kinds.size());
    // Every kind on the kept graphs, so that the record names all they reject.
    inParallel(chosen.size(), scratch, [&](std::size_t i, const KindRunner& runner) {
      outcomes[chosen[i]] = outcome(runner, kinds, all[chosen[i]], true, nullptr);
    });

    std::vector<ClimbStart> starts = climbStarts(climbsFor(kinds, levels, outcomes), all, scratch);
    std::vector<Climb> climbs;
    for (const ClimbStart& start : starts) climbs.push_back(start.climb);
    climbs = climbed(climbs, ClimbSeed, ClimbSteps, scratch);
    // A find must stand the rule of the candidates on copies it was not climbed on.
    std::vector<Outcome> climbOutcomes(climbs.size());
    inParallel(climbs.size(), scratch, [&](std::size_t i, const KindRunner& runner) {
      if (climbs[i].reached == 0 && climbs[i].level + 1 == climbs[i].levels.size())
        climbOutcomes[i] = outcome(runner, kinds, climbs[i].graph, ConfirmSeed, true, nullptr);
      else
        climbOutcomes[i] = Outcome{std::vector<bool>(kinds.size()), std::vector<bool>(kinds.size()),
                                   std::vector<int>(kinds.size())};
    });
    std::vector<std::size_t> climbKind(climbs.size());
    std::vector<bool> climbKept(climbs.size());
    for (std::size_t i = 0; i < climbs.size(); ++i) {
      for (std::size_t k = 0; k < kinds.size(); ++k)
        if (&kinds[k] == climbs[i].levels.back()) climbKind[i] = k;
      climbKept[i] = climbOutcomes[i].robust[climbKind[i]];
    }
    std::vector<PieceFind> finds;
    auto modelled = std::find_if(kinds.begin(), kinds.end(),
                                 [](const KindGroup& kind) { return kind.name == ModelledKind; });
    if (modelled != kinds.end()) {
      std::size_t k = static_cast<std::size_t>(modelled - kinds.begin());
      bool rejected = false;
      for (const Outcome& outcome : outcomes) rejected = rejected || outcome.robust[k];
      for (std::size_t i = 0; i < climbs.size(); ++i)
        rejected = rejected || (climbKept[i] && climbKind[i] == k);
      if (!rejected) finds = pieceFinds(kinds, k, all, scratch);
    }

    // node_budget has no seed; how many copies under other labels each kept graph rejects it on.
    std::vector<EdgeList> keptGraphs;
    for (std::size_t i = 0; i < climbs.size(); ++i)
      if (climbKept[i]) keptGraphs.push_back(climbs[i].graph);
    for (const PieceFind& find : finds)
      if (find.kept) keptGraphs.push_back(find.graph);
    for (std::size_t i : chosen)
      keptGraphs.push_back(searchedTest(*all[i].family, all[i].n, all[i].percent, all[i].seed));
    std::vector<int> nodeBudgetShort(keptGraphs.size(), -1);
    auto nodeBudget = std::find_if(kinds.begin(), kinds.end(), [](const KindGroup& kind) {
      return kind.name == "node_budget";
    });
    if (nodeBudget != kinds.end()) {
      std::vector<char> shortOf(keptGraphs.size() * NodeBudgetCopies);
      inParallel(shortOf.size(), scratch, [&](std::size_t job, const KindRunner& runner) {
        const EdgeList& graph = keptGraphs[job / NodeBudgetCopies];
        int optimum = static_cast<int>(minimumPathCover(digraphOf(graph)).size());
        shortOf[job] = runner.fallsShort(
            *nodeBudget->builds[0],
            disguised(graph, ConfirmSeed, static_cast<int>(job % NodeBudgetCopies) + 1), optimum);
      });
      for (std::size_t g = 0; g < keptGraphs.size(); ++g) {
        nodeBudgetShort[g] = 0;
        for (int r = 0; r < NodeBudgetCopies; ++r)
          nodeBudgetShort[g] += shortOf[g * NodeBudgetCopies + static_cast<std::size_t>(r)];
      }
    }

    std::string record =
        "# The tests the search found (cmake --build --preset default --target found-tests):\n"
        "# one line a graph, FAMILY N PERCENT SEED and the wrong kinds that fall short of its\n"
        "# optimum on it. make-tests rebuilds each graph from solver/searched_families.\n"
        "# A line that starts with climbed is a graph the search's hill climb over edge sets\n"
        "# found for a kind no family graph rejects robustly, from the candidate its label\n"
        "# names, with the climb seed " +
        hexadecimal(ClimbSeed) +
        "; recorded whole, with the kinds that fall\n"
        "# short on it. A label copies-of-CANDIDATE marks two copies of a piece and a vertex\n"
        "# leading to every other, from a climb over the piece's edges from CANDIDATE for " +
        ModelledKind + ".\n";
    for (std::size_t i = 0; i < climbs.size(); ++i) {
      if (!climbKept[i]) continue;
      record += "climbed " + nameOf(*starts[i].from) + " " + std::to_string(climbs[i].graph.n);
      for (std::size_t k = 0; k < kinds.size(); ++k)
        if (climbOutcomes[i].fails[k]) record += " " + kinds[k].name;
      record += " :" + edgesOf(climbs[i].graph) + "\n";
    }
    for (const PieceFind& find : finds) {
      if (!find.kept) continue;
      record += "climbed copies-of-" + nameOf(*find.from) + " " + std::to_string(find.graph.n);
      for (std::size_t k = 0; k < kinds.size(); ++k)
        if (find.outcome.fails[k]) record += " " + kinds[k].name;
      record += " :" + edgesOf(find.graph) + "\n";
    }
    for (std::size_t i : chosen) {
      const Candidate& c = all[i];
      record += std::string(c.family->name) + " " + std::to_string(c.n) + " " +
                std::to_string(c.percent) + " " + std::to_string(c.seed);
      for (std::size_t k = 0; k < kinds.size(); ++k)
        if (outcomes[i].fails[k]) record += " " + kinds[k].name;
      record += "\n";
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << record;
    file.close();
    if (!file) throw HostFault("cannot write " + shown(argv[1]));

    std::vector<const Outcome*> keptOutcomes;
    for (std::size_t i = 0; i < climbs.size(); ++i)
      if (climbKept[i]) keptOutcomes.push_back(&climbOutcomes[i]);
    for (const PieceFind& find : finds)
      if (find.kept) keptOutcomes.push_back(&find.outcome);
    for (std::size_t i : chosen) keptOutcomes.push_back(&outcomes[i]);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      int fails = 0, robust = 0, keptHere = 0;
      for (const Outcome& outcome : outcomes) {
        fails += outcome.fails[k];
        robust += outcome.robust[k];
      }
      std::string seeds, copies;
      for (std::size_t g = 0; g < keptOutcomes.size(); ++g) {
        if (!keptOutcomes[g]->fails[k]) continue;
        ++keptHere;
        if (kinds[k].builds.size() > 1)
          seeds.append(" ")
              .append(std::to_string(keptOutcomes[g]->reseededShort[k]))
              .append("/")
              .append(std::to_string(kinds[k].builds.size() - 1));
        if (nodeBudgetShort[g] >= 0)
          copies.append(" ")
              .append(std::to_string(nodeBudgetShort[g]))
              .append("/")
              .append(std::to_string(NodeBudgetCopies));
      }
      writeOutputLine(kinds[k].name + ": short on " + std::to_string(fails) + " of " +
                      std::to_string(all.size()) + " candidates, robustly on " +
                      std::to_string(robust) + "; rejected by " + std::to_string(keptHere) +
                      " kept" + (seeds.empty() ? "" : ", other seeds short on them:" + seeds) +
                      (copies.empty() ? "" : ", node_budget short on their copies:" + copies));
    }
    for (std::size_t i = 0; i < climbs.size(); ++i)
      writeOutputLine(
          "climb for " + climbs[i].levels.back()->name + " from " + nameOf(*starts[i].from) + ": " +
          std::to_string(climbs[i].reached) + " of " + std::to_string(ClimbRuns) +
          " runs reach the optimum with builds " + std::to_string(climbs[i].level + 1) + " of " +
          std::to_string(climbs[i].levels.size()) + " after " + std::to_string(climbs[i].steps) +
          " steps; " + (climbKept[i] ? "kept" : "not kept"));
    for (const PieceFind& find : finds)
      writeOutputLine("piece climb for " + std::string(ModelledKind) + " from " +
                      nameOf(*find.from) + ": " + std::to_string(find.climb.reached) + " of " +
                      std::to_string(find.climb.starts) +
                      " of the model's starts reach the piece's optimum after " +
                      std::to_string(find.climb.steps) + " steps; " +
                      (find.outcome.robust[find.kind] ? "stands the rule" : "fails the rule") +
                      (find.kept ? ", kept" : ""));
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    writeOutputLine(std::to_string(keptGraphs.size()) + " graphs kept in " +
                    std::to_string(static_cast<int>(seconds)) + " s");
    if (wasInterrupted()) throw HostFault("interrupted");
  } catch (const std::exception& error) {
    platform::endProcess(reportFault(faultLine(error)));
  }
  platform::endProcess(0);
}
