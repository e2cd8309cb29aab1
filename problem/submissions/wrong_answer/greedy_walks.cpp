// Wrong: randomized greedy walks, the best cover of many restarts. A path starts at the uncovered
// vertex with the fewest uncovered predecessors and grows forwards, then backwards, each step
// into the neighbour that is least weighed by how many uncovered vertices lead into it (it is
// hard to reach later) and out of it (it will be a dead end soon), the mix of the two varying
// from restart to restart; ties, and now and then a whole choice, go to chance. At the end paths
// are joined wherever one's last vertex leads to another's first. It stops early at n minus a
// maximum matching, which no cover beats. Nothing makes some restart meet a fewest cover: where
// the fewest covers are few and many edges lead a walk astray, every restart can miss them.
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Candidates weighed over all restarts, each path begun counting five more, since a restart on
// a sparse graph weighs several times what it does on a dense one: the count that keeps a
// 25-vertex graph near two and a half seconds.
constexpr long kRestarts = 470000000;

// SplitMix64 with a fixed seed, so the same input gives the same output.
struct Random {
  std::uint64_t state = 0x2545F4914F6CDD1Du;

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
long weighed;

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

int randomBit(std::uint32_t mask) {
  for (int skip = random.below(__builtin_popcount(mask)); skip > 0; --skip) mask &= mask - 1;
  return __builtin_ctz(mask);
}

// How a walk weighs a candidate: the fewest uncovered vertices that lead into it (it is hard to
// reach later) and that it leads to (it is a dead end soon), each counted this many times.
struct Rule {
  int behind, ahead;
};

// The vertex of `candidates` with the least weight, for a walk forwards along `ahead`, whose
// reverse is `behind`.
int pick(std::uint32_t candidates, const std::uint32_t* ahead, const std::uint32_t* behind,
         std::uint32_t uncovered, Rule rule, int noise) {
  if (random.below(100) < noise) return randomBit(candidates);
  int best = -1, bestWeight = 1 << 30, ties = 0;
  for (std::uint32_t rest = candidates; rest != 0; rest &= rest - 1) {
    ++weighed;
    int w = __builtin_ctz(rest);
    int weight = rule.behind * __builtin_popcount(behind[w] & uncovered) +
                 rule.ahead * __builtin_popcount(ahead[w] & uncovered);
    if (weight < bestWeight) {
      best = w;
      bestWeight = weight;
      ties = 1;
    } else if (weight == bestWeight && random.below(++ties) == 0) {
      best = w;
    }
  }
  return best;
}

int succ[25], pred[25];
int pathEnd[25];    // for the first vertex of a path, its last
int pathStart[25];  // for the last vertex of a path, its first

// One restart: the number of paths, with the cover in succ and pred.
int walk(Rule rule, int noise) {
  for (int v = 0; v < n; ++v) succ[v] = pred[v] = -1;
  std::uint32_t uncovered = (1u << n) - 1, starts = 0, ends = 0;
  int paths = 0;
  while (uncovered != 0) {
    int first = pick(uncovered, out, in, uncovered, {1, 0}, noise);
    uncovered ^= 1u << first;
    ++paths;
    weighed += 5;
    int last = first;
    for (std::uint32_t next; (next = out[last] & uncovered) != 0;) {
      int w = pick(next, out, in, uncovered, rule, noise);
      uncovered ^= 1u << w;
      succ[last] = w;
      pred[w] = last;
      last = w;
    }
    for (std::uint32_t prev; (prev = in[first] & uncovered) != 0;) {
      int w = pick(prev, in, out, uncovered, rule, noise);
      uncovered ^= 1u << w;
      pred[first] = w;
      succ[w] = first;
      first = w;
    }
    pathEnd[first] = last;
    pathStart[last] = first;
    starts |= 1u << first;
    ends |= 1u << last;
  }
  // A path's last vertex may lead to the first of a path made later.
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
  for (int a, b; std::scanf("%d %d", &a, &b) == 2;) {
    if (a == b) continue;
    out[a - 1] |= 1u << (b - 1);
    in[b - 1] |= 1u << (a - 1);
  }
  const int floor = lowerBound();
  const Rule rules[] = {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}};
  const int noises[] = {0, 3, 10, 25};  // percent of choices made at random
  int best = n + 1;
  std::vector<int> bestSucc(n), bestPred(n);
  for (long restart = 0; weighed < kRestarts && best > floor; ++restart) {
    int paths = walk(rules[restart % 5], noises[restart / 5 % 4]);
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
