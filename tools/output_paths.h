// The paths of a contestant's output as the checker reads them: the count, then each path from
// its first number to the end of its line (a CR or an LF). Up to where the checker stopped, it
// is what the checker read; after that, for a picture alone, the rest of the paths the count
// announced are read leniently, a token that is no number left out.
#pragma once

#include <cstdint>
#include <vector>

#include "drawing/row_layout.h"
#include "framework/check_stream.h"

// Read on after the stop at most this many numbers, so that a picture stays of a size to see.
inline constexpr std::size_t NumbersAfterTheStop = 100;

struct OutputPaths {
  // The numbers of each path as written, in order.
  std::vector<std::vector<std::int32_t>> paths;
  // The last number read before the stop, when there is one.
  PathPlace lastRead;
  // The place of the first number after the stop.
  PathPlace next;
  // Numbers followed that were not read.
  bool cut = false;
};

// Reads the file, `stop` a place in it as the checker's stream counts places. With `openAtStop`
// a path that would start at the stop starts there, for the token there that the checker could
// not read.
OutputPaths outputPaths(const char* fileName, TextPlace stop, bool openAtStop);
