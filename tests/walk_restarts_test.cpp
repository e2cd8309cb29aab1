// The search's in-process model of greedy_walks walks as the submission does: on each graph a
// build of the submission with its budget cut to a few hundred restarts prints the cover the model
// keeps from the same restarts, drawn from the submission's seed.
#include "problem/search/walk_restarts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "problem/search/one_piece_climb.h"
#include "solver/random_graphs.h"
#include "solver/seeded_random.h"
#include "support/run_process.h"
#include "support/submission_seed.h"
#include "support/temp_dir.h"

TEST(WalkRestarts, TheModelWalksAsTheSubmissionDoes) {
  std::uint64_t seed = submissionSeed(GREEDY_WALKS_SOURCE);
  ASSERT_NE(seed, 0u);
  std::vector<EdgeList> graphs;
  SeededRandom random(11);
  for (int percent : {4, 8, 12, 20, 35})
    for (int n : {12, 25}) graphs.push_back(randomGraph(n, percent, random));
  // The graphs the one-piece climb starts from, above the matching bound, where the submission
  // never stops early and spends the whole budget over every rule and noise.
  for (std::uint64_t s = 1; s <= 4; ++s) graphs.push_back(onePieceClimbed(s, 0));
  // Sparse graphs on which a restart after the budget's first eighth gives the best cover, so
  // that the later rules and shares of chance decide what is printed.
  int late = 0;
  for (int draw = 0; draw < 300 && late < 8; ++draw) {
    EdgeList graph = randomGraph(25, 4 + draw % 9, random);
    Digraph digraph = digraphOf(graph);
    if (walksCover(digraph, GREEDY_WALKS_BUDGET, seed) ==
        walksCover(digraph, GREEDY_WALKS_BUDGET / 8, seed))
      continue;
    graphs.push_back(graph);
    ++late;
  }
  ASSERT_EQ(late, 8);
  TempDir dir;
  int differentCounts = 0, firstCount = -1;
  for (std::size_t g = 0; g < graphs.size(); ++g) {
    SCOPED_TRACE("graph " + std::to_string(g));
    RunOptions options;
    options.standardInput = dir.write("input", inputText(graphs[g]));
    ProcessRun run = runProcess(GREEDY_WALKS_CUT, {"greedy_walks"}, options);
    ASSERT_EQ(run.exitStatus, 0);
    std::string model = walksCover(digraphOf(graphs[g]), GREEDY_WALKS_BUDGET, seed);
    EXPECT_EQ(run.standardOutput, model);
    int count = std::stoi(model);
    if (firstCount < 0) firstCount = count;
    differentCounts += count != firstCount;
  }
  // Graphs of one answer would show little.
  EXPECT_GT(differentCounts, 0);
}
