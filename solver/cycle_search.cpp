#include "solver/cycle_search.h"

#include <algorithm>

namespace {

// About 5 ms on 25 vertices; the random graphs tried needed fewer than 2000.
constexpr long MaxMatchings = 20000;

struct Matching {
  int next[MaxDigraphSize];
  int previous[MaxDigraphSize];
  int size = 0;
};

class Search {
 public:
  Search(const Digraph& graph, Paths& best) : n_(graph.size), best_(best) {
    std::copy(graph.out, graph.out + n_, allowed_);
    std::fill(forced_, forced_ + n_, -1);
  }

  bool run() {
    Matching m;
    std::fill(m.next, m.next + n_, -1);
    std::fill(m.previous, m.previous + n_, -1);
    complete(m);
    explore(m);
    return matchings_ <= MaxMatchings;
  }

 private:
  // Augments from every vertex without a successor: Kuhn's pass, from any matching.
  void complete(Matching& m) {
    for (int v = 0; v < n_; ++v) {
      std::uint32_t seen = 0;
      if (m.next[v] == -1 && augment(m, v, seen)) ++m.size;
    }
  }

  bool augment(Matching& m, int v, std::uint32_t& seen) const {
    for (std::uint32_t options = allowed_[v] & ~seen; options != 0; options &= options - 1) {
      int w = __builtin_ctz(options);
      seen |= 1u << w;
      int owner = m.previous[w];
      if (owner != -1 && forced_[owner] == w) continue;
      if (owner == -1 || augment(m, owner, seen)) {
        m.next[v] = w;
        m.previous[w] = v;
        return true;
      }
    }
    return false;
  }

  // The vertices of a cycle of the matching, in order, or nothing.
  std::vector<int> cycleOf(const Matching& m) const {
    int state[MaxDigraphSize] = {};  // 0 unseen, 1 on the walk from the current start, 2 done
    for (int start = 0; start < n_; ++start) {
      int v = start;
      while (v != -1 && state[v] == 0) {
        state[v] = 1;
        v = m.next[v];
      }
      if (v != -1 && state[v] == 1) {
        std::vector<int> cycle = {v};
        for (int w = m.next[v]; w != v; w = m.next[w]) cycle.push_back(w);
        return cycle;
      }
      for (v = start; v != -1 && state[v] == 1; v = m.next[v]) state[v] = 2;
    }
    return {};
  }

  // A matching of the search, with the cycle it branches on. Branch i drops the cycle's i-th
  // free edge and keeps the ones before it, so that no cover is looked at twice. The levels are
  // kept on the heap, not the call stack: a dense graph's search can go hundreds deep, and the
  // tools run with a stack of 64 KiB.
  struct Level {
    Matching matching;
    std::vector<int> cycle;
    std::size_t next = 0;    // the edge the next branch drops
    bool branching = false;  // a branch that dropped the edge before `next` is under way
    std::vector<int> kept;   // where the branches done here kept their edge
  };

  // Counts the matching and ends there, or opens its level.
  void enter(std::vector<Level>& levels, const Matching& m) {
    if (++matchings_ > MaxMatchings) return;
    if (std::max(1, n_ - m.size) >= static_cast<int>(best_.size())) return;
    std::vector<int> cycle = cycleOf(m);
    if (cycle.empty()) {
      takePaths(m);
      return;
    }
    Level& level = levels.emplace_back();
    level.matching = m;
    level.cycle = std::move(cycle);
  }

  void explore(const Matching& root) {
    std::vector<Level> levels;
    enter(levels, root);
    while (!levels.empty()) {
      Level& level = levels.back();
      std::size_t size = level.cycle.size();
      if (level.branching) {
        int from = level.cycle[level.next - 1];
        int to = level.cycle[level.next % size];
        allowed_[from] |= 1u << to;
        forced_[from] = to;
        level.kept.push_back(from);
        level.branching = false;
      }
      while (level.next < size &&
             forced_[level.cycle[level.next]] == level.cycle[(level.next + 1) % size])
        ++level.next;
      if (level.next == size || matchings_ > MaxMatchings) {
        for (int from : level.kept) forced_[from] = -1;
        levels.pop_back();
        continue;
      }
      // The parent's matching less that edge is one augmentation short of a maximum at most.
      int from = level.cycle[level.next];
      int to = level.cycle[(level.next + 1) % size];
      ++level.next;
      level.branching = true;
      Matching child = level.matching;
      child.next[from] = -1;
      child.previous[to] = -1;
      --child.size;
      allowed_[from] &= ~(1u << to);
      complete(child);
      enter(levels, child);  // may move the levels, `level` with them
    }
  }

  void takePaths(const Matching& m) {
    best_.clear();
    for (int v = 0; v < n_; ++v) {
      if (m.previous[v] != -1) continue;
      best_.emplace_back();
      for (int w = v; w != -1; w = m.next[w]) best_.back().push_back(w);
    }
  }

  const int n_;
  Paths& best_;
  std::uint32_t allowed_[MaxDigraphSize];
  int forced_[MaxDigraphSize];
  long matchings_ = 0;
};

}  // namespace

bool cycleSearch(const Digraph& graph, Paths& best) {
  return Search(graph, best).run();
}
