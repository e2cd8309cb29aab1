// The table of the subset program: for each vertex subset, its least number of paths and the
// vertices that can end a path in such a cover. The loops are written once, here, and compiled
// once for each instruction set the processor's file offers.
#pragma once

#include <algorithm>
#include <cstdint>

#include "solver/digraph.h"

// Fills all 2^n entries, each written before it is read.
void fillSubsetTable(const Digraph& graph, std::uint32_t* entry);

namespace subsetTable {

// For a subset S, f(S) is the least number of paths covering exactly S. Some cover with f(S) or
// f(S) + 1 paths has a path ending at any v in S (cut an optimal one after v), so a subset's
// entry is f(S) and the set of those v that end a path in a cover with f(S) paths: 5 + 25 bits.
// With T = S - v, v ends a path of f(T) paths if a path of a best cover of T ends at one of
// v's predecessors, and of f(T) + 1 paths (v alone) otherwise.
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

}  // namespace subsetTable
