// Too slow: an exact search that remembers nothing. The next path is the one through the lowest
// uncovered vertex; it tries every way to grow that path backwards by uncovered predecessors and
// then forwards by uncovered successors, and prunes only a new path that could not beat the best
// cover found, stopping at once on a cover with a single path. Where the best cover has two
// paths or more it walks through every simple path of the graph before it can tell, which on
// two dense halves of 12 and 13 vertices takes billions of steps.
#include <cstdint>
#include <cstdio>

namespace {

int n;
std::uint32_t out[25], in[25];  // bit w of out[v]: an edge from v to w, 0-based, loops left out
std::uint32_t uncovered;
int succ[25], pred[25];
int best;
int bestSucc[25], bestPred[25];

void startPath(int paths);

// The open path runs from `first` to `last`; it may still grow backwards while `backwards`.
void grow(int first, int last, bool backwards, int paths) {
  if (best == 1) return;
  if (uncovered == 0) {
    if (paths < best) {
      best = paths;
      for (int v = 0; v < n; ++v) {
        bestSucc[v] = succ[v];
        bestPred[v] = pred[v];
      }
    }
    return;
  }
  if (backwards) {
    for (int w = 0; w < n; ++w) {
      if (!(uncovered >> w & 1) || !(in[first] >> w & 1)) continue;
      uncovered ^= 1u << w;
      succ[w] = first;
      pred[first] = w;
      grow(w, last, true, paths);
      pred[first] = -1;
      succ[w] = -1;
      uncovered ^= 1u << w;
    }
    grow(first, last, false, paths);
    return;
  }
  for (int w = 0; w < n; ++w) {
    if (!(uncovered >> w & 1) || !(out[last] >> w & 1)) continue;
    uncovered ^= 1u << w;
    succ[last] = w;
    pred[w] = last;
    grow(first, w, false, paths);
    pred[w] = -1;
    succ[last] = -1;
    uncovered ^= 1u << w;
  }
  if (paths + 1 < best) startPath(paths + 1);
}

// Each cover has exactly one path through the lowest uncovered vertex, so each is met once.
void startPath(int paths) {
  int u = __builtin_ctz(uncovered);
  uncovered ^= 1u << u;
  grow(u, u, true, paths);
  uncovered ^= 1u << u;
}

}  // namespace

int main() {
  if (std::scanf("%d", &n) != 1) return 1;
  for (int a, b; std::scanf("%d %d", &a, &b) == 2;) {
    if (a == b) continue;
    out[a - 1] |= 1u << (b - 1);
    in[b - 1] |= 1u << (a - 1);
  }
  best = n + 1;
  for (int v = 0; v < n; ++v) succ[v] = pred[v] = -1;
  uncovered = (1u << n) - 1;
  startPath(1);

  std::printf("%d\n", best);
  for (int v = 0; v < n; ++v) {
    if (bestPred[v] >= 0) continue;
    for (int w = v; w >= 0; w = bestSucc[w])
      std::printf("%d%c", w + 1, bestSucc[w] >= 0 ? ' ' : '\n');
  }
}
