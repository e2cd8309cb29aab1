// Wrong: a branch and bound that gives up after a fixed amount of work (search nodes and the
// steps of their matchings) and prints the best cover it has met. It builds one path at a time, the
// one through the uncovered vertex with the fewest uncovered predecessors: first backwards from
// that vertex, then forwards, trying the neighbours that are hardest to reach later first, and at
// each node it bounds the paths still to come by a maximum matching among the uncovered vertices
// and the ends of the open path. Searched to the end this is exact; cut short it may never reach a
// fewest cover, and where the matching bound is loose it cannot prune enough to get there in time.
#include <cstdint>
#include <cstdio>

namespace {

// Work in all, a search node or a step of a matching counting one each, since a node's
// matchings cost far more on some graphs than on others: the count that keeps a 25-vertex graph
// near two and a half seconds.
constexpr long kNodes = 640000000;

int n;
std::uint32_t out[25], in[25];  // bit w of out[v]: an edge from v to w, 0-based, loops left out

long work;
int matchOf[25];

// Kuhn's augmenting paths from v into `heads`, without the edge from `banFrom` to `banTo`.
bool augment(int v, std::uint32_t heads, std::uint32_t& seen, int banFrom, int banTo) {
  ++work;
  std::uint32_t next = out[v] & heads;
  if (v == banFrom) next &= ~(1u << banTo);
  for (; next != 0; next &= next - 1) {
    int w = __builtin_ctz(next);
    if (seen >> w & 1) continue;
    seen |= 1u << w;
    if (matchOf[w] < 0 || augment(matchOf[w], heads, seen, banFrom, banTo)) {
      matchOf[w] = v;
      return true;
    }
  }
  return false;
}

int matching(std::uint32_t tails, std::uint32_t heads, int banFrom, int banTo) {
  for (int& m : matchOf) m = -1;
  int size = 0;
  for (; tails != 0; tails &= tails - 1) {
    std::uint32_t seen = 0;
    if (augment(__builtin_ctz(tails), heads, seen, banFrom, banTo)) ++size;
  }
  return size;
}

int succ[25], pred[25];  // the decided edges, -1 for none
std::uint32_t uncovered;
int head, tail;  // the first and last vertex of the open path
int finished;    // the paths closed before it

int best, floor;
int bestSucc[25], bestPred[25];

// The vertices of `candidates`, fewest neighbours in `uncovered` along `behind` first, then
// along `ahead`; the count of them.
int order(std::uint32_t candidates, const std::uint32_t* ahead, const std::uint32_t* behind,
          int* list) {
  int count = 0, key[25];
  for (; candidates != 0; candidates &= candidates - 1) {
    int w = __builtin_ctz(candidates);
    int k =
        32 * __builtin_popcount(behind[w] & uncovered) + __builtin_popcount(ahead[w] & uncovered);
    int i = count++;
    for (; i > 0 && key[i - 1] > k; --i) {
      key[i] = key[i - 1];
      list[i] = list[i - 1];
    }
    key[i] = k;
    list[i] = w;
  }
  return count;
}

void startPath();

void grow(bool backwards) {
  if (work >= kNodes || best <= floor) return;
  ++work;
  int paths = finished + 1;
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
  // Each uncovered vertex but the first of a new path, and the open path's first vertex while
  // it may still grow backwards, takes a predecessor among the uncovered vertices and the open
  // path's last; an edge from its last to its first would close a cycle.
  std::uint32_t tails = uncovered | 1u << tail;
  std::uint32_t heads = uncovered | (backwards ? 1u << head : 0);
  int edges = matching(tails, heads, backwards ? tail : -1, head);
  if (paths + __builtin_popcount(uncovered) - edges >= best) return;

  int list[25];
  if (backwards) {
    int count = order(in[head] & uncovered, in, out, list);
    for (int i = 0; i < count; ++i) {
      int w = list[i], first = head;
      uncovered ^= 1u << w;
      succ[w] = first;
      pred[first] = w;
      head = w;
      grow(true);
      head = first;
      pred[first] = -1;
      succ[w] = -1;
      uncovered ^= 1u << w;
    }
    grow(false);
  } else {
    int count = order(out[tail] & uncovered, out, in, list);
    for (int i = 0; i < count; ++i) {
      int w = list[i], last = tail;
      uncovered ^= 1u << w;
      succ[last] = w;
      pred[w] = last;
      tail = w;
      grow(false);
      tail = last;
      pred[w] = -1;
      succ[last] = -1;
      uncovered ^= 1u << w;
    }
    ++finished;
    startPath();
    --finished;
  }
}

// The next path is the one through the uncovered vertex with the fewest uncovered predecessors,
// so that each cover is met once.
void startPath() {
  int u = -1, fewest = 99;
  for (std::uint32_t rest = uncovered; rest != 0; rest &= rest - 1) {
    int v = __builtin_ctz(rest);
    int degree = __builtin_popcount(in[v] & uncovered);
    if (degree < fewest) {
      u = v;
      fewest = degree;
    }
  }
  int oldHead = head, oldTail = tail;
  head = tail = u;
  uncovered ^= 1u << u;
  grow(true);
  uncovered ^= 1u << u;
  head = oldHead;
  tail = oldTail;
}

}  // namespace

int main() {
  if (std::scanf("%d", &n) != 1) return 1;
  for (int a, b; std::scanf("%d %d", &a, &b) == 2;) {
    if (a == b) continue;
    out[a - 1] |= 1u << (b - 1);
    in[b - 1] |= 1u << (a - 1);
  }
  // No cover has fewer paths than n less a maximum matching, nor fewer than one.
  const std::uint32_t all = (1u << n) - 1;
  floor = n - matching(all, all, -1, 0);
  if (floor < 1) floor = 1;
  best = n + 1;
  for (int v = 0; v < n; ++v) succ[v] = pred[v] = -1;
  uncovered = all;
  startPath();

  std::printf("%d\n", best);
  for (int v = 0; v < n; ++v) {
    if (bestPred[v] >= 0) continue;
    for (int w = v; w >= 0; w = bestSucc[w])
      std::printf("%d%c", w + 1, bestSucc[w] >= 0 ? ' ' : '\n');
  }
}
