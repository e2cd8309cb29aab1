/*
 * Turns each row of the table into a problem test, in the table's order. The row's family picks
 * the name's prefix and the words of the description, while soundGraph builds the graph that
 * inputText writes as the input. The optimum, the bound and the counts in the description are
 * copied from the row and not computed here, so a row whose graph changes needs new figures too.
 */
#include "problem/maker/sound_tests.h"

#include <string>

#include "problem/search/sound_table.h"

std::vector<ProblemTest> soundTests() {
  std::vector<ProblemTest> tests;
  for (const SoundTest& test : soundTestTable()) {
    // A family that is neither of these two is named and described as a rare path, so a new one
    // needs its own branch in both places.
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
    // A row exactly at HardSearchStates counts as hard too.
    if (test.searchStates >= HardSearchStates)
      description +=
          "; an exact search with a memo table and the matching bound does not finish "
          "in " +
          std::to_string(test.searchStates) + " states";
    tests.push_back({name, inputText(soundGraph(test)), description});
  }
  return tests;
}
