// Random graphs and random disguises of built ones, from a SeededRandom: the same seed gives
// the same graph, edge for edge and in the same order, on every machine.
#pragma once

#include "solver/edge_list.h"
#include "solver/seeded_random.h"

// Each edge between two distinct vertices with this chance, in the order of a table.
EdgeList randomGraph(int n, int percent, SeededRandom& random);

// Vertex v becomes a random other number, so that a structure does not show in the numbers.
EdgeList relabelled(EdgeList graph, SeededRandom& random);

// The edges in a random order.
EdgeList shuffled(EdgeList graph, SeededRandom& random);
