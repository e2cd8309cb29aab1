#include "solver/subset_cover.h"

#include <memory>

#include "solver/subset_table.h"

using subsetTable::CountShift;
using subsetTable::EndMask;

Paths subsetCover(const Digraph& graph) {
  const int n = graph.size;
  // Every entry is written before it is read: no need to clear 128 MiB first.
  std::unique_ptr<std::uint32_t[]> entry(new std::uint32_t[std::size_t(1) << n]);
  fillSubsetTable(graph, entry.get());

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
