// The secret tests designed by hand, each for a case it names: every shape on up to 3 vertices,
// random densities, cycles, hidden paths, stars, cliques, loops and repeats, unordered edges
// and a large input, after the graphs hard for whole classes of solutions (sound_tests.h). Their
// graphs come from the shared families modules, from fixed seeds.
#pragma once

#include <vector>

#include "problem/maker/problem_test.h"

std::vector<ProblemTest> designedTests();
