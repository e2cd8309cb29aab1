// Wrong: exact up to 20 vertices, a guess above. Up to 20 vertices it runs the dynamic program
// over subsets: for each subset the fewest paths that cover it and the vertices that can end a
// path in such a cover. Above 20 it fears the table's size and takes the best of many maximum
// matchings of vertices to successors, in random orders, with each cycle cut open at a random
// edge and paths joined wherever one's last vertex leads to another's first. That guess stops
// at a matching without cycles, which is a fewest cover, but a fewest cover may keep few edges
// of any maximum matching, and then the guess misses it.
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// The most vertices the exact table is made for.
constexpr int kExact = 20;
// Steps of the matchings tried above that size, an augmenting step counting one and a try's
// shuffle, cuts and joins two hundred, since augmenting paths run far longer on some graphs than
// on others: the count that keeps a 25-vertex graph near two and a half seconds.
constexpr long kTries = 300000000;

// SplitMix64 with a fixed seed, so the same input gives the same output.
struct Random {
  std::uint64_t state = 0x8CB92BA72F3D8DD7u;

  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
};

int n;
std::uint32_t out[25], in[25];  // bit w of out[v]: an edge from v to w, 0-based, loops left out
int succ[25], pred[25];         // the cover printed, -1 for none

void exact() {
  // The fewest paths in the low 5 bits, the possible ends above them: vertex v at bit v + 5.
  const int shift = 5;
  const std::uint32_t countMask = (1u << shift) - 1;
  const std::uint32_t all = (1u << n) - 1;
  std::vector<std::uint32_t> table(all + 1u, 0);
  for (std::uint32_t s = 1; s <= all; ++s) {
    std::uint32_t best = countMask, ends = 0;
    for (int v = 0; v < n; ++v) {
      if (!(s >> v & 1)) continue;
      std::uint32_t rest = table[s ^ (1u << v)];
      std::uint32_t paths = (rest & countMask) + (((rest >> shift) & in[v]) == 0);
      if (paths < best) {
        best = paths;
        ends = 0;
      }
      if (paths == best) ends |= 1u << v;
    }
    table[s] = best | ends << shift;
  }
  // From an end of the whole set back along predecessors that end a fewest cover of the rest.
  for (std::uint32_t s = all; s != 0;) {
    std::uint32_t candidates = table[s] >> shift;
    int next = -1;
    while (candidates != 0) {
      int v = __builtin_ctz(candidates);
      succ[v] = next;
      if (next >= 0) pred[next] = v;
      pred[v] = -1;
      next = v;
      s ^= 1u << v;
      candidates = (table[s] >> shift) & in[v];
    }
  }
}

Random random;
int matchOf[25];
bool seen[25];
long steps;

bool augment(int v) {
  ++steps;
  for (int w = 0; w < n; ++w) {
    if (!(out[v] >> w & 1) || seen[w]) continue;
    seen[w] = true;
    if (matchOf[w] < 0 || augment(matchOf[w])) {
      matchOf[w] = v;
      return true;
    }
  }
  return false;
}

// One matching in a random order made into a cover: its number of paths, the cover in next and
// prev, and the matching's size.
int guess(int* next, int* prev, int& matched) {
  int order[25];
  for (int v = 0; v < n; ++v) {
    order[v] = v;
    matchOf[v] = -1;
    next[v] = -1;
  }
  for (int i = n - 1; i > 0; --i) {
    int j = random.below(i + 1);
    int t = order[i];
    order[i] = order[j];
    order[j] = t;
  }
  matched = 0;
  for (int i = 0; i < n; ++i) {
    for (bool& s : seen) s = false;
    if (augment(order[i])) ++matched;
  }
  for (int w = 0; w < n; ++w) {
    prev[w] = matchOf[w];
    if (matchOf[w] >= 0) next[matchOf[w]] = w;
  }
  // A vertex that no path start reaches is on a cycle: cut it open at a random edge.
  bool onPath[25] = {};
  for (int v = 0; v < n; ++v)
    if (prev[v] < 0)
      for (int w = v; w >= 0; w = next[w]) onPath[w] = true;
  for (int i = 0; i < n; ++i) {
    int v = order[i];
    if (onPath[v]) continue;
    std::vector<int> cycle;
    for (int w = v; !onPath[w]; w = next[w]) {
      onPath[w] = true;
      cycle.push_back(w);
    }
    int first = cycle[random.below(static_cast<int>(cycle.size()))];
    next[prev[first]] = -1;
    prev[first] = -1;
  }
  // Join a path's end to another path's start while any edge allows it.
  int paths = 0;
  for (bool joined = true; joined;) {
    joined = false;
    int startOf[25];  // for each vertex, the first vertex of its path
    for (int v = 0; v < n; ++v)
      if (prev[v] < 0)
        for (int w = v; w >= 0; w = next[w]) startOf[w] = v;
    paths = 0;
    for (int v = 0; v < n; ++v) paths += prev[v] < 0;
    for (int i = 0; i < n && !joined; ++i) {
      int last = order[i];
      if (next[last] >= 0) continue;
      for (int w = 0; w < n; ++w)
        if ((out[last] >> w & 1) && prev[w] < 0 && w != startOf[last]) {
          next[last] = w;
          prev[w] = last;
          joined = true;
          break;
        }
    }
  }
  return paths;
}

void heuristic() {
  // No cover has fewer paths than n less a maximum matching, nor fewer than one.
  int best = n + 1, floor = 1;
  int next[25], prev[25];
  while (steps < kTries && best > floor) {
    steps += 200;
    int matched;
    int paths = guess(next, prev, matched);
    if (n - matched > floor) floor = n - matched;
    if (paths < best) {
      best = paths;
      for (int v = 0; v < n; ++v) {
        succ[v] = next[v];
        pred[v] = prev[v];
      }
    }
  }
}

}  // namespace

int main() {
  if (std::scanf("%d", &n) != 1) return 1;
  for (int a, b; std::scanf("%d %d", &a, &b) == 2;) {
    if (a == b) continue;
    out[a - 1] |= 1u << (b - 1);
    in[b - 1] |= 1u << (a - 1);
  }
  if (n <= kExact)
    exact();
  else
    heuristic();

  int paths = 0;
  for (int v = 0; v < n; ++v) paths += pred[v] < 0;
  std::printf("%d\n", paths);
  for (int v = 0; v < n; ++v) {
    if (pred[v] >= 0) continue;
    for (int w = v; w >= 0; w = succ[w]) std::printf("%d%c", w + 1, succ[w] >= 0 ? ' ' : '\n');
  }
}
