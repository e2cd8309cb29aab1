// The secret tests hard for whole classes of solutions, as make-tests writes them: one for each
// row of the search's table (problem/search/sound_table.h), named by its family and seed and
// described by its figures.
#pragma once

#include <vector>

#include "problem/maker/problem_test.h"

// The tests in the order of the table, the hard ones first.
std::vector<ProblemTest> soundTests();
