// search-sound-tests: finds, from fixed seeds, the graphs that problem/search/sound_table.cpp
// keeps, and prints each kept graph's row of that table with its figures; it ends with status 1
// when the rows differ from the table built in, so that the table stays what the search finds.
// Each target scans its family's seeds from 1 and keeps the first graphs that meet it; the hard
// one screens each candidate with an eighth of the search's states first. Call:
// search-sound-tests [PROGRAM...]: each PROGRAM, an accepted submission whose time depends on
// the graph, must find the optimum of every kept graph within AcceptedSeconds of CPU time, so
// that no kept graph makes an accepted submission time out.
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/help_and_version.h"
#include "host/child_process.h"
#include "host/fault.h"
#include "host/file_replacement.h"
#include "host/output_line.h"
#include "host/temporary_folder.h"
#include "host/whole_file.h"
#include "platform/platform.h"
#include "problem/search/sound_table.h"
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
    {"hard-gap", SoundFamily::ClosedPieces, {{3, 80}, {3, 90}, {4, 80}}, 3, 40},
    {"unique", SoundFamily::ForwardDense, {{90, 1}, {95, 0}}, 4, 100},
    {"gap-1", SoundFamily::ClosedPieces, {{3, 50}}, 3, 100},
    {"gap-2", SoundFamily::ClosedPieces, {{5, 50}}, 2, 100},
    {"gap-3", SoundFamily::ClosedPieces, {{7, 50}}, 2, 100},
    {"rare", SoundFamily::RarePath, {{15, 2}}, 4, 100},
};

// Well under the limit, so that no kept graph brings an accepted submission near it.
constexpr int AcceptedSeconds = 2;

std::vector<std::string> acceptedPrograms;
const TemporaryFolder* scratch = nullptr;

// Each accepted program finds the optimum within AcceptedSeconds of CPU time.
bool acceptedSolveFast(const SoundTest& test) {
  std::filesystem::path input = scratch->file("input"), output = scratch->file("output");
  replaceFile(input, inputText(soundGraph(test)));
  for (const std::string& program : acceptedPrograms) {
    ChildCommand command;
    command.program = program;
    command.arguments = {program};
    command.standardInput = input.string();
    command.standardOutput = output.string();
    command.limits = ChildLimits{AcceptedSeconds * 1'000'000L, 1L << 30, 1L << 20,
                                 4 * AcceptedSeconds * 1'000'000L};
    ChildEnd end = runChild(command);
    std::string written = readWholeFile(output);
    if (end.status != 0 || written.substr(0, written.find('\n')) != std::to_string(test.optimum))
      return false;
  }
  return true;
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
  bool hard = name.rfind("hard", 0) == 0;
  if (name == "unique") {
    test.hamiltonian = hamiltonianPaths(graph, HamiltonianCap);
    if (test.hamiltonian != 1) return false;
  } else if (name == "rare") {
    if (distinctEdges(graph) > 4 * graph.size || test.optimum != 1) return false;
    test.hamiltonian = hamiltonianPaths(graph, HamiltonianCap);
    if (test.hamiltonian > RarePaths) return false;
  } else if (name == "hard-gap") {
    if (gap < 1) return false;
  } else if (!hard && gap != name.back() - '0' && !(name == "gap-3" && gap > 3)) {
    return false;
  }
  if (!acceptedSolveFast(test)) return false;
  if (hard && exactSearchWork(graph, HardSearchStates / 8).finished) return false;
  SearchWork search = exactSearchWork(graph, HardSearchStates);
  test.searchStates = search.work;
  return !hard || !search.finished;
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

// Beyond 0, 1 and 2.
constexpr int CrashExitStatus = 3;

const char Usage[] =
    " [PROGRAM...]\n"
    "Finds, from fixed seeds, the secret tests hard for whole classes of solutions and prints "
    "each\n"
    "one's row of problem/search/sound_table.cpp; a fault when the rows differ from the table.\n"
    "Each PROGRAM, an accepted submission, must solve every kept graph within 2 s of CPU time.\n";

// The rows found, each printed as it is found.
std::vector<std::string> foundRows() {
  std::vector<std::string> found;
  for (const Target& target : Targets) {
    int kept = 0;
    for (auto [first, second] : target.parameters)
      for (std::uint64_t seed = 1; seed <= target.seeds && kept < target.wanted; ++seed) {
        SoundTest test{target.name, target.family, first, second, seed, 0, 0, 0, 0};
        if (!meets(target, test)) continue;
        ++kept;
        found.push_back(rowOf(test));
        writeOutputLine(found.back());
      }
    if (kept < target.wanted)
      writeOutputLine(std::string(target.name) + ": " + std::to_string(kept) + " of " +
                      std::to_string(target.wanted) + " graphs found");
  }
  return found;
}

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  answerHelpAndVersion(Usage);
  acceptedPrograms.assign(argv + 1, argv + argc);
  try {
    takeOverInterruptions();
    TemporaryFolder folder("sound-search");
    scratch = &folder;
    std::vector<std::string> found = foundRows();
    std::vector<std::string> recorded;
    for (const SoundTest& test : soundTestTable()) recorded.push_back(rowOf(test));
    if (recorded != found)
      throw HostFault("the table in problem/search/sound_table.cpp differs from these rows");
    if (wasInterrupted()) throw HostFault("interrupted");
  } catch (const std::exception& error) {
    platform::endProcess(reportFault(faultLine(error)));
  }
  writeOutputLine("as the table records");
  platform::endProcess(0);
}
