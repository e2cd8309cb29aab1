// The subset table on x86-64: the same loops in eight lanes where the processor has AVX2, in
// four elsewhere (SSE2).
#include "solver/subset_table.h"

namespace {

[[gnu::target("avx2")]] void fillAvx2(const Digraph& graph, std::uint32_t* entry) {
  subsetTable::fillEntries(graph, entry);
}

void fillSse2(const Digraph& graph, std::uint32_t* entry) {
  subsetTable::fillEntries(graph, entry);
}

}  // namespace

void fillSubsetTable(const Digraph& graph, std::uint32_t* entry) {
  if (__builtin_cpu_supports("avx2"))
    fillAvx2(graph, entry);
  else
    fillSse2(graph, entry);
}
