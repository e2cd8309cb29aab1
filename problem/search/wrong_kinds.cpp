/*
 * Puts submission programs and the in-process fast cover behind one measure, the number of paths
 * each gives on a graph. An empty program path marks the fast cover. Only the count is read from a
 * program's output; the paths printed after it are not checked.
 */
#include "problem/search/wrong_kinds.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "host/child_process.h"
#include "host/fault.h"
#include "host/program_path.h"
#include "host/shown.h"
#include "host/whole_file.h"
#include "problem/search/searched_kinds.h"
#include "solver/cover_bound.h"
#include "solver/path_joining.h"
#include "solver/random_graphs.h"

std::vector<WrongKind> wrongKinds(const std::vector<std::filesystem::path>& programs) {
  std::vector<WrongKind> kinds = {{FastCoverKind, {}}};
  for (const std::filesystem::path& program : programs) {
    // KIND, or KIND.I for a build on another seed: grouped by the kind.
    std::string name = program.stem().string();
    // stem() drops the last suffix, so local_search.2 and local_search both get the name
    // local_search.
    if (std::none_of(std::begin(SearchedKinds), std::end(SearchedKinds),
                     [&](const SearchedKind& kind) { return name == kind.name; }))
      throw HostFault(shown(program) + " is no kind of problem/search/searched_kinds.h");
    kinds.push_back({name, program});
  }
  return kinds;
}

int pathsGiven(const WrongKind& kind, const EdgeList& graph, const std::filesystem::path& input,
               const std::filesystem::path& output) {
  if (kind.program.empty()) {
    // As the solver calls it: stopping at the lower bound, which no cover beats.
    Digraph digraph = digraphOf(graph);
    return static_cast<int>(joinedCover(digraph, coverLowerBound(digraph)).size());
  }
  // The temporary stream closes at the end of this statement, so the input is written out before
  // the program starts.
  std::ofstream(input, std::ios::binary) << inputText(graph);
  ChildCommand command;
  command.program = kind.program.string();
  command.arguments = {kind.program.filename().string()};
  command.standardInput = input.string();
  command.standardOutput = output.string();
  if (!exitsCleanly(command)) return -1;
  std::string printed = readWholeFile(output);
  char* end = nullptr;
  long count = std::strtol(printed.c_str(), &end, 10);
  // When strtol finds no number it leaves `end` at the start of the text.
  return end == printed.c_str() ? -1 : static_cast<int>(count);
}

// Compares a kind with the last group only, so builds of one kind must stand together. The groups
// point into `kinds`, which must outlive them unchanged.
std::vector<KindGroup> grouped(const std::vector<WrongKind>& kinds) {
  std::vector<KindGroup> groups;
  for (const WrongKind& kind : kinds) {
    if (groups.empty() || groups.back().name != kind.name) groups.push_back({kind.name, {}});
    groups.back().builds.push_back(&kind);
  }
  return groups;
}

EdgeList disguised(const EdgeList& graph, std::uint64_t seed, int r) {
  // Gives each copy its own random stream: seed 2 and r = 3 start from 2000009.
  SeededRandom random(seed * 1000003u + static_cast<std::uint64_t>(r));
  return shuffled(relabelled(graph, random), random);
}

KindRunner::KindRunner(const std::filesystem::path& folder)
    : input_(folder / "input"), output_(folder / "output") {}

bool KindRunner::fallsShort(const WrongKind& kind, const EdgeList& graph, int optimum) const {
  int given = pathsGiven(kind, graph, input_, output_);
  // Tested first, because -1 is never above the optimum and a failed run would otherwise pass for
  // a good answer.
  if (given < 0) throw HostFault(kind.name + " gave no count on " + shown(input_));
  return given > optimum;
}
