#include "problem/search/cover_moves.h"

#include <algorithm>
#include <limits>

#include "solver/seeded_random.h"

namespace {

// One start's cover, with what each move reads worked out afresh before it.
class CoverWalk {
 public:
  CoverWalk(const EdgeList& graph, std::uint64_t seed) : n_(graph.n), random_(seed) {
    for (auto [from, to] : graph.edges)
      if (from != to) {
        out_[from - 1] |= 1u << (to - 1);
        in_[to - 1] |= 1u << (from - 1);
      }
    for (int v = 0; v < n_; ++v) next_[v] = previous_[v] = -1;
  }

  // The fewest paths it held before the patience ran out or `moves` were made, or `optimum` once
  // reached; the first cover of that many is kept.
  int fewest(int optimum, long moves) {
    int least = n_ + 1;
    for (int still = 0; still < CoverPatience && moves > 0; ++still, --moves) {
      tally();
      if (paths_ < least) {
        least = paths_;
        std::copy(next_, next_ + n_, kept_);
        still = 0;
        if (least <= optimum) break;
      }
      if (joined() || spliced()) continue;
      for (int tries = 0; tries < 4 && !wandered(); ++tries) {
      }
    }
    return least;
  }

  // The kept cover as the submission prints it: the count, then each path from its first
  // vertex, the paths in the order of their first vertices.
  std::string keptText(int paths) const {
    int previous[32];
    std::fill(previous, previous + n_, -1);
    for (int v = 0; v < n_; ++v)
      if (kept_[v] >= 0) previous[kept_[v]] = v;
    std::string text = std::to_string(paths) + "\n";
    for (int v = 0; v < n_; ++v) {
      if (previous[v] >= 0) continue;
      for (int w = v; w >= 0; w = kept_[w])
        text += std::to_string(w + 1) + (kept_[w] >= 0 ? " " : "\n");
    }
    return text;
  }

 private:
  int n_;
  SeededRandom random_;
  std::uint32_t out_[32] = {}, in_[32] = {};
  int next_[32], previous_[32], kept_[32];
  int paths_ = 0;
  int path_[32], head_[32], tail_[32];
  std::uint32_t heads_ = 0, tails_ = 0;

  void tally() {
    paths_ = 0;
    heads_ = tails_ = 0;
    for (int v = 0; v < n_; ++v) {
      if (previous_[v] >= 0) continue;
      int w = v;
      path_[w] = paths_;
      while (next_[w] >= 0) {
        w = next_[w];
        path_[w] = paths_;
      }
      head_[paths_] = v;
      tail_[paths_] = w;
      heads_ |= 1u << v;
      tails_ |= 1u << w;
      ++paths_;
    }
  }

  int anyOf(std::uint32_t set) {
    for (int skip = random_.below(__builtin_popcount(set)); skip > 0; --skip) set &= set - 1;
    return __builtin_ctz(set);
  }

  void join(int from, int to) {
    next_[from] = to;
    previous_[to] = from;
  }

  void split(int after) {
    previous_[next_[after]] = -1;
    next_[after] = -1;
  }

  // A path's last vertex leads to another path's first: one path fewer.
  bool joined() {
    int offset = random_.below(n_);
    for (int i = 0; i < n_; ++i) {
      int v = (offset + i) % n_;
      if (!(tails_ >> v & 1)) continue;
      std::uint32_t targets = out_[v] & heads_ & ~(1u << head_[path_[v]]);
      if (targets == 0) continue;
      join(v, anyOf(targets));
      return true;
    }
    return false;
  }

  // A whole path fits between two consecutive vertices of another: one path fewer.
  bool spliced() {
    int offset = random_.below(paths_);
    for (int i = 0; i < paths_; ++i) {
      int p = (offset + i) % paths_;
      int first = head_[p], last = tail_[p];
      for (std::uint32_t before = in_[first]; before != 0; before &= before - 1) {
        int u = __builtin_ctz(before), w = next_[u];
        if (w < 0 || path_[u] == p || !(out_[last] >> w & 1)) continue;
        split(u);
        join(u, first);
        join(last, w);
        return true;
      }
    }
    return false;
  }

  // The path first..last, closed by an edge from last to first, opened before another vertex.
  void turn(int first, int last) {
    int length = 0;
    for (int v = next_[first]; v >= 0; v = next_[v]) ++length;
    int start = next_[first];
    for (int skip = random_.below(length); skip > 0; --skip) start = next_[start];
    join(last, first);
    split(previous_[start]);
  }

  // A move that keeps the count of paths; false when the end drawn allows none.
  bool wandered() {
    int v = anyOf(heads_ | tails_);
    bool forwards = (tails_ >> v & 1) && (!(heads_ >> v & 1) || random_.below(2) == 0);
    int p = path_[v];
    std::uint32_t neighbours = forwards ? out_[v] : in_[v];
    if (neighbours == 0) return false;
    int x = anyOf(neighbours);
    if (path_[x] == p) {
      if (x != (forwards ? head_[p] : tail_[p])) return false;
      forwards ? turn(x, v) : turn(v, x);
    } else if (forwards) {
      if (previous_[x] >= 0) split(previous_[x]);
      join(v, x);
    } else {
      if (next_[x] >= 0) split(x);
      join(x, v);
    }
    return true;
  }
};

}  // namespace

int startsReaching(const EdgeList& graph, int optimum, int starts, std::uint64_t seed) {
  int reached = 0;
  for (int s = 0; s < starts; ++s) {
    SeededRandom draw(seed * 1000003u + static_cast<std::uint64_t>(s));
    reached +=
        CoverWalk(graph, draw.next()).fewest(optimum, std::numeric_limits<long>::max()) <= optimum;
  }
  return reached;
}

std::string firstStartCover(const EdgeList& graph, long moves, std::uint64_t state) {
  CoverWalk walk(graph, state);
  // No optimum to stop at: the submission stops at a lower bound, which no cover beats.
  return walk.keptText(walk.fewest(0, moves));
}
