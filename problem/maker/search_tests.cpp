// search-tests: finds graphs on which the wrong kinds fall short of the optimum, for the tests.
// Call: search-tests RECORD PROGRAM... with each PROGRAM a wrong submission built as it is
// judged. Candidates come from the searched families, on fixed seeds; the solver gives each
// one's optimum, every kind is tried on it, and a kind that falls short is tried again on
// relabelled copies and, built again with other seeds, on further ones, so that a kept graph
// fails it whatever its random choices. A few graphs for
// each kind are kept, those that reject the most kinds first, and written to RECORD, from which
// make-tests rebuilds them. The same programs give the same record on every machine.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/help_and_version.h"
#include "framework/started_name.h"
#include "platform/platform.h"
#include "problem/maker/maker_message.h"
#include "problem/maker/wrong_kinds.h"
#include "solver/min_path_cover.h"
#include "solver/random_graphs.h"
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

// A kind as filed, with its builds on other seeds (named alike), which it must fail for too.
struct KindGroup {
  std::string name;
  std::vector<const WrongKind*> builds;  // the filed one first
};

std::vector<KindGroup> grouped(const std::vector<WrongKind>& kinds) {
  std::vector<KindGroup> groups;
  for (const WrongKind& kind : kinds) {
    if (groups.empty() || groups.back().name != kind.name) groups.push_back({kind.name, {}});
    groups.back().builds.push_back(&kind);
  }
  return groups;
}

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

class Worker {
 public:
  Worker(const std::vector<KindGroup>& kinds, const fs::path& folder)
      : kinds_(kinds), input_(folder / "input"), output_(folder / "output") {}

  // Tries the kinds (the fast cover alone, or all; with a gate, the others only where it falls
  // short) and returns where each falls short.
  Outcome outcome(const Candidate& c, bool allKinds, const char* gate) const {
    EdgeList graph = searchedGraph(*c.family, c.n, c.percent, c.seed);
    int optimum = static_cast<int>(minimumPathCover(digraphOf(graph)).size());
    std::size_t count = kinds_.size();
    Outcome result{std::vector<bool>(count), std::vector<bool>(count), std::vector<int>(count)};
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < count; ++k)
      if (gate != nullptr && kinds_[k].name == gate)
        order.insert(order.begin(), k);
      else
        order.push_back(k);
    for (std::size_t k : order) {
      if (kinds_[k].name == "path_joining" ? false : !allKinds) continue;
      if (!fallsShort(*kinds_[k].builds[0], graph, optimum)) {
        if (gate != nullptr && kinds_[k].name == gate) break;
        continue;
      }
      result.fails[k] = true;
      bool robust = true;
      for (int r = 1; robust && r <= Relabellings; ++r)
        robust = fallsShort(*kinds_[k].builds[0], disguised(graph, c.seed, r), optimum);
      // Each other seed on another relabelling: a graph kept must not reject one seed's luck.
      std::size_t reseeded = kinds_[k].builds.size() - 1;
      for (std::size_t b = 1; robust && b <= reseeded; ++b)
        result.reseededShort[k] +=
            fallsShort(*kinds_[k].builds[b],
                       disguised(graph, c.seed, Relabellings + static_cast<int>(b)), optimum);
      result.robust[k] =
          robust && result.reseededShort[k] * 100 >= static_cast<int>(reseeded) * RobustPercent;
    }
    return result;
  }

 private:
  // A program that fails to give a count is a fault of the search's making, not a find.
  bool fallsShort(const WrongKind& kind, const EdgeList& graph, int optimum) const {
    int given = pathsGiven(kind, graph, input_, output_);
    if (given < 0) fail(kind.name + " gave no count on " + shown(input_));
    return given > optimum;
  }

  static EdgeList disguised(const EdgeList& graph, std::uint64_t seed, int r) {
    SeededRandom random(seed * 1000003u + static_cast<std::uint64_t>(r));
    return shuffled(relabelled(graph, random), random);
  }

  const std::vector<KindGroup>& kinds_;
  fs::path input_, output_;
};

// Runs `body(index, worker)` for every index below `count`, on all processors.
template <typename Body>
void inParallel(std::size_t count, const std::vector<KindGroup>& kinds, const fs::path& scratch,
                Body body) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::thread> threads;
  unsigned processors = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned t = 0; t < processors; ++t) {
    fs::path folder = scratch / std::to_string(t);
    fs::create_directories(folder);
    threads.emplace_back([&, folder] {
      Worker worker(kinds, folder);
      for (std::size_t i = next++; i < count; i = next++) body(i, worker);
    });
  }
  for (std::thread& thread : threads) thread.join();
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

}  // namespace

// Beyond 0, 1 and 2.
constexpr int CrashExitStatus = 3;

const char Usage[] =
    " RECORD PROGRAM...\n"
    "Searches the families of hard graphs for those on which the solver's fast cover or a wrong\n"
    "submission (each PROGRAM, built) gives more paths than the optimum, and writes a few for\n"
    "each into RECORD, the record make-tests rebuilds the found tests from.\n";

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  answerHelpAndVersion(Usage);
  if (argc < 2) {
    std::string usage = "usage: " + startedName() + Usage;
    platform::writeStandardError(usage.data(), usage.size());
    platform::endProcess(2);
  }
  try {
    auto started = std::chrono::steady_clock::now();
    std::vector<fs::path> programs;
    for (int i = 2; i < argc; ++i) programs.push_back(fs::absolute(argv[i]));
    std::vector<WrongKind> builds = wrongKinds(programs);
    std::vector<KindGroup> kinds = grouped(builds);
    std::string folder = (fs::temp_directory_path() / "search-tests-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) fail("cannot make a folder in " + shown(folder));
    fs::path scratch = folder;

    std::vector<Candidate> all = candidates();
    std::vector<Outcome> outcomes(all.size());
    inParallel(all.size(), kinds, scratch, [&](std::size_t i, const Worker& worker) {
      outcomes[i] = worker.outcome(all[i], all[i].submissions, all[i].gate);
    });
    std::vector<std::size_t> chosen = kept(outcomes, kinds.size());
    // Every kind on the kept graphs, so that the record names all they reject.
    inParallel(chosen.size(), kinds, scratch, [&](std::size_t i, const Worker& worker) {
      outcomes[chosen[i]] = worker.outcome(all[chosen[i]], true, nullptr);
    });
    fs::remove_all(scratch);

    std::string record =
        "# The tests the search found (cmake --build --preset default --target found-tests):\n"
        "# one line a graph, FAMILY N PERCENT SEED and the wrong kinds that fall short of its\n"
        "# optimum on it. make-tests rebuilds each graph from solver/searched_families.\n"
        "# A line that starts with climbed is a graph a hill climb over edge sets found, from\n"
        "# tests a kind nearly failed on, one edge at a time while some kind still fell short:\n"
        "# recorded whole, with the kinds that fall short on it, for kinds no family rejects yet.\n"
        "# The search keeps these lines as they are.\n";
    std::ifstream earlier(argv[1], std::ios::binary);
    for (std::string line; std::getline(earlier, line);)
      if (line.rfind("climbed ", 0) == 0) record += line + "\n";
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
    if (!file) fail("cannot write " + shown(argv[1]));

    for (std::size_t k = 0; k < kinds.size(); ++k) {
      int fails = 0, robust = 0, keptHere = 0;
      for (const Outcome& outcome : outcomes) {
        fails += outcome.fails[k];
        robust += outcome.robust[k];
      }
      std::string seeds;
      for (std::size_t i : chosen) {
        keptHere += outcomes[i].fails[k];
        if (outcomes[i].fails[k] && kinds[k].builds.size() > 1)
          seeds.append(" ")
              .append(std::to_string(outcomes[i].reseededShort[k]))
              .append("/")
              .append(std::to_string(kinds[k].builds.size() - 1));
      }
      writeOutputLine(kinds[k].name + ": short on " + std::to_string(fails) + " of " +
                      std::to_string(all.size()) + " candidates, robustly on " +
                      std::to_string(robust) + "; rejected by " + std::to_string(keptHere) +
                      " kept" + (seeds.empty() ? "" : ", other seeds short on them:" + seeds));
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    writeOutputLine(std::to_string(chosen.size()) + " graphs kept in " +
                    std::to_string(static_cast<int>(seconds)) + " s");
  } catch (const fs::filesystem_error& e) {
    failOn(e);
  }
  platform::endProcess(0);
}
