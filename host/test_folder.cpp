// Lists a data folder's tests: NAME.in with NAME.ans beside it, in sample/ and secret/.
#include "host/test_folder.h"

#include <algorithm>

#include "host/fault.h"
#include "host/shown.h"

namespace fs = std::filesystem;

std::vector<TestFiles> findTests(const fs::path& dataDir) {
  std::vector<TestFiles> tests;
  for (const char* group : {"sample", "secret"}) {
    fs::path folder = fs::absolute(dataDir / group);
    // One group may be missing; it is a fault only when neither yields a test.
    if (!fs::is_directory(folder)) continue;
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".in") inputs.push_back(entry.path());
    // A directory iterator gives entries in no set order, so sorting keeps the tests in the same
    // order on every machine.
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& input : inputs) {
      // replace_extension changes the path it is called on, hence the copy.
      fs::path answer = fs::path(input).replace_extension(".ans");
      if (!fs::is_regular_file(answer)) throw HostFault(shown(input) + " has no answer beside it");
      std::string stem = input.stem().string();
      // For sample/1.in the stem is "1" and the name "sample/1". The description's path is filled
      // in without a check that the file exists.
      tests.push_back({group, stem, std::string(group) + "/" + stem, input, answer,
                       fs::path(input).replace_extension(".desc")});
    }
  }
  if (tests.empty()) throw HostFault("no tests in " + shown(dataDir) + "/sample nor in /secret");
  return tests;
}
