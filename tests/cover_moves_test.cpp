// The search's in-process model of local_search makes the submission's own moves: on each graph
// a build of the submission with its moves cut short of one start's patience prints the cover
// the model's one start keeps, drawn from the submission's seed.
#include "problem/search/cover_moves.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "solver/closed_around.h"
#include "solver/random_graphs.h"
#include "solver/searched_families.h"
#include "solver/seeded_random.h"
#include "support/run_process.h"
#include "support/submission_seed.h"
#include "support/temp_dir.h"

TEST(CoverMoves, TheModelMovesAsTheSubmissionDoes) {
  static_assert(LOCAL_SEARCH_MOVES < CoverPatience, "the cut build must end in its first start");
  std::uint64_t seed = submissionSeed(LOCAL_SEARCH_SOURCE);
  ASSERT_NE(seed, 0u);
  std::vector<EdgeList> graphs;
  SeededRandom random(7);
  for (int percent : {4, 8, 12, 20, 35})
    for (int n : {12, 25}) graphs.push_back(randomGraph(n, percent, random));
  // The kinds of graph the piece climb steers through: small random pieces closed around a core.
  for (int s = 1; graphs.size() < 14; ++s)
    if (std::optional<EdgeList> test = searchedTest(*searchedFamily("small-random"), 8, 25, s))
      graphs.push_back(*test);
  TempDir dir;
  int differentCounts = 0, firstCount = -1;
  for (std::size_t g = 0; g < graphs.size(); ++g) {
    SCOPED_TRACE("graph " + std::to_string(g));
    std::string input = dir.write("input", inputText(graphs[g]));
    RunOptions options;
    options.standardInput = input;
    ProcessRun run = runProcess(LOCAL_SEARCH_CUT, {"local_search"}, options);
    ASSERT_EQ(run.exitStatus, 0);
    std::string model = firstStartCover(graphs[g], LOCAL_SEARCH_MOVES, seed);
    EXPECT_EQ(run.standardOutput, model);
    int count = std::stoi(model);
    if (firstCount < 0) firstCount = count;
    differentCounts += count != firstCount;
  }
  // Graphs of one answer would show little.
  EXPECT_GT(differentCounts, 0);
}
