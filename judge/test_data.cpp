// Lists a data folder's tests: NAME.in with NAME.ans beside it, in sample/ and secret/.
#include "judge/test_data.h"

#include <algorithm>

#include "judge/judge_fault.h"

namespace fs = std::filesystem;

std::vector<TestCase> findTests(const fs::path& dataDir) {
  std::vector<TestCase> tests;
  for (const char* group : {"sample", "secret"}) {
    fs::path folder = fs::absolute(dataDir / group);
    // A data folder may have just one of the two groups; only when neither gives a test is it a
    // fault.
    if (!fs::is_directory(folder)) continue;
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".in") inputs.push_back(entry.path());
    // directory_iterator gives no fixed order. Names compare as text, so 10.in comes before 2.in.
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& input : inputs) {
      // replace_extension changes the path it is called on, hence the copy.
      fs::path answer = fs::path(input).replace_extension(".ans");
      if (!fs::is_regular_file(answer)) throw JudgeFault(shown(input) + " has no answer beside it");
      tests.push_back({std::string(group) + "/" + input.stem().string(), input, answer});
    }
  }
  if (tests.empty()) throw JudgeFault("no tests in " + shown(dataDir) + "/sample nor in /secret");
  return tests;
}
