// Wrong: local search over covers, with restarts. From a cover of single vertices it takes any
// move that saves a path: an edge from one path's last vertex to another's first joins them, and
// a whole path fits between two consecutive vertices of another where edges lead in and out.
// With none, it makes a random move that keeps the count: a path's last vertex takes over the
// tail of another path that it leads into, a path's first vertex is taken onto the vertex of
// another path that leads to it, or a path closed by an edge back to its start is turned to
// start elsewhere. After a while without a better cover it starts afresh; it stops early at n
// minus a maximum matching, which no cover beats. A fewest cover may lie beyond moves that each
// cost a path, where a search that never gives one up cannot go.
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Moves in all: the count that keeps a 25-vertex graph near two and a quarter seconds; a move
// costs more on graphs of many short cycles.
constexpr long kMoves = 10400000;
// Moves without a better cover before a fresh start.
constexpr long kPatience = 3000;

// SplitMix64 with a fixed seed, so the same input gives the same output.
struct Random {
  std::uint64_t state = 0xD1B54A32D192ED03u;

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
Random random;

int randomBit(std::uint32_t mask) {
  for (int skip = random.below(__builtin_popcount(mask)); skip > 0; --skip) mask &= mask - 1;
  return __builtin_ctz(mask);
}

int matchOf[25];

bool augment(int v, std::uint32_t& seen) {
  for (std::uint32_t rest = out[v]; rest != 0; rest &= rest - 1) {
    int w = __builtin_ctz(rest);
    if (seen >> w & 1) continue;
    seen |= 1u << w;
    if (matchOf[w] < 0 || augment(matchOf[w], seen)) {
      matchOf[w] = v;
      return true;
    }
  }
  return false;
}

// The edges of a cover form a matching of vertices to successors, so it has at least n minus
// the largest matching paths.
int lowerBound() {
  for (int& m : matchOf) m = -1;
  int matched = 0;
  for (int v = 0; v < n; ++v) {
    std::uint32_t seen = 0;
    if (augment(v, seen)) ++matched;
  }
  return n - matched > 1 ? n - matched : 1;
}

// The cover: each vertex's successor and predecessor on its path, -1 for none.
int succ[25], pred[25];
// Worked out from them before each move.
int paths;
int pathOf[25], startOf[25], endOf[25];
std::uint32_t starts, ends;

void index() {
  paths = 0;
  starts = ends = 0;
  for (int v = 0; v < n; ++v) {
    if (pred[v] >= 0) continue;
    int w = v;
    for (pathOf[w] = paths; succ[w] >= 0; pathOf[w] = paths) w = succ[w];
    startOf[paths] = v;
    endOf[paths] = w;
    starts |= 1u << v;
    ends |= 1u << w;
    ++paths;
  }
}

void link(int v, int w) {
  succ[v] = w;
  pred[w] = v;
}

void cutAfter(int v) {
  pred[succ[v]] = -1;
  succ[v] = -1;
}

bool merge() {
  for (int offset = random.below(n), i = 0; i < n; ++i) {
    int last = (offset + i) % n;
    if (!(ends >> last & 1)) continue;
    std::uint32_t next = out[last] & starts & ~(1u << startOf[pathOf[last]]);
    if (next == 0) continue;
    link(last, randomBit(next));
    return true;
  }
  return false;
}

bool splice() {
  for (int offset = random.below(paths), i = 0; i < paths; ++i) {
    int path = (offset + i) % paths;
    int first = startOf[path], last = endOf[path];
    for (std::uint32_t rest = in[first]; rest != 0; rest &= rest - 1) {
      int before = __builtin_ctz(rest), after = succ[before];
      if (after < 0 || pathOf[before] == path || !(out[last] >> after & 1)) continue;
      cutAfter(before);
      link(before, first);
      link(last, after);
      return true;
    }
  }
  return false;
}

// A path from `first` to `last` with an edge from `last` back to `first`: open the cycle before
// another of its vertices, at random.
void rotate(int first, int last) {
  std::vector<int> others;
  for (int v = succ[first]; v >= 0; v = succ[v]) others.push_back(v);
  int start = others[random.below(static_cast<int>(others.size()))];
  link(last, first);
  cutAfter(pred[start]);
}

// A move that keeps the number of paths; false if the chosen end allows none.
bool wander() {
  int v = randomBit(starts | ends);
  bool forwards = (ends >> v & 1) && (!(starts >> v & 1) || random.below(2) == 0);
  int path = pathOf[v];
  if (forwards) {
    if (out[v] == 0) return false;
    int x = randomBit(out[v]);
    if (pathOf[x] == path) {
      if (x != startOf[path]) return false;
      rotate(x, v);
    } else {
      if (pred[x] >= 0) cutAfter(pred[x]);
      link(v, x);
    }
  } else {
    if (in[v] == 0) return false;
    int y = randomBit(in[v]);
    if (pathOf[y] == path) {
      if (y != endOf[path]) return false;
      rotate(v, y);
    } else {
      if (succ[y] >= 0) cutAfter(y);
      link(y, v);
    }
  }
  return true;
}

}  // namespace

int main() {
  if (std::scanf("%d", &n) != 1) return 1;
  for (int a, b; std::scanf("%d %d", &a, &b) == 2;) {
    if (a == b) continue;
    out[a - 1] |= 1u << (b - 1);
    in[b - 1] |= 1u << (a - 1);
  }
  const int floor = lowerBound();
  int best = n + 1;
  std::vector<int> bestSucc(n), bestPred(n);
  for (long move = 0; move < kMoves && best > floor;) {
    for (int v = 0; v < n; ++v) succ[v] = pred[v] = -1;
    int runBest = n + 1;
    for (long still = 0; still < kPatience && move < kMoves; ++move, ++still) {
      index();
      if (paths < runBest) {
        runBest = paths;
        still = 0;
      }
      if (paths < best) {
        best = paths;
        bestSucc.assign(succ, succ + n);
        bestPred.assign(pred, pred + n);
        if (best == floor) break;
      }
      if (merge() || splice()) continue;
      for (int tries = 0; tries < 4; ++tries)
        if (wander()) break;
    }
  }

  std::printf("%d\n", best);
  for (int v = 0; v < n; ++v) {
    if (bestPred[v] >= 0) continue;
    for (int w = v; w >= 0; w = bestSucc[w])
      std::printf("%d%c", w + 1, bestSucc[w] >= 0 ? ' ' : '\n');
  }
}
