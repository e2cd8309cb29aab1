// One test as make-tests writes it: its name after the number, its input, and the one line that
// says what it is for and which wrong submissions it is there to reject.
#pragma once

#include <string>

struct ProblemTest {
  std::string name;
  std::string text;
  std::string description;
};
