// A hill climb over the edges of a whole graph of 25 vertices that stays truly one piece above
// the matching bound at every step, for a kind no family graph of that shape rejects: the
// candidates of the grids are closed around a core, and on those the kind's fresh tries almost
// all reach the optimum. The kind's runs as processes would cost too much a step, so its
// in-process model steers (walk_restarts.h): a step toggles one or two edges and is taken when
// the share of the model's restarts that reach the optimum, on relabelled copies, does not rise.
#pragma once

#include <cstdint>

#include "solver/edge_list.h"

// From a start drawn from `seed` (three copies of a small random graph joined by a few edges,
// made one piece above the bound), `steps` steps, fewer where the model's work runs out first;
// the same graph for the same arguments on every machine, its edges in order of their ends.
EdgeList onePieceClimbed(std::uint64_t seed, int steps);
