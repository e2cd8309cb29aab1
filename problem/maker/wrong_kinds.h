// The wrong kinds the search tries on each candidate graph: the wrong submissions, each run as a
// process on the graph's input (its count is the first number it prints), and the solver's own
// fast cover, matching and path joining, called here.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "solver/edge_list.h"

struct WrongKind {
  std::string name;               // the submission's file name without .cpp, or path_joining
  std::filesystem::path program;  // empty for the solver's fast cover
};

// The fast cover first, then one kind per program.
std::vector<WrongKind> wrongKinds(const std::vector<std::filesystem::path>& programs);

// The number of paths the kind gives on the graph, written to `input` first for a program; -1
// when a program fails or prints no count.
int pathsGiven(const WrongKind& kind, const EdgeList& graph, const std::filesystem::path& input,
               const std::filesystem::path& output);
