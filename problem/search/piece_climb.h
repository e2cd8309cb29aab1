// A hill climb over the edges of one piece, for a test of copies of it against a local search
// over covers. Every copy must come out right within one fresh start, so copies multiply the
// share of starts that fail; the climb lowers that share on the piece alone, where it is large
// enough to measure, with the search's in-process model of such a search (cover_moves.h) as its
// steer, since a process a start would cost millions of process starts. Each step draws a few
// changes of one or two edges and keeps the one fewest of the model's starts reach the optimum
// on, when no more than on the piece before with the same starts; the starts double as the
// share falls, so that it stays measurable, until few reach it with the most.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "solver/edge_list.h"

struct PieceClimb {
  EdgeList piece;
  int reached = 0;  // of `starts` of the model on the piece, those that reach its optimum
  int starts = 0;
  int steps = 0;
  bool done = false;  // few enough reach it with the most starts
};

// The model's starts a graph is first measured with.
constexpr int FirstPieceStarts = 100;

// How many of FirstPieceStarts starts reach the optimum on each graph.
std::vector<int> modelReachedOn(const std::vector<EdgeList>& graphs, std::uint64_t seed,
                                const std::filesystem::path& scratch);

// Climbs from every piece at once, the same steps for the same seed on every machine.
std::vector<PieceClimb> climbedPieces(const std::vector<EdgeList>& pieces, std::uint64_t seed,
                                      int steps, const std::filesystem::path& scratch);
