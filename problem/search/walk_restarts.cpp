/*
 * Covers a graph, held as bit masks, with greedy paths, over and over. A restart grows each path
 * forwards and then backwards until no uncovered vertex adjoins it, then links whole paths. One
 * Walks object carries its random stream and its tally of work from restart to restart, so a
 * restart's result depends on those run before it. One entry point counts the restarts that do
 * well enough; the other keeps the best cover until the work is spent.
 */
#include "problem/search/walk_restarts.h"

#include <algorithm>

#include "solver/graph_figures.h"
#include "solver/seeded_random.h"

namespace {

// How a walk weighs a candidate: the uncovered vertices that lead into it and that it leads to,
// each counted this many times.
struct Rule {
  // The lowest weight wins, so a walk first takes vertices with few uncovered neighbours.
  int behind, ahead;
};

constexpr Rule Rules[] = {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}};
constexpr int Noises[] = {0, 3, 10, 25};  // percent of choices made at random
// What beginning a path adds to the weighed candidates.
constexpr int PathWeight = 5;

class Walks {
 public:
  Walks(const Digraph& graph, std::uint64_t state) : graph_(graph), random_(state) {}

  long weighed() const { return weighed_; }

  // Restart number `restart`: its paths, the cover in next_.
  int walk(long restart) {
    // The rule changes at each restart and the noise at every fifth, so 20 restarts in a row try
    // each pair once. Restart 7 takes rule 2, {1, 1}, and noise 1, 3 percent.
    Rule rule = Rules[restart % 5];
    int noise = Noises[restart / 5 % 4];
    int n = graph_.size;
    std::fill(next_, next_ + n, -1);
    std::fill(previous_, previous_ + n, -1);
    std::uint32_t uncovered = (1u << n) - 1, firsts = 0, lasts = 0;
    int paths = 0;
    while (uncovered != 0) {
      int first = pick(uncovered, graph_.out, graph_.in, uncovered, {1, 0}, noise);
      uncovered ^= 1u << first;
      ++paths;
      weighed_ += PathWeight;
      int last = first;
      for (std::uint32_t ahead; (ahead = graph_.out[last] & uncovered) != 0;) {
        int w = pick(ahead, graph_.out, graph_.in, uncovered, rule, noise);
        uncovered ^= 1u << w;
        join(last, w);
        last = w;
      }
      // The edge masks are swapped here, so a rule's `behind` now counts the uncovered vertices
      // that a candidate leads to. The far end needs no second try, as the uncovered set only
      // shrinks.
      for (std::uint32_t behind; (behind = graph_.in[first] & uncovered) != 0;) {
        int w = pick(behind, graph_.in, graph_.out, uncovered, rule, noise);
        uncovered ^= 1u << w;
        join(w, first);
        first = w;
      }
      lastOf_[first] = last;
      firstOf_[last] = first;
      firsts |= 1u << first;
      lasts |= 1u << last;
    }
    // Passes repeat until one joins nothing; then no path's last vertex leads to another path's
    // first.
    for (bool joined = true; joined;) {
      joined = false;
      for (std::uint32_t rest = lasts; rest != 0; rest &= rest - 1) {
        int last = __builtin_ctz(rest);
        // A path's own first vertex is masked out, since joining to it would close a cycle, which
        // has no first vertex to print from.
        std::uint32_t ahead = graph_.out[last] & firsts & ~(1u << firstOf_[last]);
        if (ahead == 0) continue;
        int w = anyOf(ahead);
        int first = firstOf_[last], end = lastOf_[w];
        join(last, w);
        // Only the entries at the two outer ends are renewed. Joining 2..4 to 7..9 sets lastOf_[2]
        // = 9 and firstOf_[9] = 2; the old entries of 4 and 7 go stale, but their bits leave the
        // sets.
        lastOf_[first] = end;
        firstOf_[end] = first;
        firsts &= ~(1u << w);
        lasts &= ~(1u << last);
        --paths;
        joined = true;
      }
    }
    return paths;
  }

  // The cover in next_ as the submission prints it.
  std::string coverText(int paths, const int* next) const {
    // Rebuilt from `next`, because previous_ belongs to the latest walk and the cover printed may
    // be an earlier one.
    int previous[MaxDigraphSize];
    std::fill(previous, previous + graph_.size, -1);
    for (int v = 0; v < graph_.size; ++v)
      if (next[v] >= 0) previous[next[v]] = v;
    std::string text = std::to_string(paths) + "\n";
    for (int v = 0; v < graph_.size; ++v) {
      if (previous[v] >= 0) continue;
      for (int w = v; w >= 0; w = next[w])
        text += std::to_string(w + 1) + (next[w] >= 0 ? " " : "\n");
    }
    return text;
  }

  const int* cover() const { return next_; }

 private:
  const Digraph& graph_;
  SeededRandom random_;
  long weighed_ = 0;
  int next_[MaxDigraphSize], previous_[MaxDigraphSize];
  int lastOf_[MaxDigraphSize], firstOf_[MaxDigraphSize];

  void join(int from, int to) {
    next_[from] = to;
    previous_[to] = from;
  }

  // Drops a random number of the lowest bits and takes the next: from {1, 2, 4}, skipping one
  // gives 2. The set must not be empty.
  int anyOf(std::uint32_t set) {
    for (int skip = random_.below(__builtin_popcount(set)); skip > 0; --skip) set &= set - 1;
    return __builtin_ctz(set);
  }

  int pick(std::uint32_t candidates, const std::uint32_t* ahead, const std::uint32_t* behind,
           std::uint32_t uncovered, Rule rule, int noise) {
    if (random_.below(100) < noise) return anyOf(candidates);
    int best = -1, bestWeight = 1 << 30, ties = 0;
    for (std::uint32_t rest = candidates; rest != 0; rest &= rest - 1) {
      ++weighed_;
      int w = __builtin_ctz(rest);
      int weight = rule.behind * __builtin_popcount(behind[w] & uncovered) +
                   rule.ahead * __builtin_popcount(ahead[w] & uncovered);
      if (weight < bestWeight) {
        best = w;
        bestWeight = weight;
        ties = 1;
      } else if (weight == bestWeight && random_.below(++ties) == 0) {
        best = w;
      }
    }
    return best;
  }
};

}  // namespace

long restartsReaching(const Digraph& graph, int optimum, long restarts, std::uint64_t state) {
  Walks walks(graph, state);
  long reached = 0;
  for (long restart = 0; restart < restarts; ++restart) reached += walks.walk(restart) <= optimum;
  return reached;
}

std::string walksCover(const Digraph& graph, long budget, std::uint64_t state) {
  Walks walks(graph, state);
  const int floor = matchingBound(graph);
  int best = graph.size + 1;
  int kept[MaxDigraphSize];
  // The budget is tested between restarts, so the last one may overrun it. Reaching the floor ends
  // the search early, as no cover has fewer paths.
  for (long restart = 0; walks.weighed() < budget && best > floor; ++restart) {
    int paths = walks.walk(restart);
    if (paths < best) {
      best = paths;
      std::copy(walks.cover(), walks.cover() + graph.size, kept);
    }
  }
  return walks.coverText(best, kept);
}
