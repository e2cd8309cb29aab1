/*
 * Returns the search's cover; the handler needs no return, since fault() never comes back.
 */
#include "tools/exact_cover.h"

#include <new>

#include "solver/min_path_cover.h"

Paths exactCover(const Digraph& graph, const GraphFileReader& input) {
  try {
    return minimumPathCover(graph);
  } catch (const std::bad_alloc&) {
    input.fault("not enough memory for the exact search");
  }
}
