// The paths of a contestant's output as the checker reads them: the count, then each path from
// its first number to the end of its line (a CR or an LF), as far as the checker had read when
// it stopped, so that a picture shows what was read before a fault.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/check_stream.h"

struct OutputPaths {
  // The numbers of each path as written, in order.
  std::vector<std::vector<std::int32_t>> paths;
  // A line ended after the last number read (or only the count was read), so that what comes
  // next would start a path.
  bool pathEnded = true;
};

// Reads the file up to `stop`, a place in it as the checker's stream counts places.
OutputPaths outputPathsBefore(const char* fileName, TextPlace stop);
