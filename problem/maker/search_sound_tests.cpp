// search-sound-tests: finds, from fixed seeds, the graphs that problem/maker/sound_tests.cpp
// keeps, and prints each kept graph's row of that table with its figures; it ends with status 1
// when the rows differ from the table built in, so that the table stays what the search finds.
// Each target scans its family's seeds from 1 and keeps the first graphs that meet it; the hard
// one screens each candidate with an eighth of the search's states first. Call:
// search-sound-tests [PROGRAM...]: each PROGRAM, an accepted submission whose time depends on
// the graph, must find the optimum of every kept graph within AcceptedSeconds of CPU time, so
// that no kept graph makes an accepted submission time out.
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "problem/maker/sound_tests.h"
#include "solver/graph_figures.h"
#include "solver/min_path_cover.h"

namespace {

struct Target {
  const char* name;
  SoundFamily family;
  std::vector<std::pair<int, int>> parameters;  // tried in turn, every seed with each
  int wanted;
  std::uint64_t seeds;  // at most this many of each
};

const Target Targets[] = {
    {"hard", SoundFamily::ClosedPieces, {{2, 80}, {2, 90}}, 4, 20},
    {"unique", SoundFamily::ForwardDense, {{90, 1}, {95, 0}}, 4, 100},
    {"gap-1", SoundFamily::ClosedPieces, {{3, 50}}, 3, 100},
    {"gap-2", SoundFamily::ClosedPieces, {{5, 50}}, 2, 100},
    {"gap-3", SoundFamily::ClosedPieces, {{7, 50}}, 2, 100},
    {"rare", SoundFamily::RarePath, {{15, 2}}, 4, 100},
};

// Well under the limit: the accepted search takes either about a second or many on a candidate.
constexpr int AcceptedSeconds = 2;

std::vector<std::string> acceptedPrograms;

// Each accepted program finds the optimum within AcceptedSeconds, run by the shell under a CPU
// limit.
bool acceptedSolveFast(const SoundTest& test) {
  char input[] = "/tmp/search-sound-tests-XXXXXX";
  int descriptor = mkstemp(input);
  if (descriptor < 0) return false;
  close(descriptor);
  std::ofstream(input) << inputText(soundGraph(test));
  std::string output = std::string(input) + ".out";
  bool fast = true;
  for (const std::string& program : acceptedPrograms) {
    std::string command = "ulimit -t " + std::to_string(AcceptedSeconds) + "; '" + program +
                          "' < " + input + " > " + output;
    int paths = -1;
    fast = std::system(command.c_str()) == 0 && (std::ifstream(output) >> paths) &&
           paths == test.optimum;
    if (!fast) break;
  }
  std::remove(output.c_str());
  std::remove(input);
  return fast;
}

int distinctEdges(const Digraph& graph) {
  int edges = 0;
  for (int v = 0; v < graph.size; ++v) edges += __builtin_popcount(graph.out[v]);
  return edges;
}

// The figures of a candidate, or nothing when it misses the target.
bool meets(const Target& target, SoundTest& test) {
  Digraph graph = digraphOf(soundGraph(test));
  if (!trulyOnePiece(graph)) return false;
  test.optimum = static_cast<int>(minimumPathCover(graph).size());
  test.bound = matchingBound(graph);
  int gap = test.optimum - test.bound;
  std::string name = target.name;
  if (name == "unique") {
    test.hamiltonian = hamiltonianPaths(graph, HamiltonianCap);
    if (test.hamiltonian != 1) return false;
  } else if (name == "rare") {
    if (distinctEdges(graph) > 4 * graph.size || test.optimum != 1) return false;
    test.hamiltonian = hamiltonianPaths(graph, HamiltonianCap);
    if (test.hamiltonian > RarePaths) return false;
  } else if (name != "hard" && gap != name.back() - '0' && !(name == "gap-3" && gap > 3)) {
    return false;
  }
  if (!acceptedSolveFast(test)) return false;
  if (name == "hard" && exactSearchWork(graph, HardSearchStates / 8).finished) return false;
  SearchWork search = exactSearchWork(graph, HardSearchStates);
  test.searchStates = search.work;
  return name != "hard" || !search.finished;
}

std::string rowOf(const SoundTest& test) {
  char row[256];
  std::snprintf(row, sizeof row,
                "{\"%s\", SoundFamily::%s, %d, %d, %" PRIu64 ", %d, %d, %" PRIu64 ", %" PRIu64 "},",
                test.target,
                test.family == SoundFamily::ClosedPieces   ? "ClosedPieces"
                : test.family == SoundFamily::ForwardDense ? "ForwardDense"
                                                           : "RarePath",
                test.first, test.second, test.seed, test.optimum, test.bound, test.searchStates,
                test.hamiltonian);
  return row;
}

}  // namespace

int main(int argc, char** argv) {
  acceptedPrograms.assign(argv + 1, argv + argc);
  std::vector<std::string> found;
  for (const Target& target : Targets) {
    int kept = 0;
    for (auto [first, second] : target.parameters)
      for (std::uint64_t seed = 1; seed <= target.seeds && kept < target.wanted; ++seed) {
        SoundTest test{target.name, target.family, first, second, seed, 0, 0, 0, 0};
        if (!meets(target, test)) continue;
        ++kept;
        found.push_back(rowOf(test));
        std::printf("%s\n", found.back().c_str());
        std::fflush(stdout);
      }
    if (kept < target.wanted)
      std::fprintf(stderr, "%s: %d of %d graphs found\n", target.name, kept, target.wanted);
  }
  std::vector<std::string> recorded;
  for (const SoundTest& test : soundTestTable()) recorded.push_back(rowOf(test));
  if (recorded != found) {
    std::fprintf(stderr, "the table in problem/maker/sound_tests.cpp differs from these rows\n");
    return 1;
  }
  std::printf("as the table records\n");
  return 0;
}
