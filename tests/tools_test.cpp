// The problem-setter tools on real processes: the solver's output is accepted by the checker
// with its own count as the answer, each rule of either tool gives its exact message at its
// place, the Polygon validator gives validate's verdicts, and both tools run under a judge's
// limits of stack and memory. Each row runs its command line under sh in a folder holding the files
// `input` and `answer`, with the tools first on the PATH, so that pipes, redirections and closed
// descriptors show in the row itself.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "solver/graph_families.h"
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
const std::string Usage = "usage: validate INPUT [ANSWER], where - is standard input\n";

// The graph 1 -> 2 -> 3 needs one path; 1 -> 2 -> 3 <- 4 needs two.
const std::string Chain = "3\n1 2\n2 3\n";
const std::string TwoPaths = "4\n1 2\n2 3\n4 3\n";

// A graph of one vertex with its loop listed `count` times.
std::string repeatedLoops(int count) {
  std::string input = "1\n";
  for (int i = 0; i < count; ++i) input += "1 1\n";
  return input;
}

const ToolCase ValidateCases[] = {
    {"a valid test", Chain, "", "validate input", 0, "", ""},
    {"a valid test and its count", Chain, "1\n", "validate input answer", 0, "", ""},
    {"no edges", "2\n", "2\n", "validate input answer", 0, "", ""},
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
    {"an edge without its target", "3\n1 2\n3\n", "", "validate input", 1, "",
     "input:3:1: the edge has no target\n"},
    {"a sign", "3\n+1 2\n", "", "validate input", 1, "",
     "input:2:1: \"+1\" is not a plain decimal number\n"},
    {"a leading zero", "3\n1 02\n", "", "validate input", 1, "",
     "input:2:3: \"02\" is not a plain decimal number\n"},
    {"a hexadecimal number", "$3\n", "", "validate input", 1, "",
     "input:1:1: \"$3\" is not a plain decimal number\n"},
    {"a letter", "3\n1 2x\n", "", "validate input", 1, "",
     "input:2:3: \"2x\" is not a plain decimal number\n"},
    // The checker would stop at a byte 26; no judge may be given one.
    {"a byte 26 at the end", "3\n1 2\n\x1a", "", "validate input", 1, "",
     "input:3:1: \"→\" is not a plain decimal number\n"},

    // The statements' bound on the edge lines, every repeat counted; the line over it is
    // not read.
    {"200000 edge lines", repeatedLoops(200000), "", "validate input", 0, "", ""},
    {"a line after 200000 edge lines", repeatedLoops(200000) + "1 x\n", "", "validate input", 1, "",
     "input:200002:1: more than 200000 edge lines\n"},

    // The layout: n alone on the first line, then one edge a line, as "a b".
    {"n and an edge on one line", "3 1 2\n", "", "validate input", 1, "",
     "input:1:3: the number of vertices is not alone on its line\n"},
    {"two edges on one line", "3\n1 2 2 3\n", "", "validate input", 1, "",
     "input:2:5: a third number on an edge's line\n"},
    {"two spaces", "3\n1  2\n", "", "validate input", 1, "", "input:2:3: two spaces in a row\n"},
    {"a space at the start of a line", "3\n 1 2\n", "", "validate input", 1, "",
     "input:2:1: a space at the start of the line\n"},
    {"a space at the end of a line", "3\n1 2 \n2 3\n", "", "validate input", 1, "",
     "input:2:4: a space at the end of the line\n"},
    {"a space at the end of the file", "3\n1 2 ", "", "validate input", 1, "",
     "input:2:4: a space at the end of the line\n"},
    {"a tab", "3\n1\t2\n", "", "validate input", 1, "",
     "input:2:2: a tab (numbers are separated by one space)\n"},
    {"an empty line", "3\n\n1 2\n", "", "validate input", 1, "", "input:2:1: an empty line\n"},
    {"an empty line at the end", "3\n1 2\n\n", "", "validate input", 1, "",
     "input:3:1: an empty line\n"},
    {"CR LF line ends", "3\r\n1 2\r\n", "", "validate input", 1, "",
     "input:1:2: a CR (lines end with an LF alone)\n"},
    {"a CR between numbers", "3\n1\r2\n", "", "validate input", 1, "",
     "input:2:2: a CR (lines end with an LF alone)\n"},
    {"no line end at the end", "3\n1 2", "", "validate input", 1, "",
     "input:2:4: the last line has no line end\n"},

    // A token is read up to 32 bytes; the 33rd is the fault, at the token's start.
    {"a number of 33 digits", "3\n1 " + Digits33 + "\n", "", "validate input", 1, "",
     "input:2:3: token too long\n"},
    {"33 letters without a line end", "3\n" + std::string(33, 'x'), "", "validate input", 1, "",
     "input:2:1: token too long\n"},
    {"an endless token", "", "", "validate /dev/zero", 1, "", "/dev/zero:1:1: token too long\n"},
    {"an endless answer", Chain, "", "validate input /dev/zero", 1, "",
     "/dev/zero:1:1: token too long\n"},
    // A fault ends the reading at its byte, whatever follows (here 10 MB, so that a reader that
    // goes on ends too).
    {"a long line of edges", "", "",
     "{ echo 3; yes '1 2' | tr '\\n' ' ' | head -c 10000000; } | validate -", 1, "",
     "<standard input>:2:5: a third number on an edge's line\n"},
    {"a fault before many lines", "", "",
     "{ printf '3\\n1  2\\n'; yes '1 2' | head -c 10000000; } | validate -", 1, "",
     "<standard input>:2:3: two spaces in a row\n"},

    // Bytes quoted from a file show as the console's glyphs.
    {"an escape sequence", "3\n1 \x1b]0;PWNED\x07\n", "", "validate input", 1, "",
     "input:2:3: \"←]0;PWNED•\" is not a plain decimal number\n"},
    {"bytes that are not UTF-8", "3\n\xff\xfe\x01\n", "", "validate input", 1, "",
     "input:2:1: \"\u00a0■☺\" is not a plain decimal number\n"},

    // A count alone: what the checker reads of an answer.
    {"a count that is not the optimum", Chain, "2\n", "validate input answer", 1, "",
     "answer:1:1: the jury's count 2 is not the optimum 1\n"},
    {"a count below the optimum", "3\n1 2\n", "1\n", "validate input answer", 1, "",
     "answer:1:1: the jury's count 1 is not the optimum 2\n"},
    {"a count of 20 digits, quoted as read", Chain, "99999999999999999999\n",
     "validate input answer", 1, "",
     "answer:1:1: the jury's count 99999999999999999999 is not the optimum 1\n"},
    {"a count with a second number", Chain, "1 1\n", "validate input answer", 1, "",
     "answer:1:3: the number of paths is not alone on its line\n"},
    {"an empty answer", Chain, "", "validate input /dev/null", 1, "",
     "/dev/null:1:1: expected the number of paths\n"},
    {"an answer of an empty line", Chain, "\n", "validate input answer", 1, "",
     "answer:1:1: an empty line\n"},
    {"a count without its line end", Chain, "1", "validate input answer", 1, "",
     "answer:1:2: the last line has no line end\n"},
    {"a count with CR LF", Chain, "1\r\n", "validate input answer", 1, "",
     "answer:1:2: a CR (lines end with an LF alone)\n"},

    // A full output, as solve writes it: a cover by the checker's rules, with the least count.
    {"solve's output", TwoPaths, "2\n1 2 3\n4\n", "validate input answer", 0, "", ""},
    {"another optimal cover, in another order", TwoPaths, "2\n4 3\n1 2\n", "validate input answer",
     0, "", ""},
    {"a vertex above n", TwoPaths, "2\n1 2 5\n4\n", "validate input answer", 1, "",
     "answer:2:5: vertex 5 is not in 1..n\n"},
    {"a vertex that is not a number", TwoPaths, "2\n1 2 3x\n4\n", "validate input answer", 1, "",
     "answer:2:5: \"3x\" is not a plain decimal number\n"},
    {"a vertex on two paths", TwoPaths, "2\n1 2 3\n4 3\n", "validate input answer", 1, "",
     "answer:3:3: vertex 3 is already on a path\n"},
    {"a repeat comes before a missing edge", TwoPaths, "2\n1 2 3 2\n4\n", "validate input answer",
     1, "", "answer:2:7: vertex 2 is already on a path\n"},
    {"a missing edge", TwoPaths, "2\n1 3 2\n4\n", "validate input answer", 1, "",
     "answer:2:3: no edge from 1 to 3\n"},
    {"an edge against its direction", TwoPaths, "2\n1 2\n3 4\n", "validate input answer", 1, "",
     "answer:3:3: no edge from 3 to 4\n"},
    {"a vertex on no path", TwoPaths, "2\n1 2\n4\n", "validate input answer", 1, "",
     "answer:4:1: vertex 3 is on no path\n"},
    {"fewer paths than the count", TwoPaths, "2\n1 2 3\n", "validate input answer", 1, "",
     "answer:3:1: fewer paths than the count 2\n"},
    {"more paths than the count", TwoPaths, "2\n1 2\n3\n4\n", "validate input answer", 1, "",
     "answer:4:1: more paths than the count 2\n"},
    {"a cover that is not the least", TwoPaths, "3\n1 2\n3\n4\n", "validate input answer", 1, "",
     "answer:1:1: the jury's count 3 is not the optimum 2\n"},
    {"a path on the count's line", TwoPaths, "2 1 2 3\n4\n", "validate input answer", 1, "",
     "answer:1:3: the number of paths is not alone on its line\n"},
    {"an empty line between paths", TwoPaths, "2\n1 2 3\n\n4\n", "validate input answer", 1, "",
     "answer:3:1: an empty line\n"},
    {"a path with two spaces", TwoPaths, "2\n1  2 3\n4\n", "validate input answer", 1, "",
     "answer:2:3: two spaces in a row\n"},

    // Files, standard input and the call.
    {"a missing input", "", "", "validate missing", 1, "", "missing: cannot open: no such file\n"},
    {"a folder as the input", "", "", "validate .", 1, "", ".: cannot open: not a readable file\n"},
    {"a missing answer", Chain, "", "validate input missing", 1, "",
     "missing: cannot open: no such file\n"},
    // It opens, but reading its first byte fails (the process's own memory at address 0).
    {"a file that cannot be read", "", "", "validate /proc/self/mem", 1, "",
     "/proc/self/mem:1:1: the file cannot be read from here on\n"},
    {"the input on standard input", "3\n1 2\n2 4\n", "", "validate - < input", 1, "",
     "<standard input>:3:3: vertex 4 is not in 1..n\n"},
    {"the input through a pipe", Chain, "1\n", "cat input | validate - answer", 0, "", ""},
    {"the answer on standard input", Chain, "2\n", "validate input - < answer", 1, "",
     "<standard input>:1:1: the jury's count 2 is not the optimum 1\n"},
    {"standard input closed", "", "", "validate - <&-", 1, "",
     "<standard input>: cannot open: not a readable file\n"},
    {"no arguments", "", "", "validate", 2, "",
     "validate: expected one or two file names, got none\n" + Usage},
    {"three arguments", "3\n", "1\n", "validate input answer answer", 2, "",
     "validate: expected one or two file names, got 3\n" + Usage},
    {"an unknown option", "3\n", "", "validate input --strict", 2, "",
     "validate: unknown option --strict; the options: --help, --version\n" + Usage},
    {"-- ends the options", "3\n1 2\n2 3\n", "1\n", "validate -- input answer", 0, "", ""},
    {"a name like an option after --", "3\n1 2\n2 4\n", "", "cp input ./-x && validate -- -x", 1,
     "", "-x:3:3: vertex 4 is not in 1..n\n"},
    {"a name like an option before --", "3\n", "", "cp input ./-x && validate -x", 2, "",
     "validate: unknown option -x; the options: --help, --version\n" + Usage},
};

TEST(Validate, OneRowPerRule) {
  expectRows(std::begin(ValidateCases), std::end(ValidateCases));
}

const std::string SolveUsage = "usage: solve INPUT [--count], where - is standard input\n";

const ToolCase SolveCases[] = {
    {"an optimal output", "4\n1 2\n2 3\n", "", "solve input", 0, "2\n1 2 3\n4\n", ""},
    {"the count alone", "4\n1 2\n2 3\n", "", "solve input --count", 0, "2\n", ""},
    {"loops and repeated edges", "3\n1 1\n1 2\n1 2\n2 3\n3 3\n", "", "solve input", 0, "1\n1 2 3\n",
     ""},
    {"the input through a pipe", "4\n1 2\n2 3\n", "", "cat input | solve - --count", 0, "2\n", ""},
    // The input's faults are validate's.
    {"an input that ends too soon", "3\n1 2\n2\n", "", "solve input", 1, "",
     "input:3:1: the edge has no target\n"},
    {"a layout the checker would read", "3\n1\t2\n", "", "solve input", 1, "",
     "input:2:2: a tab (numbers are separated by one space)\n"},
    {"a sign the checker would read", "3\n+1 2\n", "", "solve input", 1, "",
     "input:2:1: \"+1\" is not a plain decimal number\n"},
    {"a missing input", "", "", "solve missing", 1, "", "missing: cannot open: no such file\n"},
    {"a full device", "3\n1 2\n", "", "solve input > /dev/full", 1, "",
     "<standard output>: cannot write\n"},
    {"standard output closed", "3\n1 2\n", "", "solve input >&-", 1, "",
     "<standard output>: cannot write\n"},
    {"no arguments", "", "", "solve", 2, "",
     "solve: expected one file name, got none\n" + SolveUsage},
    {"an unknown option", "3\n", "", "solve input --all", 2, "",
     "solve: unknown option --all; the options: --count, --help, --version\n" + SolveUsage},
    // Options before or after the name, as getopt_long reads them.
    {"--count before the name", "4\n1 2\n2 3\n", "", "solve --count input", 0, "2\n", ""},
    {"--count before standard input", "4\n1 2\n2 3\n", "", "solve --count - < input", 0, "2\n", ""},
    {"--count twice", "4\n1 2\n2 3\n", "", "solve --count input --count", 0, "2\n", ""},
    {"an unknown option with an escape byte, shown as its glyph", "3\n", "",
     "solve input \"$(printf -- '--\\033[31m')\"", 2, "",
     "solve: unknown option --←[31m; the options: --count, --help, --version\n" + SolveUsage},
    {"--count with a value", "3\n", "", "solve --count=1 input", 2, "",
     "solve: --count takes no value\n" + SolveUsage},
    {"a name after -- that looks like the option", "", "", "solve -- --count", 1, "",
     "--count: cannot open: no such file\n"},
    {"-- and then two names", "3\n", "", "solve -- input --count", 2, "",
     "solve: expected one file name, got 2\n" + SolveUsage},
    {"two names", "3\n", "", "solve input input", 2, "",
     "solve: expected one file name, got 2\n" + SolveUsage},
    {"the usage under the installed name", "", "",
     "ln -s \"$(command -v solve)\" pathcover-solve && ./pathcover-solve", 2, "",
     "pathcover-solve: expected one file name, got none\n"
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

// validator.cpp's program reads the test on standard input and gives validate's verdict and
// message on every input row of validate's table: one rule set for both. Polygon's own
// arguments are ignored.
TEST(PolygonValidator, AgreesWithValidateOnEveryInputRow) {
  const std::string named = "input:";
  int compared = 0;
  for (const ToolCase& c : ValidateCases) {
    if (std::string(c.command) != "validate input") continue;
    ToolCase polygon = c;
    polygon.command = "validate-polygon --testset tests --group 1 < input";
    if (polygon.standardError.rfind(named, 0) == 0)
      polygon.standardError.replace(0, named.size() - 1, "<standard input>");
    expectRows(&polygon, &polygon + 1);
    ++compared;
  }
  EXPECT_GE(compared, 30);
}

const ToolCase PolygonValidatorCases[] = {
    {"a test through a pipe", Chain, "", "cat input | validate-polygon", 0, "", ""},
    {"standard input closed", "", "", "validate-polygon <&-", 1, "",
     "<standard input>: cannot open: not a readable file\n"},
};

TEST(PolygonValidator, OneRowPerRule) {
  expectRows(std::begin(PolygonValidatorCases), std::end(PolygonValidatorCases));
}

// The hardest family, which only the subset program settles (128 MiB at 25 vertices).
std::string hubInput() {
  for (const GraphFamily& f : graphFamilies())
    if (f.label == "a hub between three K8") return inputOf(f, false);
  ADD_FAILURE() << "no family named a hub between three K8";
  return "";
}

// The hub with some edges added and some taken away: a graph, found by a search for it, on which
// the search over matchings' cycles goes about 80 levels deep before it settles the cover.
std::string deepCycleSearchInput() {
  const std::pair<int, int> added[] = {{1, 3},  {1, 6},  {1, 19}, {1, 24}, {8, 1},
                                       {16, 1}, {16, 4}, {23, 1}, {24, 1}};
  const std::pair<int, int> removed[] = {
      {3, 9},   {4, 8},   {5, 4},   {7, 5},   {11, 15}, {12, 17}, {13, 15}, {14, 15}, {15, 16},
      {15, 17}, {17, 1},  {17, 14}, {17, 16}, {18, 22}, {20, 22}, {20, 23}, {20, 25}, {21, 24},
      {22, 25}, {23, 19}, {23, 21}, {23, 25}, {24, 20}, {24, 21}, {25, 19}, {25, 23}};
  std::string input = "25\n";
  std::string hub = hubInput();
  for (std::size_t line = hub.find('\n') + 1, next; line < hub.size(); line = next + 1) {
    next = hub.find('\n', line);
    std::string edge = hub.substr(line, next - line);
    bool kept = true;
    for (auto [from, to] : removed)
      kept = kept && edge != std::to_string(from) + " " + std::to_string(to);
    if (kept) input += edge + "\n";
  }
  for (auto [from, to] : added) input += std::to_string(from) + " " + std::to_string(to) + "\n";
  return input;
}

const std::string SmallTest = "4\n1 2\n2 3\n3 4\n";

// A run under a limit of the stack in KiB gives what the same run gives without it.
struct StackCase {
  const char* label;
  int stackKiB;
  std::string input;
  std::string answer;
  const char* command;
};

TEST(Tools, RunWithTheStackOfAJudge) {
  if (PROGRAMS_SANITIZED) GTEST_SKIP() << "a sanitizer's stack frames are its own";
  const StackCase cases[] = {
      {"solve on a small test", 64, SmallTest, "", "solve input"},
      {"validate a small test and its full output", 64, SmallTest, "1\n1 2 3 4\n",
       "validate input answer"},
      {"solve by the subset program", 64, hubInput(), "", "solve input"},
      {"validate by the subset program", 64, hubInput(), "2\n", "validate input answer"},
      {"solve by a deep search over cycles", 64, deepCycleSearchInput(), "", "solve input"},
      // The search keeps its levels off the stack: the checker's own limit is enough.
      {"a deep search over cycles on 32 KiB", 32, deepCycleSearchInput(), "",
       "solve input --count"},
  };
  for (const StackCase& c : cases) {
    SCOPED_TRACE(c.label);
    ProcessRun unlimited = runRow({c.label, c.input, c.answer, c.command, 0, "", ""});
    ASSERT_EQ(unlimited.exitStatus, 0) << unlimited.standardError;
    std::string limited = "ulimit -s " + std::to_string(c.stackKiB) + " && " + c.command;
    ProcessRun run = runRow({c.label, c.input, c.answer, limited.c_str(), 0, "", ""});
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardOutput, unlimited.standardOutput);
    EXPECT_EQ(run.standardError, "");
  }
}

// The subset program's table does not fit in 64 MiB of address space: a fault, not an abort.
// Everything else fits.
// Without a TMPDIR to hold the optimum for the check, draw says so and leaves nothing.
TEST(Tools, DrawNamesATemporaryFolderItCannotUse) {
  const ToolCase cases[] = {
      {"a missing folder", SmallTest, "1\n", "TMPDIR=missing draw input answer", 1, "",
       "missing: cannot create a file for the optimum there: No such file or directory\n"},
      {"a file", SmallTest, "1\n", "TMPDIR=input draw input answer", 1, "",
       "input: cannot create a file for the optimum there: Not a directory\n"},
      // rmdir fails on a folder that is not empty.
      {"nothing left for a missing output or a folder", SmallTest, "",
       "mkdir t && TMPDIR=t draw input missing >/dev/null && TMPDIR=t draw input t >/dev/null && "
       "rmdir t",
       0, "", ""},
  };
  expectRows(std::begin(cases), std::end(cases));
}

TEST(Tools, RunWithTooLittleMemoryForTheExactSearch) {
  if (PROGRAMS_SANITIZED) GTEST_SKIP() << "a sanitizer reserves terabytes of address space";
  const std::string memoryFault = "input: not enough memory for the exact search\n";
  const ToolCase cases[] = {
      {"solve", hubInput(), "", "ulimit -v 65536 && solve input", 1, "", memoryFault},
      {"solve --count", hubInput(), "", "ulimit -v 65536 && solve input --count", 1, "",
       memoryFault},
      {"validate's optimum", hubInput(), "2\n", "ulimit -v 65536 && validate input answer", 1, "",
       memoryFault},
      {"validate without an answer", hubInput(), "", "ulimit -v 65536 && validate input", 0, "",
       ""},
      {"solve without the subset program", SmallTest, "", "ulimit -v 65536 && solve input", 0,
       "1\n1 2 3 4\n", ""},
      // draw's optimum, for a cover or in place of the jury's answer, and no file left behind.
      {"draw --cover", hubInput(), "", "ulimit -v 65536 && draw --cover input", 1, "", memoryFault},
      {"draw's optimum for an output", hubInput(), "2\n",
       "mkdir t && ulimit -v 65536 && TMPDIR=t draw input answer; s=$?; rmdir t && exit $s", 1, "",
       memoryFault},
  };
  expectRows(std::begin(cases), std::end(cases));
}

}  // namespace
