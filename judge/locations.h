// Where the judge finds what it needs beside itself: the check, the problem's tests and its
// limits. In a build they are build/bin/check and build/share/pathcover/; once installed,
// pathcover-check and share/pathcover/, and only the installed name is taken.
#pragma once

#include <filesystem>

struct Locations {
  std::filesystem::path check;
  std::filesystem::path data;
  std::filesystem::path limits;
};

// Throws HostFault when the check is not beside the judge.
Locations findLocations();
