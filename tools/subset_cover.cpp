#include "tools/subset_cover.h"

#include <algorithm>
#include <memory>

// For a subset S, f(S) is the least number of paths covering exactly S. Some cover with f(S) or
// f(S) + 1 paths has a path ending at any v in S (cut an optimal one after v), so a subset's
// entry is f(S) and the set of those v that end a path in a cover with f(S) paths: 5 + 25 bits.
// With T = S - v, v ends a path of f(T) paths if a path of a best cover of T ends at one of
// v's predecessors, and of f(T) + 1 paths (v alone) otherwise.
namespace {

constexpr int CountShift = 25;
constexpr std::uint32_t EndMask = (1u << CountShift) - 1;

// The entry of S offered by S - v, whose entry is `without`.
inline std::uint32_t offered(std::uint32_t without, std::uint32_t predecessors,
                             std::uint32_t vertex) {
  std::uint32_t paths = (without >> CountShift) + ((without & predecessors & EndMask) == 0);
  return paths << CountShift | vertex;
}

// The better of an entry and an offer; the union of their ends at equal counts.
inline std::uint32_t better(std::uint32_t entry, std::uint32_t offer) {
  std::uint32_t paths = offer >> CountShift, known = entry >> CountShift;
  return paths < known ? offer : paths == known ? entry | offer : entry;
}

// Subsets in blocks of 4096 (16 KiB) that differ only in the twelve lowest vertices. Taking
// away a higher vertex leads to an earlier, finished block; taking away a lower one, to the
// same block, where the half of a range that lacks vertex k comes before the half that has it.
// Each step is a loop over contiguous entries, which the compiler vectorizes.
constexpr int BlockBits = 12;

[[gnu::always_inline]] inline void offerAll(std::uint32_t* to, const std::uint32_t* from,
                                            std::uint32_t count, std::uint32_t predecessors,
                                            std::uint32_t vertex, bool first) {
  if (first) {
    for (std::uint32_t i = 0; i < count; ++i) to[i] = offered(from[i], predecessors, vertex);
  } else {
    for (std::uint32_t i = 0; i < count; ++i)
      to[i] = better(to[i], offered(from[i], predecessors, vertex));
  }
}

[[gnu::always_inline]] inline void fillEntries(const Digraph& graph, std::uint32_t* entry) {
  const int n = graph.size;
  const int lowBits = std::min(n, BlockBits);
  const std::uint32_t blockSize = 1u << lowBits;
  for (std::uint32_t high = 0; high < 1u << (n - lowBits); ++high) {
    std::uint32_t* block = entry + (std::size_t(high) << lowBits);
    for (std::uint32_t rest = high; rest != 0; rest &= rest - 1) {
      int v = __builtin_ctz(rest) + lowBits;
      const std::uint32_t* without = entry + (std::size_t(high ^ 1u << (v - lowBits)) << lowBits);
      offerAll(block, without, blockSize, graph.in[v], 1u << v, rest == high);
    }
    if (high == 0) block[0] = 0;  // no paths for no vertices
    for (std::uint32_t half = 1; half < blockSize; ++half) {
      int v = __builtin_ctz(half);
      // In block 0 the first offer to [half, 2 half) comes from its highest vertex.
      bool first = high == 0 && (half & (half - 1)) == 0;
      offerAll(block + half, block + half - (1u << v), 1u << v, graph.in[v], 1u << v, first);
    }
  }
}

// The same loops in eight lanes where the processor has AVX2, in four elsewhere (SSE2).
[[gnu::target("avx2")]] void fillEntriesAvx2(const Digraph& graph, std::uint32_t* entry) {
  fillEntries(graph, entry);
}

void fillEntriesSse2(const Digraph& graph, std::uint32_t* entry) {
  fillEntries(graph, entry);
}

}  // namespace

Paths subsetCover(const Digraph& graph) {
  const int n = graph.size;
  // Every entry is written before it is read: no need to clear 128 MiB first.
  std::unique_ptr<std::uint32_t[]> entry(new std::uint32_t[std::size_t(1) << n]);
  if (__builtin_cpu_supports("avx2"))
    fillEntriesAvx2(graph, entry.get());
  else
    fillEntriesSse2(graph, entry.get());

  // Back from the whole set: each step takes the last vertex of a path; its predecessor on the
  // path is one that ends a path of the rest, or, if none can, the vertex starts its path.
  Paths paths;
  std::uint32_t set = (std::uint32_t(1) << n) - 1;
  std::vector<int> reversed;
  int v = n == 0 ? 0 : __builtin_ctz(entry[set] & EndMask);
  while (set != 0) {
    reversed.push_back(v);
    set ^= 1u << v;
    std::uint32_t rest = entry[set];
    std::uint32_t before = graph.in[v] & rest & EndMask;
    if (before == 0) {
      paths.emplace_back(reversed.rbegin(), reversed.rend());
      reversed.clear();
      before = rest & EndMask;
    }
    if (before != 0) v = __builtin_ctz(before);
  }
  return paths;
}
