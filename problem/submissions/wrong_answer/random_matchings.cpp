// Wrong: maximum matchings of vertices to successors, found by augmenting paths tried in random
// orders, made into covers, the best of many tries. A matching is a set of paths and cycles;
// each cycle is cut open at an edge whose new ends can join a path already there, if one can,
// and then paths are joined wherever one's last vertex leads to another's first. A matching
// without cycles is a fewest cover, so the tries stop at one. But a fewest cover need not keep
// most of any maximum matching's edges, and then no cutting and joining reaches it.
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Steps in all, an augmenting step counting one and a try's shuffles and joins fifty, since
// augmenting paths run far longer on some graphs than on others: the count that keeps a
// 25-vertex graph near two and a half seconds.
constexpr long kTries = 140000000;

// SplitMix64 with a fixed seed, so the same input gives the same output.
struct Random {
  std::uint64_t state = 0x9E6C63D0676A9A99u;

  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }

  void shuffle(int* items, int count) {
    for (int i = count - 1; i > 0; --i) {
      int j = below(i + 1);
      int t = items[i];
      items[i] = items[j];
      items[j] = t;
    }
  }
};

int n;
std::uint32_t out[25], in[25];  // bit w of out[v]: an edge from v to w, 0-based, loops left out
Random random;
long steps;

bool edge(int v, int w) {
  return out[v] >> w & 1;
}

int randomBit(std::uint32_t mask) {
  for (int skip = random.below(__builtin_popcount(mask)); skip > 0; --skip) mask &= mask - 1;
  return __builtin_ctz(mask);
}

// Each try scans successors in the order of a random ranking of the vertices.
int vertexOfRank[25];
std::uint32_t rankedOut[25];  // out[v] with each vertex at the bit of its rank
int succ[25], pred[25];

bool augment(int v, std::uint32_t& seen) {
  ++steps;
  for (std::uint32_t rest = rankedOut[v]; rest != 0; rest &= rest - 1) {
    int rank = __builtin_ctz(rest);
    if (seen >> rank & 1) continue;
    seen |= 1u << rank;
    int w = vertexOfRank[rank];
    if (pred[w] < 0 || augment(pred[w], seen)) {
      pred[w] = v;
      succ[v] = w;
      return true;
    }
  }
  return false;
}

int pathEnd[25];    // for the first vertex of a path, its last
int pathStart[25];  // for the last vertex of a path, its first
std::uint32_t starts, ends;

void addPath(int first, int last) {
  pathEnd[first] = last;
  pathStart[last] = first;
  starts |= 1u << first;
  ends |= 1u << last;
}

// One try: the number of paths, with the cover in succ and pred, and the matching's size.
int cover(int& matched) {
  int order[25];
  for (int v = 0; v < n; ++v) order[v] = v;
  random.shuffle(order, n);
  for (int rank = 0; rank < n; ++rank) vertexOfRank[rank] = order[rank];
  random.shuffle(order, n);
  for (int v = 0; v < n; ++v) {
    rankedOut[v] = 0;
    for (int rank = 0; rank < n; ++rank)
      if (edge(v, vertexOfRank[rank])) rankedOut[v] |= 1u << rank;
    succ[v] = pred[v] = -1;
  }
  matched = 0;
  for (int i = 0; i < n; ++i) {
    std::uint32_t seen = 0;
    if (augment(order[i], seen)) ++matched;
  }

  starts = ends = 0;
  bool placed[25] = {};
  int paths = 0;
  for (int v = 0; v < n; ++v) {
    if (pred[v] >= 0) continue;
    int last = v;
    for (placed[v] = true; succ[last] >= 0; last = succ[last]) placed[succ[last]] = true;
    addPath(v, last);
    ++paths;
  }
  for (int i = 0; i < n; ++i) {
    if (placed[order[i]]) continue;
    std::vector<int> cycle;
    for (int v = order[i]; !placed[v]; v = succ[v]) {
      placed[v] = true;
      cycle.push_back(v);
    }
    // Cut before the vertex whose new ends can join the most paths, from a random offset.
    int size = static_cast<int>(cycle.size());
    int offset = random.below(size), cut = offset, bestScore = -1;
    for (int j = 0; j < size; ++j) {
      int first = cycle[(offset + j) % size], last = pred[first];
      int score = ((out[last] & starts) != 0) + ((in[first] & ends) != 0);
      if (score > bestScore) {
        bestScore = score;
        cut = (offset + j) % size;
      }
    }
    int first = cycle[cut], last = pred[first];
    succ[last] = -1;
    pred[first] = -1;
    addPath(first, last);
    ++paths;
  }

  for (bool joined = true; joined;) {
    joined = false;
    for (std::uint32_t rest = ends; rest != 0; rest &= rest - 1) {
      int last = __builtin_ctz(rest);
      std::uint32_t next = out[last] & starts & ~(1u << pathStart[last]);
      if (next == 0) continue;
      int w = randomBit(next);
      int first = pathStart[last], end = pathEnd[w];
      succ[last] = w;
      pred[w] = last;
      pathEnd[first] = end;
      pathStart[end] = first;
      starts &= ~(1u << w);
      ends &= ~(1u << last);
      --paths;
      joined = true;
    }
  }
  return paths;
}

}  // namespace

int main() {
  if (std::scanf("%d", &n) != 1) return 1;
  for (int a, b; std::scanf("%d %d", &a, &b) == 2;)
    if (a != b) {
      out[a - 1] |= 1u << (b - 1);
      in[b - 1] |= 1u << (a - 1);
    }
  // No cover has fewer paths than n less a maximum matching, nor fewer than one.
  int best = n + 1, floor = 1;
  std::vector<int> bestSucc(n), bestPred(n);
  while (steps < kTries && best > floor) {
    steps += 50;
    int matched;
    int paths = cover(matched);
    if (n - matched > floor) floor = n - matched;
    if (paths < best) {
      best = paths;
      bestSucc.assign(succ, succ + n);
      bestPred.assign(pred, pred + n);
    }
  }

  std::printf("%d\n", best);
  for (int v = 0; v < n; ++v) {
    if (bestPred[v] >= 0) continue;
    for (int w = v; w >= 0; w = bestSucc[w])
      std::printf("%d%c", w + 1, bestSucc[w] >= 0 ? ' ' : '\n');
  }
}
