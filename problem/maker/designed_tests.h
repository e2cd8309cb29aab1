// The secret tests designed by hand, each for a case it names: every shape on up to 3 vertices,
// random densities, cycles, hidden paths, stars, cliques, loops and repeats, unordered edges
// and a large input. Their graphs come from the shared families module, from fixed seeds.
#pragma once

#include <vector>

#include "problem/maker/problem_test.h"

std::vector<ProblemTest> designedTests();
