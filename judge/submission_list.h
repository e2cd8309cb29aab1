// The submissions of a folder in the Kattis layout: accepted/, wrong_answer/,
// time_limit_exceeded/ and run_time_error/, each submission a C++ source or an executable.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "judge/outcome.h"

struct Submission {
  std::filesystem::path file;
  std::string name;  // FOLDER/FILE, as shown
  Filed filed;
};

// In the folders' order above, each in name order. Throws HostFault for another folder or file
// beside them, and for a folder without submissions.
std::vector<Submission> findSubmissions(const std::filesystem::path& folder);
