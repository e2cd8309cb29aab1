#include "problem/maker/sound_tests.h"

#include <string>

#include "solver/sound_families.h"

const std::vector<SoundTest>& soundTestTable() {
  // search-sound-tests prints these rows: target, family, its parameters, seed, optimum,
  // matching bound, the exact search's states and the paths through all (for rare alone).
  static const std::vector<SoundTest> Table = {
      {"hard", SoundFamily::ClosedPieces, 2, 80, 3, 1, 1, 1680000000, 0},
      {"hard", SoundFamily::ClosedPieces, 2, 80, 7, 1, 1, 1680000000, 0},
      {"hard", SoundFamily::ClosedPieces, 2, 80, 8, 1, 1, 1680000000, 0},
      {"hard", SoundFamily::ClosedPieces, 2, 80, 11, 1, 1, 1680000000, 0},
      {"unique", SoundFamily::ForwardDense, 90, 1, 5, 1, 1, 191, 1},
      {"unique", SoundFamily::ForwardDense, 90, 1, 40, 1, 1, 158, 1},
      {"unique", SoundFamily::ForwardDense, 95, 0, 4, 1, 1, 191, 1},
      {"unique", SoundFamily::ForwardDense, 95, 0, 6, 1, 1, 150, 1},
      {"gap-1", SoundFamily::ClosedPieces, 3, 50, 1, 2, 1, 1824283, 0},
      {"gap-1", SoundFamily::ClosedPieces, 3, 50, 37, 2, 1, 666531, 0},
      {"gap-1", SoundFamily::ClosedPieces, 3, 50, 89, 2, 1, 1011227, 0},
      {"gap-2", SoundFamily::ClosedPieces, 5, 50, 1, 3, 1, 2803895, 0},
      {"gap-2", SoundFamily::ClosedPieces, 5, 50, 4, 3, 1, 2247526, 0},
      {"gap-3", SoundFamily::ClosedPieces, 7, 50, 1, 4, 1, 13365805, 0},
      {"gap-3", SoundFamily::ClosedPieces, 7, 50, 2, 4, 1, 36563936, 0},
      {"rare", SoundFamily::RarePath, 15, 2, 1, 1, 1, 36, 2},
      {"rare", SoundFamily::RarePath, 15, 2, 3, 1, 1, 37, 2},
      {"rare", SoundFamily::RarePath, 15, 2, 5, 1, 1, 47, 2},
      {"rare", SoundFamily::RarePath, 15, 2, 13, 1, 1, 221, 3},
  };
  return Table;
}

EdgeList soundGraph(const SoundTest& test) {
  switch (test.family) {
    case SoundFamily::ClosedPieces:
      return closedPieces(test.first, test.second, test.seed);
    case SoundFamily::ForwardDense:
      return forwardDense(test.first, test.second, test.seed);
    case SoundFamily::RarePath:
      break;
  }
  return rarePath(test.first, test.second, test.seed);
}

std::vector<ProblemTest> soundTests() {
  std::vector<ProblemTest> tests;
  for (const SoundTest& test : soundTestTable()) {
    bool closed = test.family == SoundFamily::ClosedPieces;
    bool forward = test.family == SoundFamily::ForwardDense;
    std::string name = std::string(closed    ? "closed-pieces-"
                                   : forward ? "forward-dense-"
                                             : "rare-path-") +
                       std::to_string(test.first) + "-" + std::to_string(test.second) + "-" +
                       std::to_string(test.seed);
    std::string description =
        "25 vertices in one piece that no vertex's removal splits, none joined to all: ";
    if (closed)
      description += std::to_string(test.first) + " closed pieces around a core of edge chance " +
                     std::to_string(test.second) + "%, optimum " + std::to_string(test.optimum) +
                     ", matching bound " + std::to_string(test.bound);
    else if (forward)
      description += "a path through all among forward edges of chance " +
                     std::to_string(test.first) + "% and " + std::to_string(test.second) +
                     " back edges, " + std::to_string(test.hamiltonian) + " path through all";
    else
      description += "a path through all among " + std::to_string(test.first) + " back edges and " +
                     std::to_string(test.second) + " skips, " + std::to_string(test.hamiltonian) +
                     " paths through all";
    if (test.searchStates >= HardSearchStates)
      description +=
          "; an exact search with a memo table and the matching bound does not finish "
          "in " +
          std::to_string(test.searchStates) + " states";
    tests.push_back({name, inputText(soundGraph(test)), description});
  }
  return tests;
}
