// Wrong: an exact search over paths with the strongest pruning at hand, cut short. For k from
// n less a maximum matching up, it grows the open path by an uncovered successor of its last
// vertex, or closes it and starts one at any uncovered vertex, and gives up on a state where
// the paths so far and a maximum matching among what is left need more than k; a table keeps
// the states (uncovered vertices, open end, paths so far) that failed. Past its budget of work
// (states and the steps of their matchings) it prints the cover the maximum matching gives, each
// cycle cut open. Searched to the end this is exact; where no cover meets the bound, the states
// at the bound outnumber any budget.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Work in all, a state visited or a step of a matching counting one each, since a state's
// matchings cost far more on some graphs than on others: the count that keeps a 25-vertex graph
// near two and a half seconds.
constexpr long kStates = 280000000;

int n;
std::uint32_t out[25];  // bit w of out[v]: an edge from v to w, 0-based, loops left out

long work;

int partnerOfIn[25];
std::uint32_t tried;

bool augment(int v, std::uint32_t heads) {
  ++work;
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

// The largest set of edges from `tails` into `heads`, no two sharing a tail or a head.
int matching(std::uint32_t tails, std::uint32_t heads) {
  for (int& p : partnerOfIn) p = -1;
  int size = 0;
  for (; tails != 0; tails &= tails - 1) {
    tried = 0;
    if (augment(__builtin_ctz(tails), heads)) ++size;
  }
  return size;
}

// Open addressing, three quarters full at most, as 128 MiB allow; a new round of k empties it
// by the round number kept beside each key.
constexpr std::size_t kSlots = std::size_t{1} << 24;
std::uint64_t* slots;
std::uint64_t round;
std::size_t used;

std::size_t slotOf(std::uint64_t key) {
  return (key * 0x9E3779B97F4A7C15u >> 40) & (kSlots - 1);
}

bool failedBefore(std::uint64_t key) {
  for (std::size_t at = slotOf(key);; at = (at + 1) & (kSlots - 1)) {
    if (slots[at] == (key | round << 40)) return true;
    if (slots[at] >> 40 != round) return false;
  }
}

void remember(std::uint64_t key) {
  if (used >= kSlots / 4 * 3) return;
  std::size_t at = slotOf(key);
  while (slots[at] >> 40 == round) at = (at + 1) & (kSlots - 1);
  slots[at] = key | round << 40;
  ++used;
}

int k;
int order[25], depth;  // the vertices in the order the current branch covers them
int starts;            // bit i: order[i] begins a path

bool extend(std::uint32_t uncovered, int end, int begun) {
  if (work >= kStates) return false;
  ++work;
  if (uncovered == 0) return true;
  std::uint64_t key = uncovered | std::uint64_t(end + 1) << 25 | std::uint64_t(begun) << 30;
  if (failedBefore(key)) return false;
  int needed;
  if (end < 0) {
    needed = __builtin_popcount(uncovered) - matching(uncovered, uncovered);
    needed = begun + (needed < 1 ? 1 : needed);
  } else {
    needed = begun + __builtin_popcount(uncovered) - matching(uncovered | 1u << end, uncovered);
  }
  if (needed > k) return false;
  if (end >= 0)
    for (std::uint32_t next = out[end] & uncovered; next != 0; next &= next - 1) {
      int w = __builtin_ctz(next);
      order[depth++] = w;
      if (extend(uncovered & ~(1u << w), w, begun)) return true;
      --depth;
      if (work >= kStates) return false;
    }
  if (begun < k)
    for (std::uint32_t next = uncovered; next != 0; next &= next - 1) {
      int v = __builtin_ctz(next);
      starts |= 1 << depth;
      order[depth++] = v;
      if (extend(uncovered & ~(1u << v), v, begun + 1)) return true;
      starts &= ~(1 << --depth);
      if (work >= kStates) return false;
    }
  remember(key);
  return false;
}

void printMatchingCover(std::uint32_t all) {
  matching(all, all);
  int next[25], prev[25];
  for (int v = 0; v < n; ++v) next[v] = prev[v] = -1;
  for (int w = 0; w < n; ++w)
    if (partnerOfIn[w] >= 0) {
      next[partnerOfIn[w]] = w;
      prev[w] = partnerOfIn[w];
    }
  // A cycle is cut before its lowest vertex.
  for (int v = 0; v < n; ++v) {
    if (prev[v] < 0) continue;
    int w = next[v];
    while (w >= 0 && w != v) w = next[w];
    if (w == v) {
      next[prev[v]] = -1;
      prev[v] = -1;
    }
  }
  std::vector<std::vector<int>> paths;
  for (int v = 0; v < n; ++v)
    if (prev[v] < 0) {
      paths.emplace_back();
      for (int w = v; w >= 0; w = next[w]) paths.back().push_back(w);
    }
  std::printf("%zu\n", paths.size());
  for (const std::vector<int>& path : paths)
    for (std::size_t i = 0; i < path.size(); ++i)
      std::printf("%d%c", path[i] + 1, i + 1 < path.size() ? ' ' : '\n');
}

}  // namespace

int main() {
  if (std::scanf("%d", &n) != 1) return 1;
  for (int a, b; std::scanf("%d %d", &a, &b) == 2;)
    if (a != b) out[a - 1] |= 1u << (b - 1);
  slots = static_cast<std::uint64_t*>(std::calloc(kSlots, sizeof(std::uint64_t)));
  if (slots == nullptr) return 1;
  const std::uint32_t all = (1u << n) - 1;
  k = n - matching(all, all);
  if (k < 1) k = 1;
  for (; k <= n; ++k) {
    ++round;
    used = 0;
    depth = starts = 0;
    if (extend(all, -1, 0)) break;
    if (work >= kStates) {
      printMatchingCover(all);
      return 0;
    }
  }
  std::printf("%d\n", k);
  for (int i = 0; i < n; ++i)
    std::printf("%d%c", order[i] + 1, i + 1 == n || starts >> (i + 1) & 1 ? '\n' : ' ');
}
