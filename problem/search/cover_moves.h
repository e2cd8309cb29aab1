// A model, in the search's own process, of one fresh start of the wrong submission local_search:
// from single vertices it joins paths end to start, fits a whole path between two consecutive
// vertices of another, and else moves an end to another path or turns a closed path, until a
// while passes without a better cover. The search runs it many thousand times a step to steer a
// climb; the programs themselves, run as processes, still decide what is kept.
#pragma once

#include <cstdint>
#include <string>

#include "solver/edge_list.h"

// Moves without a better cover before a start gives up, as the submission's patience.
constexpr int CoverPatience = 3000;

// Of `starts` fresh starts on the graph (at most 32 vertices), drawn from `seed`, how many reach
// a cover of `optimum` paths. The same arguments give the same count on every machine.
int startsReaching(const EdgeList& graph, int optimum, int starts, std::uint64_t seed);

// One start of at most `moves` moves, its random numbers drawn from `state` as the
// submission's first start draws them from its own fixed seed: the first cover of the fewest
// paths it held, in the submission's output. Within its first start (fewer than CoverPatience
// moves), a build of the submission with its moves cut to `moves` prints the same.
std::string firstStartCover(const EdgeList& graph, long moves, std::uint64_t state);
