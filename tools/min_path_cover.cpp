#include "tools/min_path_cover.h"

#include <algorithm>

namespace {

constexpr int MaxVertices = 26;

// Successors as a partial assignment: next[v] is the vertex after v on its path, or 0.
struct Successors {
  int next[MaxVertices] = {};
  int size = 0;
};

class Search {
 public:
  Search(int n, const std::uint32_t* out) : n_(n) {
    for (int v = 1; v <= n; ++v) allowed_[v] = out[v] & ~(1u << v) & allVertices();
  }

  PathCover run() {
    best_ = greedyForest();
    explore();
    return pathsOf(best_);
  }

 private:
  std::uint32_t allVertices() const { return ((1u << (n_ + 1)) - 1) & ~1u; }

  // A maximum matching along the allowed edges, with the forced edges in it.
  Successors matching() const {
    Successors m;
    int previous[MaxVertices] = {};
    for (int v = 1; v <= n_; ++v)
      if (forced_[v] != 0) {
        m.next[v] = forced_[v];
        previous[forced_[v]] = v;
        ++m.size;
      }
    for (int v = 1; v <= n_; ++v) {
      if (m.next[v] != 0) continue;
      std::uint32_t seen = 0;
      if (augment(v, m, previous, seen)) ++m.size;
    }
    return m;
  }

  bool augment(int v, Successors& m, int* previous, std::uint32_t& seen) const {
    for (std::uint32_t options = allowed_[v] & ~seen; options != 0; options &= options - 1) {
      int w = __builtin_ctz(options);
      seen |= 1u << w;
      int owner = previous[w];
      if (owner != 0 && forced_[owner] == w) continue;
      if (owner == 0 || augment(owner, m, previous, seen)) {
        m.next[v] = w;
        previous[w] = v;
        return true;
      }
    }
    return false;
  }

  // The vertices of a cycle of the assignment, in order, or nothing.
  std::vector<int> cycleOf(const Successors& m) const {
    int state[MaxVertices] = {};  // 0 unseen, 1 on the walk from the current start, 2 done
    for (int start = 1; start <= n_; ++start) {
      int v = start;
      while (v != 0 && state[v] == 0) {
        state[v] = 1;
        v = m.next[v];
      }
      if (v != 0 && state[v] == 1) {
        std::vector<int> cycle = {v};
        for (int w = m.next[v]; w != v; w = m.next[w]) cycle.push_back(w);
        return cycle;
      }
      for (v = start; v != 0 && state[v] == 1; v = m.next[v]) state[v] = 2;
    }
    return {};
  }

  // Any path cover has at least one path, so at most n - 1 edges.
  int bound(const Successors& m) const { return std::min(m.size, n_ - 1); }

  void explore() {
    Successors m = matching();
    if (bound(m) <= best_.size) return;
    std::vector<int> cycle = cycleOf(m);
    if (cycle.empty()) {
      best_ = m;
      return;
    }
    // One edge of the cycle must go. Branch i drops the i-th free edge and keeps the ones
    // before it, so that no cover is looked at twice.
    std::vector<int> keptHere;
    for (std::size_t i = 0; i < cycle.size(); ++i) {
      int from = cycle[i];
      int to = cycle[(i + 1) % cycle.size()];
      if (forced_[from] == to) continue;
      allowed_[from] &= ~(1u << to);
      explore();
      allowed_[from] |= 1u << to;
      forced_[from] = to;
      keptHere.push_back(from);
    }
    for (int from : keptHere) forced_[from] = 0;
  }

  // A good first answer: the matching with each cycle broken, then paths joined end to start
  // wherever an edge allows.
  Successors greedyForest() const {
    Successors m = matching();
    for (std::vector<int> cycle = cycleOf(m); !cycle.empty(); cycle = cycleOf(m)) {
      m.next[cycle.back()] = 0;
      --m.size;
    }
    bool joined = true;
    while (joined) {
      joined = false;
      int previous[MaxVertices] = {};
      for (int v = 1; v <= n_; ++v)
        if (m.next[v] != 0) previous[m.next[v]] = v;
      for (int end = 1; end <= n_ && !joined; ++end) {
        if (m.next[end] != 0) continue;
        int start = end;
        while (previous[start] != 0) start = previous[start];
        for (int head = 1; head <= n_; ++head) {
          if (previous[head] != 0 || head == start || !(allowed_[end] >> head & 1)) continue;
          m.next[end] = head;
          ++m.size;
          joined = true;
          break;
        }
      }
    }
    return m;
  }

  PathCover pathsOf(const Successors& m) const {
    bool hasPrevious[MaxVertices] = {};
    for (int v = 1; v <= n_; ++v)
      if (m.next[v] != 0) hasPrevious[m.next[v]] = true;
    PathCover cover;
    for (int v = 1; v <= n_; ++v) {
      if (hasPrevious[v]) continue;
      cover.paths.emplace_back();
      for (int w = v; w != 0; w = m.next[w]) cover.paths.back().push_back(w);
    }
    return cover;
  }

  int n_;
  std::uint32_t allowed_[MaxVertices] = {};
  int forced_[MaxVertices] = {};
  Successors best_;
};

}  // namespace

PathCover minimumPathCover(int n, const std::uint32_t* out) {
  if (n <= 0) return {};
  return Search(n, out).run();
}
