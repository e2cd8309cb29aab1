// Each test as the jury sees it beside its files: its graph with a cover of the fewest paths,
// the test's name as the title, and its size and optimum in the caption.
#pragma once

#include <cstddef>
#include <string>

struct TestPicture {
  int vertices = 0;
  std::size_t edges = 0;  // as the input lists them, repeats and loops included
  std::size_t paths = 0;  // the optimum
  std::string svg;
};

// `input` is a valid test, as make-tests wrote it.
TestPicture drawTest(const std::string& name, const std::string& input);
