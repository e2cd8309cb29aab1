// A cover found fast, optimal in the usual case. A maximum matching's edges make paths and
// cycles; a cycle, cut anywhere, is a path whose last vertex has an edge to its first. Two paths
// become one while some join applies, the first path's end having an edge to the second's
// start, once each has been rearranged to end or to start at another of its vertices where its
// edges allow; or one path fits between two neighbours of the other.
#pragma once

#include "solver/digraph.h"

// Tries the matchings found in a few orders of the vertices and stops early at `enough` paths;
// returns the fewest found.
Paths joinedCover(const Digraph& graph, int enough);
