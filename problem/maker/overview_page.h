// The page a jury opens to see every test at once: one HTML file that loads nothing, with no
// script, a card per test with its name, size, optimum, description and picture inline.
#pragma once

#include <string>
#include <vector>

#include "problem/maker/pictures_of_tests.h"

struct OverviewCard {
  std::string name;         // the test's own name: sample/ or secret/, then its file name
  std::string pictureFile;  // the picture's place in the package, which also names the test there
  std::string description;  // one line
  TestPicture picture;
};

std::string overviewPage(const std::string& title, const std::vector<OverviewCard>& cards);
