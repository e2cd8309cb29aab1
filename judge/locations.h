// Where the judge finds what it needs beside itself: the check, the English front end (for its
// messages), draw (for the page's pictures), the problem's tests and its limits. In a build they
// are build/bin/check, check-kattis, draw and build/share/pathcover/; once installed,
// pathcover-check, pathcover-kattis, pathcover-draw and share/pathcover/, and only the installed
// names are taken.
#pragma once

#include <filesystem>

struct Locations {
  std::filesystem::path check;
  std::filesystem::path kattis;
  std::filesystem::path draw;  // looked for only when a page is asked for
  std::filesystem::path data;
  std::filesystem::path limits;
};

// Throws HostFault when the check or the front end is not beside the judge.
Locations findLocations();
