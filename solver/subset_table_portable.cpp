// The subset table on every other processor, in the vector instructions the compiler finds for
// it.
#include "solver/subset_table.h"

void fillSubsetTable(const Digraph& graph, std::uint32_t* entry) {
  subsetTable::fillEntries(graph, entry);
}
