// A picture of a test or of a contestant's output, as one self-contained SVG document: the
// graph's vertices, numbered from 1, with its edges drawn faint, its loops small on their
// vertices; the paths, each numbered in a colour and laid out as rows read left to right; and
// a fault, drawn in red, what follows it dashed. Packages draw each test's optimal cover with
// it, and `draw` a contestant's output with the checker's fault.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing/picture_words.h"
#include "drawing/row_layout.h"
#include "solver/digraph.h"

// What is wrong, and so what is drawn red.
enum class PictureFault {
  None,
  // The edge into paths[path][place] is not in the graph (a path's first number is not a
  // vertex): a dashed red arrow, or the number boxed red where it is no vertex.
  MissingEdge,
  // paths[path][place] is on an earlier path, or earlier on its own: both places are ringed.
  RepeatedVertex,
  // The vertices on no path are ringed.
  UncoveredVertices,
  // The paths are right, but the count is not: the caption alone says what.
  PathCount,
  // More output follows the paths: the caption alone says what.
  ExtraOutput,
  // What stands before paths[path][place] (or after the path's end) could not be read: a red
  // box there.
  Malformed,
};

struct Picture {
  // The document's title, shown by a viewer as its name ("sample/01", a file's name).
  std::string title;
  // Lines of UTF-8 under the drawing; with a fault, the first line says what it is, in red.
  std::vector<std::string> caption;
  // Each path's vertices in order, numbered from 0. A number that is no vertex of the graph (as
  // a contestant's output may hold) is drawn as a box with its number from 1, as it was written.
  Paths paths;
  // Bit v: the graph has an edge from v to itself, which no path uses.
  std::uint32_t loops = 0;
  PictureFault fault = PictureFault::None;
  // Where the fault is, for MissingEdge, RepeatedVertex and Malformed: paths[path], place `place`.
  std::size_t path = 0;
  std::size_t place = 0;
  // The paths from here on were read after the fault, for the picture alone: drawn dashed.
  std::optional<PathPlace> readOnFrom;
  PictureLanguage language = PictureLanguage::English;
};

// The picture as SVG 1.1, as wide as it needs up to 800 px, and as high: the same bytes for the
// same graph and picture. Any text is escaped, and bytes that are no UTF-8 show as U+FFFD.
std::string svgPicture(const Digraph& graph, const Picture& picture);
