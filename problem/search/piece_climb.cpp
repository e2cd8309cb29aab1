/*
 * Climbs from several pieces in step, lowering how many of the model's starts reach the optimum on
 * each. In a step, each unfinished piece gets a handful of changed versions, which reachedWith
 * counts in parallel; the best of them then meets the piece itself in a second count with a new
 * seed, and replaces it if it does no worse. modelReachedOn uses the same counting once, without
 * climbing. Results depend on the seeds and not on the threads.
 */
#include "problem/search/piece_climb.h"

#include <algorithm>

#include "problem/search/cover_moves.h"
#include "problem/search/parallel_runs.h"
#include "solver/min_path_cover.h"
#include "solver/seeded_random.h"

namespace {

// Changes tried each step.
constexpr int Changes = 7;
// The starts double while fewer than this many reach the optimum, up to the most.
constexpr int FewReaching = 25;
// FirstPieceStarts doubled six times: 100, 200, 400 and so on to 6400. It must stay such a
// doubling, because the climb tests for this number by equality and would otherwise step past it.
constexpr int MostStarts = 6400;
// Starts counted by one job, so that every processor has work at the first size too.
constexpr int StartsPerJob = 50;

// Two toggles may fall on the same edge and cancel out, which gives the piece back unchanged. The
// edges come out sorted by their ends, whatever order they had.
EdgeList changed(const EdgeList& piece, SeededRandom& random) {
  std::vector<std::vector<bool>> edge(piece.n, std::vector<bool>(piece.n, false));
  for (auto [from, to] : piece.edges) edge[from - 1][to - 1] = true;
  for (int toggles = 1 + random.below(2); toggles > 0; --toggles) {
    int from = random.below(piece.n);
    // Draws from one vertex fewer and steps over from, so no loop edge arises and no draw is
    // repeated. With from 3, a draw of 2 stays 2 and a draw of 3 becomes 4.
    int to = random.below(piece.n - 1);
    to += to >= from;
    edge[from][to] = !edge[from][to];
  }
  EdgeList result{piece.n, {}};
  for (int from = 0; from < piece.n; ++from)
    for (int to = 0; to < piece.n; ++to)
      if (edge[from][to]) result.edges.emplace_back(from + 1, to + 1);
  return result;
}

// How many of `starts[i]` starts drawn from `seeds[i]` reach the optimum on graph i.
std::vector<int> reachedWith(const std::vector<EdgeList>& graphs, const std::vector<int>& starts,
                             const std::vector<std::uint64_t>& seeds,
                             const std::filesystem::path& scratch) {
  std::vector<int> optimum(graphs.size());
  std::vector<std::pair<std::size_t, int>> jobs;  // graph, first start's chunk
  for (std::size_t i = 0; i < graphs.size(); ++i) {
    optimum[i] = static_cast<int>(minimumPathCover(digraphOf(graphs[i])).size());
    // 100 starts make chunks 0 and 1. A job runs StartsPerJob starts in full, so the starts asked
    // for must be a multiple of it, or more would be counted than asked.
    for (int chunk = 0; chunk * StartsPerJob < starts[i]; ++chunk) jobs.emplace_back(i, chunk);
  }
  std::vector<int> counted(jobs.size());
  inParallel(jobs.size(), scratch, [&](std::size_t j, const KindRunner&) {
    auto [i, chunk] = jobs[j];
    // The seed comes from the chunk's number, not the thread. Graphs given the same seed thus get
    // the same seeds chunk by chunk, which makes their counts comparable.
    counted[j] = startsReaching(graphs[i], optimum[i], StartsPerJob,
                                seeds[i] + static_cast<std::uint64_t>(chunk) * 0x9E3779B97F4A7C15u);
  });
  std::vector<int> reached(graphs.size(), 0);
  for (std::size_t j = 0; j < jobs.size(); ++j) reached[jobs[j].first] += counted[j];
  return reached;
}

}  // namespace

std::vector<int> modelReachedOn(const std::vector<EdgeList>& graphs, std::uint64_t seed,
                                const std::filesystem::path& scratch) {
  return reachedWith(graphs, std::vector<int>(graphs.size(), FirstPieceStarts),
                     std::vector<std::uint64_t>(graphs.size(), seed), scratch);
}

std::vector<PieceClimb> climbedPieces(const std::vector<EdgeList>& pieces, std::uint64_t seed,
                                      int steps, const std::filesystem::path& scratch) {
  std::vector<PieceClimb> climbs;
  std::vector<SeededRandom> randoms;
  for (std::size_t c = 0; c < pieces.size(); ++c) {
    climbs.push_back({pieces[c], 0, FirstPieceStarts, 0, false});
    // A generator for each piece keeps its changes the same whether or not other climbs have
    // finished.
    randoms.emplace_back(seed + c);
  }
  SeededRandom seeds(seed);
  for (int step = 1; step <= steps; ++step) {
    std::vector<std::size_t> active;
    std::vector<EdgeList> changes;
    std::vector<int> starts;
    for (std::size_t c = 0; c < climbs.size(); ++c) {
      // Finished climbs drop out, so from here on results are indexed by position in active, not
      // by climb.
      if (climbs[c].done) continue;
      active.push_back(c);
      for (int k = 0; k < Changes; ++k) changes.push_back(changed(climbs[c].piece, randoms[c]));
      starts.insert(starts.end(), Changes, climbs[c].starts);
    }
    if (active.empty()) break;
    // The best change on one set of starts is the luckiest of them there too, so it is weighed
    // against the piece on another.
    std::vector<int> drawn = reachedWith(
        changes, starts, std::vector<std::uint64_t>(changes.size(), seeds.next()), scratch);
    std::vector<EdgeList> weighed;
    std::vector<int> weighedStarts;
    for (std::size_t a = 0; a < active.size(); ++a) {
      // The counts lie in blocks of Changes: the third active climb has entries 14 to 20. On a tie
      // the earliest change wins.
      const int* counts = &drawn[a * Changes];
      std::size_t best =
          static_cast<std::size_t>(std::min_element(counts, counts + Changes) - counts);
      // Pairs again: the piece at 2a, its best change at 2a + 1, both with the same number of
      // starts and the same seed.
      weighed.push_back(climbs[active[a]].piece);
      weighed.push_back(changes[a * Changes + best]);
      weighedStarts.insert(weighedStarts.end(), 2, climbs[active[a]].starts);
    }
    std::vector<int> reached = reachedWith(
        weighed, weighedStarts, std::vector<std::uint64_t>(weighed.size(), seeds.next()), scratch);
    for (std::size_t a = 0; a < active.size(); ++a) {
      PieceClimb& climb = climbs[active[a]];
      climb.steps = step;
      climb.reached = reached[2 * a];
      // A tie takes the change, so the climb can move across level ground instead of standing
      // still.
      if (reached[2 * a + 1] <= reached[2 * a]) {
        climb.piece = weighed[2 * a + 1];
        climb.reached = reached[2 * a + 1];
      }
      // With 25 or more reaching, the count is still large enough to compare. With 20 of 100, the
      // next step uses 200 starts; at 6400 the climb ends instead.
      if (climb.reached >= FewReaching) continue;
      if (climb.starts == MostStarts)
        climb.done = true;
      else
        climb.starts *= 2;
    }
  }
  return climbs;
}
