#include "solver/graph_figures.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <unordered_map>

#include "solver/min_path_cover.h"

namespace {

std::uint32_t allVertices(const Digraph& graph) {
  return (1u << graph.size) - 1;
}

// The vertices of `members` that `start` reaches along edges of either direction.
std::uint32_t reachedWithin(const Digraph& graph, std::uint32_t members, int start) {
  std::uint32_t reached = 1u << start;
  std::uint32_t frontier = reached;
  while (frontier != 0) {
    int v = std::countr_zero(frontier);
    frontier &= frontier - 1;
    std::uint32_t fresh = (graph.out[v] | graph.in[v]) & members & ~reached;
    reached |= fresh;
    frontier |= fresh;
  }
  return reached;
}

bool connectedWithin(const Digraph& graph, std::uint32_t members) {
  if (members == 0) return true;
  return reachedWithin(graph, members, std::countr_zero(members)) == members;
}

// A maximum matching of the out-copies of `outs` to the in-copies of `ins`, by augmenting paths.
class Matching {
 public:
  Matching(const Digraph& graph, std::uint32_t ins) : graph_(graph), ins_(ins) {
    std::fill(std::begin(partnerOfIn_), std::end(partnerOfIn_), -1);
  }

  int size(std::uint32_t outs) {
    int matched = 0;
    for (std::uint32_t rest = outs; rest != 0; rest &= rest - 1) {
      tried_ = 0;
      if (augment(std::countr_zero(rest))) ++matched;
    }
    return matched;
  }

 private:
  bool augment(int from) {
    for (std::uint32_t next = graph_.out[from] & ins_ & ~tried_; next != 0;
         next = graph_.out[from] & ins_ & ~tried_) {
      int to = std::countr_zero(next);
      tried_ |= 1u << to;
      if (partnerOfIn_[to] < 0 || augment(partnerOfIn_[to])) {
        partnerOfIn_[to] = from;
        return true;
      }
    }
    return false;
  }

  const Digraph& graph_;
  std::uint32_t ins_;
  std::uint32_t tried_ = 0;
  int partnerOfIn_[MaxDigraphSize];
};

// Paths needed to cover `outs` when only the vertices of `ins` may be entered.
int pathsAtLeast(const Digraph& graph, std::uint32_t outs, std::uint32_t ins) {
  return std::popcount(outs) - Matching(graph, ins).size(outs);
}

// The failed states, open addressing over a fixed table as a contestant sizes it for the memory
// limit: once it is three quarters full, further states are not kept. Each slot carries the
// round of the search that wrote it, so that a new round starts empty without a sweep; calloc
// leaves the pages untouched until a state lands on them.
class StateTable {
 public:
  StateTable()
      : slots_(static_cast<std::uint64_t*>(std::calloc(Slots, sizeof(std::uint64_t))), &std::free) {
    if (slots_ == nullptr) throw std::bad_alloc();
  }

  void clear() {
    ++round_;
    used_ = 0;
  }

  bool contains(std::uint64_t key) const {
    std::uint64_t tagged = key | round_ << RoundShift;
    for (std::size_t at = slotOf(key);; at = (at + 1) & (Slots - 1)) {
      if (slots_.get()[at] == tagged) return true;
      if (slots_.get()[at] >> RoundShift != round_) return false;
    }
  }

  void insert(std::uint64_t key) {
    if (used_ >= Slots / 4 * 3) return;
    std::size_t at = slotOf(key);
    while (slots_.get()[at] >> RoundShift == round_) at = (at + 1) & (Slots - 1);
    slots_.get()[at] = key | round_ << RoundShift;
    ++used_;
  }

 private:
  static constexpr std::size_t Slots = std::size_t{1} << 24;
  static constexpr int RoundShift = 40;  // above every key

  static std::size_t slotOf(std::uint64_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 40) & (Slots - 1);
  }

  std::unique_ptr<std::uint64_t, decltype(&std::free)> slots_;
  std::uint64_t round_ = 1;
  std::size_t used_ = 0;
};

class ExactSearch {
 public:
  ExactSearch(const Digraph& graph, std::uint64_t cap) : graph_(graph), cap_(cap) {}

  SearchWork run() {
    SearchWork result;
    std::uint32_t all = allVertices(graph_);
    for (paths_ = matchingBound(graph_); paths_ <= graph_.size; ++paths_) {
      failed_.clear();
      bool found = extend(all, -1, 0);
      if (stopped_) break;
      if (found) {
        result.finished = true;
        result.paths = paths_;
        break;
      }
    }
    result.work = work_;
    return result;
  }

 private:
  // `end` is the open path's last vertex, or -1 when no path is open; `begun` counts the paths.
  bool extend(std::uint32_t uncovered, int end, int begun) {
    if (work_ >= cap_) {
      stopped_ = true;
      return false;
    }
    ++work_;
    if (uncovered == 0) return true;
    std::uint64_t key = uncovered | static_cast<std::uint64_t>(end + 1) << 25 |
                        static_cast<std::uint64_t>(begun) << 30;
    if (failed_.contains(key)) return false;
    int atLeast = end < 0 ? begun + std::max(1, pathsAtLeast(graph_, uncovered, uncovered))
                          : begun - 1 + pathsAtLeast(graph_, uncovered | 1u << end, uncovered);
    if (atLeast > paths_) return false;
    if (end >= 0)
      for (std::uint32_t next = graph_.out[end] & uncovered; next != 0; next &= next - 1) {
        int to = std::countr_zero(next);
        if (extend(uncovered & ~(1u << to), to, begun)) return true;
        if (stopped_) return false;
      }
    if (begun < paths_)
      for (std::uint32_t next = uncovered; next != 0; next &= next - 1) {
        int start = std::countr_zero(next);
        if (extend(uncovered & ~(1u << start), start, begun + 1)) return true;
        if (stopped_) return false;
      }
    failed_.insert(key);
    return false;
  }

  const Digraph& graph_;
  std::uint64_t cap_;
  std::uint64_t work_ = 0;
  bool stopped_ = false;
  int paths_ = 0;
  StateTable failed_;
};

class HamiltonianCount {
 public:
  HamiltonianCount(const Digraph& graph, std::uint64_t cap) : graph_(graph), cap_(cap) {}

  std::uint64_t total() {
    std::uint64_t sum = 0;
    for (int start = 0; start < graph_.size && sum < cap_; ++start)
      sum = std::min(cap_, sum + from(1u << start, start));
    return sum;
  }

 private:
  // The ways to finish a path that has covered `visited` and stands at `end`; each state is
  // counted once, so the work is the number of states a path can reach.
  std::uint64_t from(std::uint32_t visited, int end) {
    std::uint32_t rest = allVertices(graph_) & ~visited;
    if (rest == 0) return 1;
    std::uint64_t key = visited | static_cast<std::uint64_t>(end) << 25;
    auto known = counts_.find(key);
    if (known != counts_.end()) return known->second;
    // No way on when a vertex left cannot be entered, or when two cannot be left.
    int dead = 0;
    for (std::uint32_t m = rest; m != 0; m &= m - 1) {
      int v = std::countr_zero(m);
      if ((graph_.in[v] & (rest | 1u << end)) == 0) dead = 2;
      if ((graph_.out[v] & rest) == 0) ++dead;
    }
    if (dead > 1) {
      counts_.emplace(key, 0);
      return 0;
    }
    std::uint64_t sum = 0;
    for (std::uint32_t next = graph_.out[end] & ~visited; next != 0 && sum < cap_;
         next &= next - 1) {
      int to = std::countr_zero(next);
      sum = std::min(cap_, sum + from(visited | 1u << to, to));
    }
    counts_.emplace(key, sum);
    return sum;
  }

  const Digraph& graph_;
  std::uint64_t cap_;
  std::unordered_map<std::uint64_t, std::uint64_t> counts_;
};

}  // namespace

bool weaklyConnected(const Digraph& graph) {
  return connectedWithin(graph, allVertices(graph));
}

bool hasUniversalVertex(const Digraph& graph) {
  std::uint32_t all = allVertices(graph);
  for (int v = 0; v < graph.size; ++v) {
    std::uint32_t others = all & ~(1u << v);
    if (others == 0) continue;
    if ((graph.out[v] & others) == others || (graph.in[v] & others) == others) return true;
  }
  return false;
}

bool trulyOnePiece(const Digraph& graph) {
  if (!weaklyConnected(graph) || hasUniversalVertex(graph)) return false;
  std::uint32_t all = allVertices(graph);
  for (int v = 0; v < graph.size; ++v)
    if (!connectedWithin(graph, all & ~(1u << v))) return false;
  return true;
}

int matchingBound(const Digraph& graph) {
  std::uint32_t all = allVertices(graph);
  return std::max(1, pathsAtLeast(graph, all, all));
}

SearchWork exactSearchWork(const Digraph& graph, std::uint64_t cap) {
  return ExactSearch(graph, cap).run();
}

std::uint64_t hamiltonianPaths(const Digraph& graph, std::uint64_t cap) {
  if (graph.size == 0) return 0;
  return HamiltonianCount(graph, cap).total();
}

bool onePieceAboveBound(const Digraph& graph) {
  return trulyOnePiece(graph) &&
         static_cast<int>(minimumPathCover(graph).size()) > matchingBound(graph);
}
