// The wrong kinds the search tries on each candidate graph: the wrong submissions, each run as a
// process on the graph's input (its count is the first number it prints), and the solver's own
// fast cover, matching and path joining, called here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "solver/edge_list.h"

struct WrongKind {
  std::string name;               // the submission's file name without .cpp, or path_joining
  std::filesystem::path program;  // empty for the solver's fast cover
};

// The fast cover first, then one kind per program. Throws HostFault for a program of no kind
// in searched_kinds.h.
std::vector<WrongKind> wrongKinds(const std::vector<std::filesystem::path>& programs);

// The number of paths the kind gives on the graph, written to `input` first for a program; -1
// when a program fails or prints no count.
int pathsGiven(const WrongKind& kind, const EdgeList& graph, const std::filesystem::path& input,
               const std::filesystem::path& output);

// A kind as filed, with its builds on other seeds (named alike), which it must fail for too.
struct KindGroup {
  std::string name;
  std::vector<const WrongKind*> builds;  // the filed one first
};

// The kinds in their order, each program's builds on other seeds with it.
std::vector<KindGroup> grouped(const std::vector<WrongKind>& kinds);

// The r-th copy of the graph for the seed under other labels, its edges in another order.
EdgeList disguised(const EdgeList& graph, std::uint64_t seed, int r);

// Runs kinds in a scratch folder of its own, one run at a time.
class KindRunner {
 public:
  explicit KindRunner(const std::filesystem::path& folder);

  // A program that fails to give a count is a fault of the search's making, not a find.
  bool fallsShort(const WrongKind& kind, const EdgeList& graph, int optimum) const;

 private:
  std::filesystem::path input_, output_;
};
