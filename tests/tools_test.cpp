// The problem-setter tools on real processes: the solver's output is accepted by the checker
// with its own count as the answer, and each rule of either tool gives its exact message at its
// place. Each row runs its command line under sh in a folder holding the files `input` and
// `answer`, with the tools first on the PATH, so that pipes, redirections and closed
// descriptors show in the row itself.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace {

struct ToolCase {
  const char* label;
  std::string input;
  std::string answer;  // written only when not empty
  const char* command;
  int status;
  std::string standardOutput;
  std::string standardError;
};

ProcessRun runRow(const ToolCase& c) {
  TempDir dir;
  dir.write("input", c.input);
  if (!c.answer.empty()) dir.write("answer", c.answer);
  RunOptions options;
  options.workingDirectory = dir.path();
  options.environment = {"PATH=" + std::string(PROGRAMS_DIR) + ":/usr/bin:/bin", "LC_ALL=C.UTF-8"};
  return runProcess("/bin/sh", {"sh", "-c", c.command}, options);
}

void expectRows(const ToolCase* begin, const ToolCase* end) {
  for (const ToolCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->label);
    ProcessRun run = runRow(*c);
    EXPECT_EQ(run.exitStatus, c->status);
    EXPECT_EQ(run.standardOutput, c->standardOutput);
    EXPECT_EQ(run.standardError, c->standardError);
  }
}

const std::string Digits32(32, '9');
const std::string Digits33(33, '9');
const char* const Usage = "usage: validate INPUT [ANSWER], where - is standard input\n";

// The graph 1 -> 2 -> 3 needs one path.
const ToolCase ValidateCases[] = {
    {"a valid test", "3\n1 2\n2 3\n", "", "validate input", 0, "", ""},
    {"a valid test and its answer", "3\n1 2\n2 3\n", "1\n", "validate input answer", 0, "", ""},
    {"CR LF line ends", "3\r\n1 2\r\n2 3\r\n", "1\r\n", "validate input answer", 0, "", ""},
    {"tabs, spaces and empty lines", "3\n\n1\t2\n  2 3 \n", "1\n", "validate input answer", 0, "",
     ""},
    {"no edges", "2\n", "2\n", "validate input answer", 0, "", ""},
    {"a byte 26 as the last byte", "3\n1 2\n2 3\n\x1a", "1\n\x1a", "validate input answer", 0, "",
     ""},
    // A cycle: the least number of paths is more than n minus a maximum matching.
    {"a cycle's optimum", "3\n1 2\n2 1\n3 3\n", "2\n", "validate input answer", 0, "", ""},

    // The input's rules.
    {"an empty input", "", "", "validate input", 1, "",
     "input:1:1: expected the number of vertices\n"},
    {"n of 0", "0\n", "", "validate input", 1, "",
     "input:1:1: the number of vertices 0 is not in 1..25\n"},
    {"n of 26", "26\n", "", "validate input", 1, "",
     "input:1:1: the number of vertices 26 is not in 1..25\n"},
    {"n of 20 digits, quoted as read", "99999999999999999999\n", "", "validate input", 1, "",
     "input:1:1: the number of vertices 99999999999999999999 is not in 1..25\n"},
    {"a vertex above n", "3\n1 2\n2 4\n", "", "validate input", 1, "",
     "input:3:3: vertex 4 is not in 1..n\n"},
    {"vertex 0", "3\n0 1\n", "", "validate input", 1, "", "input:2:1: vertex 0 is not in 1..n\n"},
    {"a vertex of 32 digits", "3\n1 " + Digits32 + "\n", "", "validate input", 1, "",
     "input:2:3: vertex " + Digits32 + " is not in 1..n\n"},
    {"an odd count of numbers", "3\n1 2\n 3\n", "", "validate input", 1, "",
     "input:3:2: the last edge has no target\n"},
    {"a sign", "3\n+1 2\n", "", "validate input", 1, "",
     "input:2:1: \"+1\" is not a plain decimal number\n"},
    {"a leading zero", "3\n1 02\n", "", "validate input", 1, "",
     "input:2:3: \"02\" is not a plain decimal number\n"},
    {"a hexadecimal number", "$3\n", "", "validate input", 1, "",
     "input:1:1: \"$3\" is not a plain decimal number\n"},
    {"a letter", "3\n1 2x\n", "", "validate input", 1, "",
     "input:2:3: \"2x\" is not a plain decimal number\n"},

    // A token is read up to 32 bytes; the 33rd is the fault, at the token's start.
    {"a number of 33 digits", "3\n1 " + Digits33 + "\n", "", "validate input", 1, "",
     "input:2:3: token too long\n"},
    {"33 letters without a line end", "3\n" + std::string(33, 'x'), "", "validate input", 1, "",
     "input:2:1: token too long\n"},
    {"an endless token", "", "", "validate /dev/zero", 1, "", "/dev/zero:1:1: token too long\n"},
    {"an endless answer", "3\n1 2\n2 3\n", "", "validate input /dev/zero", 1, "",
     "/dev/zero:1:1: token too long\n"},

    // Line ends are LF or CR LF.
    {"no line end at the end", "3\n1 2", "", "validate input", 1, "",
     "input:2:4: the last line has no line end\n"},
    {"CR-only line ends", "3\r1 2\r", "", "validate input", 1, "", "input:1:2: a lone CR\n"},
    {"a lone CR between numbers", "3\n1\r2\n", "", "validate input", 1, "",
     "input:2:2: a lone CR\n"},
    {"a CR as the last byte", "3\n1 2\r", "", "validate input", 1, "", "input:2:4: a lone CR\n"},
    {"CR CR LF", "3\r\r\n", "", "validate input", 1, "", "input:1:2: a lone CR\n"},

    // A byte 26 ends the text and must be the last byte.
    {"a byte 26, then a line end", "3\n1 2\n\x1a\n", "", "validate input", 1, "",
     "input:3:2: data after a byte 26\n"},
    {"a byte 26 between numbers", "3\n1 2\x1a 3\n", "", "validate input", 1, "",
     "input:2:5: data after a byte 26\n"},
    {"a byte 26 ending the last line", "3\n1 2\x1a", "", "validate input", 1, "",
     "input:2:4: the last line has no line end\n"},
    {"endless data after a byte 26, through a pipe", "3\n\x1a", "",
     "{ cat input; cat /dev/zero; } | validate -", 1, "",
     "<standard input>:2:2: data after a byte 26\n"},

    // Bytes quoted from a file show as the console's glyphs.
    {"an escape sequence", "3\n1 \x1b]0;PWNED\x07\n", "", "validate input", 1, "",
     "input:2:3: \"←]0;PWNED•\" is not a plain decimal number\n"},
    {"bytes that are not UTF-8", "3\n\xff\xfe\x01\n", "", "validate input", 1, "",
     "input:2:1: \"\u00a0■☺\" is not a plain decimal number\n"},

    // The answer's rules.
    {"an answer that is not the optimum", "3\n1 2\n2 3\n", "2\n", "validate input answer", 1, "",
     "answer:1:1: the jury's count 2 is not the optimum 1\n"},
    {"an answer below the optimum", "3\n1 2\n", "1\n", "validate input answer", 1, "",
     "answer:1:1: the jury's count 1 is not the optimum 2\n"},
    {"an answer of 20 digits, quoted as read", "3\n1 2\n2 3\n", "99999999999999999999\n",
     "validate input answer", 1, "",
     "answer:1:1: the jury's count 99999999999999999999 is not the optimum 1\n"},
    {"an answer with a second number", "3\n1 2\n2 3\n", "1 1\n", "validate input answer", 1, "",
     "answer:1:3: more than one number\n"},
    {"an empty answer", "3\n1 2\n2 3\n", "\n", "validate input answer", 1, "",
     "answer:2:1: expected the number of paths\n"},
    {"an answer without its line end", "3\n1 2\n2 3\n", "1", "validate input answer", 1, "",
     "answer:1:2: the last line has no line end\n"},
    {"an answer with a lone CR", "3\n1 2\n2 3\n", "1\r", "validate input answer", 1, "",
     "answer:1:2: a lone CR\n"},
    {"an answer with data after a byte 26", "3\n1 2\n2 3\n", "1\n\x1a\x1a", "validate input answer",
     1, "", "answer:2:2: data after a byte 26\n"},

    // Files, standard input and the call.
    {"a missing input", "", "", "validate missing", 1, "", "missing: cannot open: no such file\n"},
    {"a folder as the input", "", "", "validate .", 1, "", ".: cannot open: not a readable file\n"},
    {"a missing answer", "3\n1 2\n2 3\n", "", "validate input missing", 1, "",
     "missing: cannot open: no such file\n"},
    // It opens, but reading its first byte fails (the process's own memory at address 0).
    {"a file that cannot be read", "", "", "validate /proc/self/mem", 1, "",
     "/proc/self/mem:1:1: the file cannot be read from here on\n"},
    {"the input on standard input", "3\n1 2\n2 4\n", "", "validate - < input", 1, "",
     "<standard input>:3:3: vertex 4 is not in 1..n\n"},
    {"the input through a pipe", "3\n1 2\n2 3\n", "1\n", "cat input | validate - answer", 0, "",
     ""},
    {"the answer on standard input", "3\n1 2\n2 3\n", "2\n", "validate input - < answer", 1, "",
     "<standard input>:1:1: the jury's count 2 is not the optimum 1\n"},
    {"standard input closed", "", "", "validate - <&-", 1, "",
     "<standard input>: cannot open: not a readable file\n"},
    {"no arguments", "", "", "validate", 2, "", Usage},
    {"three arguments", "3\n", "1\n", "validate input answer answer", 2, "", Usage},
    {"an unknown option", "3\n", "", "validate input --strict", 2, "", Usage},
    {"-- ends the options", "3\n1 2\n2 3\n", "1\n", "validate -- input answer", 0, "", ""},
    {"a name like an option after --", "3\n1 2\n2 4\n", "", "cp input ./-x && validate -- -x", 1,
     "", "-x:3:3: vertex 4 is not in 1..n\n"},
    {"a name like an option before --", "3\n", "", "cp input ./-x && validate -x", 2, "", Usage},
};

TEST(Validate, OneRowPerRule) {
  expectRows(std::begin(ValidateCases), std::end(ValidateCases));
}

const char* const SolveUsage = "usage: solve INPUT [--count], where - is standard input\n";

const ToolCase SolveCases[] = {
    {"an optimal output", "4\n1 2\n2 3\n", "", "solve input", 0, "2\n1 2 3\n4\n", ""},
    {"the count alone", "4\n1 2\n2 3\n", "", "solve input --count", 0, "2\n", ""},
    {"loops and repeated edges", "3\n1 1\n1 2\n1 2\n2 3\n3 3\n", "", "solve input", 0, "1\n1 2 3\n",
     ""},
    {"the input through a pipe", "4\n1 2\n2 3\n", "", "cat input | solve - --count", 0, "2\n", ""},
    // The input's faults are validate's.
    {"an input that ends too soon", "3\n1 2\n2\n", "", "solve input", 1, "",
     "input:3:1: the last edge has no target\n"},
    {"a sign the checker would read", "3\n+1 2\n", "", "solve input", 1, "",
     "input:2:1: \"+1\" is not a plain decimal number\n"},
    {"a missing input", "", "", "solve missing", 1, "", "missing: cannot open: no such file\n"},
    {"a full device", "3\n1 2\n", "", "solve input > /dev/full", 1, "",
     "<standard output>: cannot write\n"},
    {"standard output closed", "3\n1 2\n", "", "solve input >&-", 1, "",
     "<standard output>: cannot write\n"},
    {"no arguments", "", "", "solve", 2, "", SolveUsage},
    {"an unknown option", "3\n", "", "solve input --all", 2, "", SolveUsage},
    // Options before or after the name, as getopt_long reads them.
    {"--count before the name", "4\n1 2\n2 3\n", "", "solve --count input", 0, "2\n", ""},
    {"--count before standard input", "4\n1 2\n2 3\n", "", "solve --count - < input", 0, "2\n", ""},
    {"--count twice", "4\n1 2\n2 3\n", "", "solve --count input --count", 0, "2\n", ""},
    {"--count with a value", "3\n", "", "solve --count=1 input", 2, "", SolveUsage},
    {"a name after -- that looks like the option", "", "", "solve -- --count", 1, "",
     "--count: cannot open: no such file\n"},
    {"-- and then two names", "3\n", "", "solve -- input --count", 2, "", SolveUsage},
    {"two names", "3\n", "", "solve input input", 2, "", SolveUsage},
    {"the usage under the installed name", "", "",
     "ln -s \"$(command -v solve)\" pathcover-solve && ./pathcover-solve", 2, "",
     "usage: pathcover-solve INPUT [--count], where - is standard input\n"},
};

TEST(Solve, OneRowPerRule) {
  expectRows(std::begin(SolveCases), std::end(SolveCases));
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
    std::string solve = std::string(PROGRAMS_DIR) + "/solve";
    ProcessRun solved = runProcess(solve, {"solve", dir.path("input")});
    ProcessRun counted = runProcess(solve, {"solve", dir.path("input"), "--count"});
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

}  // namespace
