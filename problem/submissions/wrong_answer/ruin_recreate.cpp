// Wrong: ruin and recreate over covers. Each round takes a few random vertices off their paths
// (a path closes over the gap where an edge allows, else it splits), puts each back where it
// costs no path (between two consecutive vertices, or at an end, where edges lead in and out),
// alone where nothing fits, then joins paths end to start wherever an edge leads; the result
// replaces the cover unless it has more paths. It stops at n less a maximum matching, which no
// cover beats, or after its rounds. A fewest cover may need many vertices moved at once.
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Rounds in all: the count that keeps a 25-vertex graph near two and a half seconds.
constexpr long kRounds = 3200000;
// The most vertices a round takes off.
constexpr int kRuin = 6;

struct Random {
  std::uint64_t state = 0x8C7A35E1F09B6D24u;

  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
};

int n;
std::uint32_t out[25];  // bit w of out[v]: an edge from v to w, 0-based, loops left out
Random random;

bool edge(int from, int to) {
  return out[from] >> to & 1;
}

int partnerOfIn[25];
std::uint32_t tried;

bool augment(int v, std::uint32_t heads) {
  for (std::uint32_t next = out[v] & heads & ~tried; next != 0; next = out[v] & heads & ~tried) {
    int w = __builtin_ctz(next);
    tried |= 1u << w;
    if (partnerOfIn[w] < 0 || augment(partnerOfIn[w], heads)) {
      partnerOfIn[w] = v;
      return true;
    }
  }
  return false;
}

// A cover as each vertex's neighbours on its path, -1 at an end.
struct Cover {
  int next[25], prev[25];

  int paths() const {
    int count = 0;
    for (int v = 0; v < n; ++v) count += prev[v] < 0;
    return count;
  }

  int first(int v) const {
    while (prev[v] >= 0) v = prev[v];
    return v;
  }

  void takeOff(int v) {
    int a = prev[v], b = next[v];
    if (a >= 0) next[a] = -1;
    if (b >= 0) prev[b] = -1;
    if (a >= 0 && b >= 0 && edge(a, b)) next[a] = b, prev[b] = a;
    next[v] = prev[v] = -1;
  }

  // Where `v` costs no path, a random one of those places; alone where there is none. A vertex
  // that another one put back has joined already has its place.
  void putBack(int v) {
    if (next[v] >= 0 || prev[v] >= 0) return;
    int places[75], kinds[75], count = 0;
    for (int u = 0; u < n; ++u) {
      if (u == v) continue;
      if (next[u] >= 0 && edge(u, v) && edge(v, next[u])) places[count] = u, kinds[count++] = 0;
      if (next[u] < 0 && edge(u, v)) places[count] = u, kinds[count++] = 1;
      if (prev[u] < 0 && edge(v, u)) places[count] = u, kinds[count++] = 2;
    }
    if (count == 0) return;
    int pick = random.below(count), u = places[pick];
    if (kinds[pick] == 0) {
      int w = next[u];
      next[u] = v, prev[v] = u, next[v] = w, prev[w] = v;
    } else if (kinds[pick] == 1) {
      next[u] = v, prev[v] = u;
    } else {
      next[v] = u, prev[u] = v;
    }
  }

  // An edge from one path's last vertex to another path's first joins them.
  void joinAll() {
    for (bool joined = true; joined;) {
      joined = false;
      for (int t = 0; t < n; ++t) {
        if (next[t] >= 0) continue;
        int head = first(t);
        for (std::uint32_t m = out[t]; m != 0; m &= m - 1) {
          int h = __builtin_ctz(m);
          if (prev[h] >= 0 || h == head) continue;
          next[t] = h, prev[h] = t;
          joined = true;
          break;
        }
      }
    }
  }
};

}  // namespace

int main() {
  if (std::scanf("%d", &n) != 1) return 1;
  for (int a, b; std::scanf("%d %d", &a, &b) == 2;)
    if (a != b) out[a - 1] |= 1u << (b - 1);
  const std::uint32_t all = (1u << n) - 1;
  for (int& p : partnerOfIn) p = -1;
  int matched = 0;
  for (int v = 0; v < n; ++v) {
    tried = 0;
    if (augment(v, all)) ++matched;
  }
  int floor = n - matched < 1 ? 1 : n - matched;

  Cover cover;
  std::memset(cover.next, -1, sizeof cover.next);
  std::memset(cover.prev, -1, sizeof cover.prev);
  cover.joinAll();
  int paths = cover.paths();
  for (long round = 0; round < kRounds && paths > floor; ++round) {
    Cover trial = cover;
    int ruined[kRuin], count = 1 + random.below(kRuin < n ? kRuin : n);
    for (int i = 0; i < count; ++i) {
      int v;
      do v = random.below(n);
      while ([&] {
        for (int j = 0; j < i; ++j)
          if (ruined[j] == v) return true;
        return false;
      }());
      ruined[i] = v;
      trial.takeOff(v);
    }
    for (int i = 0; i < count; ++i) trial.putBack(ruined[i]);
    trial.joinAll();
    int trialPaths = trial.paths();
    if (trialPaths <= paths) cover = trial, paths = trialPaths;
  }

  std::printf("%d\n", paths);
  for (int v = 0; v < n; ++v) {
    if (cover.prev[v] >= 0) continue;
    for (int w = v; w >= 0; w = cover.next[w])
      std::printf("%d%c", w + 1, cover.next[w] >= 0 ? ' ' : '\n');
  }
}
