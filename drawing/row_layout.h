// Where a picture puts what it draws: the paths as rows of slots read left to right, a short
// path after the one before it in the same row when it fits, a long one going on in the next
// row the other way (so that its edge into the next row stays short), and no path starting in
// such a row; then the vertices on no path, in a row of their own.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "solver/digraph.h"

inline constexpr int PictureWidth = 800;
inline constexpr int SlotsPerRow = 13;
inline constexpr int SlotStep = 58;
inline constexpr int RowStep = 74;
inline constexpr int VertexRadius = 12;

struct Point {
  int x = 0;
  int y = 0;
};

// A place in the paths: paths[path][place], or just after the path's end.
struct PathPlace {
  std::size_t path = 0;
  std::size_t place = 0;
};

struct RowLayout {
  // The place of each number of each path.
  std::vector<std::vector<Point>> onPaths;
  // A slot of its own before the number at `extraAt`, for what could not be read there.
  Point extra;
  // Where each vertex's edges meet it: its first place on a path, or its place on no path.
  std::vector<Point> vertexPlace;
  // The vertices on no path, in order, each at vertexPlace.
  std::vector<int> offPath;
  // Where the label of the row of vertices on no path goes, when there is one.
  Point offPathLabel;
  // Below everything laid out, and right of it with a margin as wide as the left one.
  int bottom = 0;
  int right = 0;
};

RowLayout layOut(const Digraph& graph, const Paths& paths, std::optional<PathPlace> extraAt);
