// The secret tests that are hard for whole classes of solutions rather than for one wrong
// submission, each rebuilt from its family and seed, with the figures the search for them
// (search-sound-tests) recorded, which make-tests writes as the first designed tests: graphs of 25
// in one piece that no cut or universal vertex splits, some above the matching bound by 1, 2 and 3
// or more, some on which an exact search with a memo table and the matching bound cannot finish,
// some with a handful of paths through every vertex, some dense with one path through all.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/edge_list.h"

// The smallest time limit a judge enforces on the package, in seconds, which every figure of
// work here is scaled by.
inline constexpr int LimitSeconds = 6;
// The exact search's states that take at least five times the limit here: the search visited
// at most 46 million states a second on the hardest graphs, on this project's 15-processor
// machine, so a machine several times faster still cannot finish.
inline constexpr std::uint64_t SearchStatesPerSecond = 48'000'000;
inline constexpr std::uint64_t HardSearchStates = 5ull * LimitSeconds * SearchStatesPerSecond;
// Counting Hamiltonian paths stops here; a rare-paths graph has at most RarePaths of them.
inline constexpr std::uint64_t HamiltonianCap = 1000;
inline constexpr std::uint64_t RarePaths = 10;

enum class SoundFamily { ClosedPieces, ForwardDense, RarePath };

struct SoundTest {
  // What the graph is kept for: hard (the exact search does not finish), hard-gap (nor does it
  // on a graph above the bound), unique, gap-1, gap-2, gap-3 or rare.
  const char* target;
  SoundFamily family;
  int first, second;  // the family's two parameters
  std::uint64_t seed;
  // The recorded figures.
  int optimum, bound;
  std::uint64_t searchStates;  // HardSearchStates when the search did not finish within it
  std::uint64_t hamiltonian;   // capped at HamiltonianCap
};

const std::vector<SoundTest>& soundTestTable();

EdgeList soundGraph(const SoundTest& test);
