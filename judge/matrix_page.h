// The full matrix as one self-contained page: a cell per submission and test, coloured by
// verdict, with its time; where an output was rejected, draw's picture of it, fault marked, is
// inlined as a data address. No script, nothing loaded from elsewhere.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/test_folder.h"
#include "judge/submission_list.h"
#include "judge/submission_workers.h"

// Throws HostFault when the page cannot be written.
void writeMatrixPage(const std::filesystem::path& page, const std::vector<Submission>& submissions,
                     const std::vector<TestFiles>& tests,
                     const std::vector<SubmissionResult>& results, const std::string& summary);
