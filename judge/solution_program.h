// The program a solution is: an executable as it is, or a C++ source compiled with
// g++ -std=c++20 -O2 into the temporary folder.
#pragma once

#include <filesystem>

#include "host/temporary_folder.h"

bool isCppSource(const std::filesystem::path& solution);

// Throws HostFault when the solution is missing, not executable, or does not compile; the
// compiler's messages are shown first, on standard error.
std::filesystem::path solutionProgram(const std::filesystem::path& solution,
                                      const TemporaryFolder& scratch);
