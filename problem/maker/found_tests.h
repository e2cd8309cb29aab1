// The tests the search found, rebuilt from its record (problem/search/found_record.h): each
// climbed graph as it is recorded, each family's graph made again from the searched family, the
// wrong kinds it rejects named in its description.
#pragma once

#include <vector>

#include "problem/maker/problem_test.h"
#include "problem/search/found_record.h"

std::vector<ProblemTest> foundTests(const FoundRecord& record);
