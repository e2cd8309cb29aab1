// A test's input as the problem-setter tools require it: n in 1..25, then pairs of vertex
// numbers in 1..n, each an edge, every number plain decimal (digits only, no leading zero),
// every line ended. The checker reads any such input the same way.
#pragma once

#include <cstdint>

#include "tools/test_reader.h"

struct TestGraph {
  int n = 0;
  std::uint32_t out[26] = {};  // bit w of out[v]: an edge from v to w; vertices from 1
};

// The token just read as a plain decimal number; faults otherwise. A value too large for any
// range the tools check comes back as 1000000000.
std::int64_t plainNumber(const TestReader& reader);

// Reads and checks the whole input; faults at the first thing wrong.
TestGraph readTestInput(TestReader& input);
