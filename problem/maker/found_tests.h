// The tests the search found, rebuilt from its record (problem/found_tests.txt): one line a
// test, "FAMILY N PERCENT SEED KIND...", the graph made again from the searched family, and the
// wrong kinds it rejects named in its description; or "climbed LABEL N KIND... : FROM-TO ...", a
// graph a hill climb found, recorded whole. '#' starts a comment line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "problem/maker/problem_test.h"

// Nothing when a line is not of that form or names no family.
std::optional<std::vector<ProblemTest>> foundTests(const std::string& record);
