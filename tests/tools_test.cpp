// The problem-setter tools on real processes: the solver's output is accepted by the checker
// with its own count as the answer, and the validator rejects each rule's fault at its place.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace {

std::string tool(const char* name) {
  return std::string(PROGRAMS_DIR) + "/" + name;
}

TEST(Solve, ItsOutputIsAcceptedWithItsOwnCount) {
  std::mt19937 random(25);
  for (int trial = 0; trial < 60; ++trial) {
    int n = 1 + trial % 25;
    double density = (trial % 5) * 0.06;
    std::string input = std::to_string(n) + "\n";
    for (int from = 1; from <= n; ++from)
      for (int to = 1; to <= n; ++to)
        if (std::uniform_real_distribution<>(0, 1)(random) < density)
          input += std::to_string(from) + " " + std::to_string(to) + "\n";
    SCOPED_TRACE(input);
    TempDir dir;
    dir.write("input", input);
    ProcessRun solved = runProcess(tool("solve"), {"solve", dir.path("input")});
    ProcessRun counted = runProcess(tool("solve"), {"solve", dir.path("input"), "--count"});
    ASSERT_EQ(solved.exitStatus, 0);
    ASSERT_EQ(counted.exitStatus, 0);
    EXPECT_EQ(solved.standardOutput.substr(0, solved.standardOutput.find('\n') + 1),
              counted.standardOutput);
    dir.write("output", solved.standardOutput);
    dir.write("answer", counted.standardOutput);
    ProcessRun checked = runChecker({dir.path("input"), dir.path("output"), dir.path("answer")});
    EXPECT_EQ(checked.exitStatus, 0);
    EXPECT_EQ(checked.standardError, "ok  \r\n");
  }
}

TEST(Solve, BadInputGetsTheCheckersFailure) {
  TempDir dir;
  dir.write("input", "3\n1 2\n2\n");
  RunOptions options;
  options.workingDirectory = dir.path();
  ProcessRun run = runProcess(tool("solve"), {"solve", "input"}, options);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, "Неожиданный конец файла, ожидалось целое число (input)\n");
}

struct ValidateCase {
  const char* label;
  std::string input;
  std::string answer;  // empty: validate the input alone
  int status;
  std::string message;
};

// The graph 1 -> 2 -> 3 needs one path.
const ValidateCase ValidateCases[] = {
    {"a valid test", "3\n1 2\n2 3\n", "", 0, ""},
    {"a valid test and its answer", "3\n1 2\n2 3\n", "1\n", 0, ""},
    {"CR LF line ends", "3\r\n1 2\r\n2 3\r\n", "1\r\n", 0, ""},
    {"no edges", "2\n", "2\n", 0, ""},
    {"an empty input", "", "", 1, "input:1:1: expected the number of vertices"},
    {"n of 0", "0\n", "", 1, "input:1:1: the number of vertices 0 is not in 1..25"},
    {"n of 26", "26\n", "", 1, "input:1:1: the number of vertices 26 is not in 1..25"},
    {"a vertex above n", "3\n1 2\n2 4\n", "", 1, "input:3:3: vertex 4 is not in 1..n"},
    {"vertex 0", "3\n0 1\n", "", 1, "input:2:1: vertex 0 is not in 1..n"},
    {"an odd count of numbers", "3\n1 2\n 3\n", "", 1, "input:3:2: the last edge has no target"},
    {"a sign", "3\n+1 2\n", "", 1, "input:2:1: \"+1\" is not a plain decimal number"},
    {"a leading zero", "3\n1 02\n", "", 1, "input:2:3: \"02\" is not a plain decimal number"},
    {"a hexadecimal number", "$3\n", "", 1, "input:1:1: \"$3\" is not a plain decimal number"},
    {"a letter", "3\n1 2x\n", "", 1, "input:2:3: \"2x\" is not a plain decimal number"},
    {"no line end at the end", "3\n1 2", "", 1, "input:2:4: the last line has no line end"},
    {"a byte 26 before the end", "3\n1 2\n\x1a\n", "", 1,
     "input:3:1: a byte 26 ends the text here, before the end of the file"},
    {"an answer that is not the optimum", "3\n1 2\n2 3\n", "2\n", 1,
     "answer:1:1: the jury's count 2 is not the optimum 1"},
    {"an answer below the optimum", "3\n1 2\n", "1\n", 1,
     "answer:1:1: the jury's count 1 is not the optimum 2"},
    {"an answer with a second number", "3\n1 2\n2 3\n", "1 1\n", 1,
     "answer:1:3: more than one number"},
    {"an empty answer", "3\n1 2\n2 3\n", "\n", 1, "answer:2:1: expected the number of paths"},
    {"an answer without its line end", "3\n1 2\n2 3\n", "1", 1,
     "answer:1:2: the last line has no line end"},
    // A cycle: the least number of paths is more than n minus a maximum matching.
    {"a cycle's optimum", "3\n1 2\n2 1\n3 3\n", "2\n", 0, ""},
};

TEST(Validate, OneRowPerRule) {
  for (const ValidateCase& c : ValidateCases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    dir.write("input", c.input);
    std::vector<std::string> argv = {"validate", "input"};
    if (!c.answer.empty()) {
      dir.write("answer", c.answer);
      argv.push_back("answer");
    }
    RunOptions options;
    options.workingDirectory = dir.path();
    ProcessRun run = runProcess(tool("validate"), argv, options);
    EXPECT_EQ(run.exitStatus, c.status);
    EXPECT_EQ(run.standardError, c.message.empty() ? "" : c.message + "\n");
    EXPECT_EQ(run.standardOutput, "");
  }
}

TEST(Validate, MissingFileAndUsage) {
  TempDir dir;
  RunOptions options;
  options.workingDirectory = dir.path();
  ProcessRun run = runProcess(tool("validate"), {"validate", "missing"}, options);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardError, "Отсутствует файл missing\n");
  run = runProcess(tool("validate"), {"validate"}, options);
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(run.standardError, "usage: validate INPUT [ANSWER]\n");
}

}  // namespace
