/*
 * Keeps the recorded tests as constant rows and turns a row back into its graph. A row holds no
 * edges: soundGraph passes its two parameters and its seed to the generator of its family. The
 * recorded figures therefore describe the graph only while that generator gives the same edges for
 * the same arguments, and nothing here checks them again.
 */
#include "problem/search/sound_table.h"

#include "solver/sound_families.h"

// Built on the first call and shared by later ones. In the row {"hard-gap", ClosedPieces, 3, 80,
// 3, 2, 1, 1440000000, 0} the parameters are 3 and 80, the seed 3, the optimum 2 and the bound 1;
// 1440000000 is HardSearchStates, 5 * 6 * 48000000, so the search did not finish.
const std::vector<SoundTest>& soundTestTable() {
  // search-sound-tests prints these rows: target, family, its parameters, seed, optimum,
  // matching bound, the exact search's states and the paths through all (for unique and rare).
  static const std::vector<SoundTest> Table = {
      {"hard", SoundFamily::ClosedPieces, 2, 80, 3, 1, 1, 1440000000, 0},
      {"hard", SoundFamily::ClosedPieces, 2, 80, 7, 1, 1, 1440000000, 0},
      {"hard", SoundFamily::ClosedPieces, 2, 80, 8, 1, 1, 1440000000, 0},
      {"hard", SoundFamily::ClosedPieces, 2, 80, 9, 1, 1, 1440000000, 0},
      {"hard-gap", SoundFamily::ClosedPieces, 3, 80, 3, 2, 1, 1440000000, 0},
      {"hard-gap", SoundFamily::ClosedPieces, 3, 90, 3, 2, 1, 1440000000, 0},
      {"hard-gap", SoundFamily::ClosedPieces, 4, 80, 3, 2, 1, 1440000000, 0},
      {"unique", SoundFamily::ForwardDense, 90, 1, 5, 1, 1, 191, 1},
      {"unique", SoundFamily::ForwardDense, 90, 1, 40, 1, 1, 158, 1},
      {"unique", SoundFamily::ForwardDense, 95, 0, 4, 1, 1, 191, 1},
      {"unique", SoundFamily::ForwardDense, 95, 0, 6, 1, 1, 150, 1},
      {"gap-1", SoundFamily::ClosedPieces, 3, 50, 1, 2, 1, 1824283, 0},
      {"gap-1", SoundFamily::ClosedPieces, 3, 50, 2, 2, 1, 5445293, 0},
      {"gap-1", SoundFamily::ClosedPieces, 3, 50, 3, 2, 1, 40298613, 0},
      {"gap-2", SoundFamily::ClosedPieces, 5, 50, 1, 3, 1, 2803895, 0},
      {"gap-2", SoundFamily::ClosedPieces, 5, 50, 2, 3, 1, 4556347, 0},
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
    // Leaves the switch for the return below it, so that the function ends in a return whatever
    // the family.
    case SoundFamily::RarePath:
      break;
  }
  return rarePath(test.first, test.second, test.seed);
}
