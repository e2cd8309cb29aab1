// The local judge on real processes: small deliberate solutions on a two-test data folder made
// here, each giving its verdict (and never a hang or a process left behind), --expect, the
// command line, its faults, names shown as glyphs, the progress line on a terminal, an
// interruption, and where it finds the check once installed.
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host/processors.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// sample/1 is a path of two vertices, secret/1 a path of three: one path covers each.
void writeData(const TempDir& dir, const std::string& limits = "time_limit 1\nmemory_limit 128\n") {
  // create_directories also makes the data folder above. Calling it again on existing folders does
  // no harm.
  fs::create_directories(dir.path("data/sample"));
  fs::create_directories(dir.path("data/secret"));
  dir.write("data/sample/1.in", "2\n1 2\n");
  dir.write("data/sample/1.ans", "1\n");
  dir.write("data/secret/1.in", "3\n1 2\n2 3\n");
  dir.write("data/secret/1.ans", "1\n");
  // The default gives 1 s and 128 MiB; the verdict messages expected below quote these numbers, so
  // changing them means changing those texts too.
  dir.write("data/limits", limits);
  // Made here and left empty, because judge() points TMPDIR at it and tmpIsEmpty needs it to
  // exist.
  fs::create_directories(dir.path("tmp"));
}

// The judge with its temporary folders in the test's own tmp/, which must be empty after it.
ProcessRun judge(const TempDir& dir, const std::vector<std::string>& arguments,
                 RunOptions options = {}) {
  // The first argument is the name the judge was started by, which its faults show as the prefix
  // "judge: ".
  std::vector<std::string> argv = {"judge"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // The options are a copy, so adding TMPDIR does not alter the caller's object and it can be used
  // for another run.
  options.environment.push_back("TMPDIR=" + dir.path("tmp"));
  return runProcess(JUDGE_PROGRAM, argv, options);
}

bool tmpIsEmpty(const TempDir& dir) {
  // is_empty throws when the folder is missing, so this may be called only after writeData. A
  // leftover file or folder of a judging makes it false.
  return fs::is_empty(dir.path("tmp"));
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // A final LF adds no empty line: "a\nb\n" gives two lines, and so does "a\nb". An empty text
  // gives none, which tests rely on when they count lines.
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// A row's first two words: the test's name and the verdict.
std::string nameAndVerdict(const std::string& row) {
  std::istringstream words(row);
  std::string name, verdict;
  // The words are split at blanks, so a test's name must hold none. Missing words stay empty, and
  // the comparison then fails instead of the parsing.
  words >> name >> verdict;
  return name + " " + verdict;
}

// A summary line without the way the judge counted, which depends on the machine; empty when the
// line does not say it.
std::string withoutCounting(const std::string& summary) {
  // "WA on secret/1 (test 2 of 2); counted ..." gives "WA on secret/1 (test 2 of 2)". The empty
  // result for a missing part makes a comparison with the expected text fail.
  std::size_t at = summary.find("; counted ");
  return at == std::string::npos ? "" : summary.substr(0, at);
}

// Processes whose ids a solution wrote, one a line, that still exist.
std::vector<std::string> survivors(const TempDir& dir) {
  std::vector<std::string> alive;
  // Signal 0 delivers nothing and only asks whether the process exists. Only ESRCH proves it gone;
  // a refusal for lack of permission still counts as alive.
  for (const std::string& pid : linesOf(dir.read("pids")))
    if (kill(std::stoi(pid), 0) == 0 || errno != ESRCH) alive.push_back(pid);
  return alive;
}

// Prints the count 1 and the path 1 2 ... n, which is right on both data tests because each graph
// is a single path in that order.
const char Accepted[] = R"(#include <cstdio>
int main() {
  int n;
  if (std::scanf("%d", &n) != 1) return 1;
  std::printf("1\n");
  for (int v = 1; v <= n; ++v) std::printf("%d ", v);
  std::printf("\n");
}
)";

// Right on the sample, a path per vertex on the secret test.
const char WrongOnSecret[] = R"(#include <cstdio>
int main() {
  int n;
  if (std::scanf("%d", &n) != 1) return 1;
  if (n == 2) std::printf("1\n1 2\n");
  else std::printf("3\n1\n2\n3\n");
}
)";

// Its output starts with a word where the count belongs, so the check rejects the format before it
// can look at any path.
const char Malformed[] = "#include <cstdio>\nint main() { std::printf(\"x\\n\"); }\n";
// The volatile variable keeps the compiler from removing the endless loop. It burns CPU time, so
// the CPU limit ends it.
const char CpuLoop[] = "int main() { volatile unsigned x = 0; for (;;) x = x + 1; }\n";
// Uses almost no CPU time, so only the wall clock can end it.
const char Sleeper[] = "#include <unistd.h>\nint main() { sleep(100); }\n";
// Asks for 1 GiB at once against a limit of 128 MiB. The uncaught std::bad_alloc ends in an abort,
// which the expected message shows as signal 6.
const char BadAlloc[] = R"(#include <cstdio>
#include <vector>
int main() {
  std::vector<char> v(std::size_t(1) << 30, 1);
  std::printf("%d\n", v[12345]);
}
)";
// Memory taken and touched until it runs out, then an abort: no std::bad_alloc to tell.
const char MemoryToTheLimit[] = R"(#include <cstdlib>
#include <cstring>
int main() {
  for (;;) {
    char* block = static_cast<char*>(std::malloc(1 << 20));
    if (block == nullptr) std::abort();
    std::memset(block, 1, 1 << 20);
  }
}
)";
// Accepted where 100 MiB fit.
const char Allocates100MiB[] = R"(#include <cstdio>
#include <vector>
int main() {
  std::vector<char> block(100 << 20, 1);
  int n;
  if (std::scanf("%d", &n) != 1) return 1;
  std::printf("%d\n", block[n]);
  for (int v = 1; v <= n; ++v) std::printf("%d ", v);
  std::printf("\n");
}
)";
// Writes 1 MiB blocks without end, so it stops only if the judge enforces the output limit.
const char HugeWrite[] = R"(#include <cstdio>
int main() {
  static char block[1 << 20];
  for (;;) std::fwrite(block, 1, sizeof block, stdout);
}
)";
// The same flood into a file in the working folder: the output limit must hold for files the
// solution makes as well as for standard output.
const char HugeFile[] = R"(#include <cstdio>
int main() {
  static char block[1 << 20];
  FILE* file = std::fopen("big", "w");
  for (;;) std::fwrite(block, 1, sizeof block, file);
}
)";
// The volatile pointer target keeps the write through null in the program, so it dies by a
// segmentation fault.
const char Crash[] = "int main() { volatile int* p = nullptr; *p = 1; }\n";
const char ExitThree[] = "int main() { return 3; }\n";
// printf only fills a buffer here, and the write at exit fails on the closed descriptor. The exit
// status is still 0, so the verdict comes from the empty output and not from a failed run.
const char ClosesOutput[] =
    "#include <cstdio>\n#include <unistd.h>\nint main() { close(1); std::printf(\"1\\n1 2\\n\"); "
    "}\n";

// Leaves two sleepers behind, one in its own session, and answers once both wrote their ids.
std::string leavesChildren(const TempDir& dir) {
  // The path is pasted into a string literal of the solution, so it must hold no quote or
  // backslash. The solution counts the ids already there, since the file is shared by both tests,
  // and waits until two more have been added. The child that calls setsid leaves the parent's
  // process group, so ending that group alone would miss it.
  return R"(#include <cstdio>
#include <unistd.h>
const char* pids = ")" +
         dir.path("pids") + R"(";
int lines() {
  int count = 0;
  FILE* file = std::fopen(pids, "r");
  for (int c; file != nullptr && (c = std::fgetc(file)) != EOF;) count += c == '\n';
  if (file != nullptr) std::fclose(file);
  return count;
}
void sleepAfterTelling() {
  FILE* file = std::fopen(pids, "a");
  std::fprintf(file, "%d\n", getpid());
  std::fclose(file);
  sleep(100);
}
int main() {
  int told = lines();
  if (fork() == 0) {
    setsid();
    sleepAfterTelling();
  }
  if (fork() == 0) sleepAfterTelling();
  while (lines() < told + 2) usleep(1000);
  int n;
  if (std::scanf("%d", &n) != 1) return 1;
  std::printf("1\n");
  for (int v = 1; v <= n; ++v) std::printf("%d ", v);
  std::printf("\n");
}
)";
}

struct VerdictCase {
  const char* label;
  std::string source;
  // Judging stops at the first failure, so a solution that fails on the sample has one row and not
  // two.
  std::vector<std::string> rows;  // each row's name and verdict
  std::string message;            // what the last row's message holds
};

TEST(Judge, EachDeliberateSolutionGetsItsVerdict) {
  TempDir dir;
  writeData(dir);
  // The table tells similar endings apart by their message: a CPU loop exceeds 1 s of CPU time and
  // a sleeper 3 s of wall clock, both TLE. Both memory cases die by signal 6, yet they must be MLE
  // and not RTE.
  const VerdictCase cases[] = {
      {"accepted", Accepted, {"sample/1 AC", "secret/1 AC"}, ""},
      {"wrong on the secret test",
       WrongOnSecret,
       {"sample/1 AC", "secret/1 WA"},
       "3 paths, but 1 is enough"},
      {"malformed",
       Malformed,
       {"sample/1 PE"},
       "line 1, column 1: expected an integer, found \"x\""},
      {"a CPU loop", CpuLoop, {"sample/1 TLE"}, "CPU time over 1 s"},
      {"a sleeper", Sleeper, {"sample/1 TLE"}, "wall clock over 3 s"},
      {"an allocation beyond the limit",
       BadAlloc,
       {"sample/1 MLE"},
       "an allocation failed (std::bad_alloc), killed by signal 6 (Aborted)"},
      {"memory used up",
       MemoryToTheLimit,
       {"sample/1 MLE"},
       "memory at the limit, killed by signal 6 (Aborted)"},
      {"a huge write", HugeWrite, {"sample/1 OLE"}, "output over 64 MiB"},
      {"a huge file in its folder", HugeFile, {"sample/1 OLE"}, "output over 64 MiB"},
      {"a crash", Crash, {"sample/1 RTE"}, "killed by signal 11 (Segmentation fault)"},
      {"a failing exit", ExitThree, {"sample/1 RTE"}, "exit status 3"},
      {"standard output closed",
       ClosesOutput,
       {"sample/1 PE"},
       "expected an integer, found an empty output"},
      // Last, for its ids to be looked at after the table.
      {"children left running", leavesChildren(dir), {"sample/1 AC", "secret/1 AC"}, ""},
  };
  for (const VerdictCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Removing a missing file is no error. Starting without old ids means that survivors looks
    // only at processes of the present case.
    fs::remove(dir.path("pids"));
    std::string source = dir.write("solution.cpp", c.source);
    auto started = std::chrono::steady_clock::now();
    ProcessRun run = judge(dir, {source, dir.path("data")});
    // Generous: the slowest case is the sleeper, ended at 3 s by the wall clock.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
    // The last row decides the whole run, because a row follows only an accepted one.
    bool accepted = c.rows.back().ends_with(" AC");
    EXPECT_EQ(run.exitStatus, accepted ? 0 : 1);
    EXPECT_EQ(run.standardError, "");
    std::vector<std::string> lines = linesOf(run.standardOutput);
    // One row for each judged test and then the summary. The assertion also keeps the indexing
    // below within range.
    ASSERT_EQ(lines.size(), c.rows.size() + 1) << run.standardOutput;
    for (std::size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(nameAndVerdict(lines[i]), c.rows[i]);
    const std::string& last = lines[c.rows.size() - 1];
    // A row without a message ends with its memory figure; otherwise the message comes last, after
    // two blanks.
    if (c.message.empty())
      EXPECT_TRUE(last.ends_with(" MiB")) << last;
    else
      EXPECT_TRUE(last.ends_with("  " + c.message)) << last;
    // "secret/1 WA" splits at its blank into the verdict WA and the name secret/1, which gives "WA
    // on secret/1 (test 2 of 2)" for a case with two rows.
    std::string verdict = c.rows.back().substr(c.rows.back().find(' ') + 1);
    std::string summary = accepted ? "AC on all 2 tests, slowest "
                                   : verdict + " on " +
                                         c.rows.back().substr(0, c.rows.back().find(' ')) +
                                         " (test " + std::to_string(c.rows.size()) + " of 2)";
    // Only the start is compared, since the slowest time and the way of counting that follow
    // depend on the machine.
    EXPECT_EQ(lines.back().rfind(summary, 0), 0u) << lines.back();
    // The children sleep for 100 s, so finding none alive shows that the judge ended them and that
    // they did not finish by themselves.
    EXPECT_TRUE(survivors(dir).empty());
    EXPECT_TRUE(tmpIsEmpty(dir));
  }
  // Two children on each of the two tests.
  EXPECT_EQ(linesOf(dir.read("pids")).size(), 4u);
}

TEST(Judge, ARowShowsTheTimeAndTheMemory) {
  TempDir dir;
  writeData(dir);
  ProcessRun run = judge(dir, {dir.write("loop.cpp", CpuLoop), dir.path("data")});
  std::vector<std::string> lines = linesOf(run.standardOutput);
  ASSERT_EQ(lines.size(), 2u) << run.standardOutput;
  std::istringstream words(lines[0]);
  std::string name, verdict, secondsUnit, mibUnit;
  double seconds = 0, mib = 0;
  // The row reads "NAME VERDICT SECONDS s MIB MiB ...". If a figure is missing, the extraction
  // fails, the later words stay empty and the unit checks fail.
  words >> name >> verdict >> seconds >> secondsUnit >> mib >> mibUnit;
  EXPECT_EQ(verdict, "TLE");
  // The timer ends it once its CPU time reaches the limit, as the timer counts it.
  EXPECT_GE(seconds, 0.9);
  // The upper bound is loose, so a busy machine does not break the test, but a loop left running
  // far past its limit of 1 s does.
  EXPECT_LT(seconds, 5.0);
  EXPECT_EQ(secondsUnit, "s");
  EXPECT_GT(mib, 0.0);
  EXPECT_EQ(mibUnit, "MiB");
}

// The submissions are compiled once here, and the judge is given the executables.
TEST(Judge, ExpectTakesTheVerdictAsFiled) {
  TempDir dir;
  writeData(dir);
  struct Program {
    const char* name;
    const char* source;
  };
  const Program programs[] = {
      {"accepted", Accepted},  {"wrong", WrongOnSecret}, {"malformed", Malformed}, {"crash", Crash},
      {"bad-alloc", BadAlloc}, {"loop", CpuLoop},        {"huge-write", HugeWrite}};
  for (const Program& program : programs) {
    // The executable gets the plain name and its source lies beside it with .cpp added. Judging
    // each program several times then needs no further compilation.
    ProcessRun compiled =
        runProcess(GXX, {"g++", "-o", dir.path(program.name),
                         dir.write(std::string(program.name) + ".cpp", program.source)});
    // Later cases would only report a missing file, so a failed compilation ends the test here
    // with the compiler's messages.
    ASSERT_EQ(compiled.exitStatus, 0) << compiled.standardError;
  }
  struct Case {
    const char* program;
    const char* expected;
    int status;
  };
  // Verdicts can be named by their short form or by the name of the submissions folder. The finer
  // verdicts fold into these: PE counts as WA, and MLE and OLE count as RTE. TLE stays apart, so a
  // loop is not a wrong answer.
  const Case cases[] = {
      {"accepted", "AC", 0},
      {"accepted", "accepted", 0},
      {"accepted", "WA", 1},
      {"wrong", "WA", 0},
      {"wrong", "wrong_answer", 0},
      {"wrong", "AC", 1},
      {"wrong", "RTE", 1},
      {"malformed", "WA", 0},  // a presentation error is a wrong answer
      {"malformed", "AC", 1},
      {"crash", "RTE", 0},
      {"crash", "run_time_error", 0},
      {"crash", "TLE", 1},
      {"bad-alloc", "RTE", 0},              // so is running out of memory
      {"huge-write", "run_time_error", 0},  // and of output room
      {"loop", "TLE", 0},
      {"loop", "time_limit_exceeded", 0},
      {"loop", "WA", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " --expect " + c.expected);
    ProcessRun run = judge(dir, {dir.path(c.program), "--expect", c.expected, dir.path("data")});
    EXPECT_EQ(run.exitStatus, c.status) << run.standardOutput << run.standardError;
    std::vector<std::string> lines = linesOf(run.standardOutput);
    ASSERT_FALSE(lines.empty());
    // The two texts cannot be confused: the summary of an unmet expectation holds "the expected",
    // which ", as expected" does not match.
    std::string verdict = c.status == 0 ? ", as expected" : ", not the expected ";
    EXPECT_NE(lines.back().find(verdict), std::string::npos) << lines.back();
  }
  // Without --expect only a run accepted everywhere succeeds; --expect may come first.
  EXPECT_EQ(judge(dir, {dir.path("accepted"), dir.path("data")}).exitStatus, 0);
  // The same program gives status 1 here and 0 on the next line: with --expect the status tells
  // whether the verdict is the expected one, not whether the solution is right.
  EXPECT_EQ(judge(dir, {dir.path("wrong"), dir.path("data")}).exitStatus, 1);
  EXPECT_EQ(judge(dir, {"--expect", "WA", dir.path("wrong"), dir.path("data")}).exitStatus, 0);
  EXPECT_TRUE(tmpIsEmpty(dir));
}

// Starts with a blank because the tests put the started name in front of it. The faults of the
// command line must print this text exactly, so a new option has to be added here too.
const char Usage[] = " SOLUTION [DATA_DIR] [--expect VERDICT] [--no-control-group]\n";
const char FolderUsage[] =
    " SUBMISSIONS_DIR [DATA_DIR] [--all] [-j N] [--html FILE] [--no-control-group]\n";

TEST(Judge, HelpVersionAndUsage) {
  TempDir dir;
  // The second name is only passed as argv[0]; the program executed is JUDGE_PROGRAM both times.
  for (std::string started : {"judge", "/usr/bin/pathcover-judge"}) {
    SCOPED_TRACE(started);
    std::string shown = started.substr(started.rfind('/') + 1);
    ProcessRun help = runProcess(JUDGE_PROGRAM, {started, "--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(
        help.standardOutput.rfind("usage: " + shown + Usage + "   or: " + shown + FolderUsage, 0),
        0u);
    // The help must tell the user that solutions run without a sandbox and which output limit
    // holds, so neither statement can be dropped unnoticed.
    EXPECT_NE(help.standardOutput.find("no sandbox"), std::string::npos);
    EXPECT_NE(help.standardOutput.find("64 MiB of output"), std::string::npos);
    EXPECT_EQ(help.standardError, "");
    ProcessRun shortHelp = runProcess(JUDGE_PROGRAM, {started, "-h"});
    EXPECT_EQ(shortHelp.exitStatus, 0);
    EXPECT_EQ(shortHelp.standardOutput, help.standardOutput);
    ProcessRun version = runProcess(JUDGE_PROGRAM, {started, "--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.standardOutput, shown + " (pathcover) " CHECKER_VERSION "\n");
  }
  RunOptions full;
  // Help that could not be written must not end with status 0. The message has no "judge: " prefix
  // here, unlike the same failure while judging.
  full.standardOutput = OutputChannel::FullDevice;
  ProcessRun help = runProcess(JUDGE_PROGRAM, {"judge", "--help"}, full);
  EXPECT_EQ(help.exitStatus, 1);
  EXPECT_EQ(help.standardError, "<standard output>: cannot write\n");

  std::string solution = dir.write("solution.cpp", Accepted);
  // Each wrong command line, and what the line before the usage says is wrong with it.
  const std::string options =
      "the options: --expect, --all, -j, --html, --no-control-group, --help, --version";
  // PE appears in the rows but is missing from this list, so --expect PE is refused as unknown.
  const std::string verdicts =
      "the verdicts: AC or accepted, WA or wrong_answer, TLE or time_limit_exceeded, RTE or "
      "run_time_error";
  // The temporary folder itself holds neither sample nor secret, so the judge takes it for a
  // submissions folder.
  const std::string folder = dir.path();
  // With sample inside, data is recognised as a folder of tests, which the case with the two names
  // swapped needs. Neither tmp nor a limits file is made in this test, so these faults must be
  // found before either is needed.
  fs::create_directories(dir.path("data/sample"));
  // Each entry is the arguments and the fault's text. Verdicts are matched by exact case, so ac is
  // unknown; a repeated option is a fault even with the same value; and -j 0 and -j two give the
  // same message with the value quoted.
  const std::pair<std::vector<std::string>, std::string> wrong[] = {
      {{}, "no SOLUTION or submissions folder named"},
      {{solution, "data", "more"}, "one more name than SOLUTION and DATA_DIR: more"},
      {{solution, "--expect"}, "--expect needs a value"},
      {{solution, "--expect", "PE"}, "unknown verdict PE; " + verdicts},
      {{solution, "--expect", "ac"}, "unknown verdict ac; " + verdicts},
      {{solution, "--expect", "AC", "--expect", "AC"}, "--expect is given twice"},
      {{solution, "--time", "2"}, "unknown option --time; " + options},
      {{"--help", solution}, "--help comes alone, with no other argument"},
      {{solution, ""}, "an empty name"},
      {{solution, "--all"}, "--all is for a submissions folder, and " + solution + " is a file"},
      {{solution, "-j", "2"}, "-j is for a submissions folder, and " + solution + " is a file"},
      {{solution, "--html", "page.html"},
       "--html is for a submissions folder, and " + solution + " is a file"},
      {{solution, "--no-control-group", "--no-control-group"}, "--no-control-group is given twice"},
      {{folder, "--expect", "AC"},
       "--expect is for one solution, and " + folder +
           " is a submissions folder, judged by the folders it "
           "files them in"},
      {{folder, "-j", "0"}, "-j takes a count of runs from 1 to 1024, not 0"},
      {{folder, "-j", "two"}, "-j takes a count of runs from 1 to 1024, not two"},
      {{folder, "-j"}, "-j needs a value"},
      {{folder, "--html"}, "--html needs a value"},
      {{folder, "--all", "--all"}, "--all is given twice"},
      {{dir.path("data"), solution},
       "DATA_DIR " + solution + " is no folder; " + dir.path("data") +
           " holds tests: the solution comes first, then DATA_DIR"},
      {{dir.path("missing.cpp")}, "no solution or submissions folder " + dir.path("missing.cpp")},
  };
  for (const auto& [arguments, fault] : wrong) {
    // The brackets make an empty argument visible in the label, as in "[solution.cpp] []".
    std::string label;
    for (const std::string& argument : arguments) label += "[" + argument + "] ";
    SCOPED_TRACE(label);
    ProcessRun run = judge(dir, arguments);
    // A wrong command line gives status 2, while a fault found in the files gives 1, as the next
    // test expects.
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.standardOutput, "");
    // The whole text is compared, so exactly one fault is reported, followed by both usage lines,
    // with nothing after them.
    EXPECT_EQ(run.standardError,
              "judge: " + fault + "\nusage: judge" + Usage + "   or: judge" + FolderUsage);
  }
}

TEST(Judge, FaultsAreOneLineWithStatusOne) {
  TempDir dir;
  writeData(dir);
  // Has a test group but no test in it, so the fault must come from the missing .in files and not
  // from a missing folder.
  fs::create_directories(dir.path("empty/sample"));
  fs::create_directories(dir.path("unanswered/secret"));
  dir.write("unanswered/secret/a.in", "1\n");
  std::string solution = dir.write("solution.cpp", Accepted);
  std::string text = dir.write("notes.txt", "not a program\n");
  std::string broken = dir.write("broken.cpp", "int main() { return x; }\n");
  struct Case {
    const char* label;
    std::vector<std::string> arguments;
    std::string limits;  // of data/limits
    std::string message;
  };
  const std::string good = "time_limit 1\nmemory_limit 128\n";
  const std::string limits = dir.path("data/limits");
  const Case cases[] = {
      {"a file neither executable nor a source",
       {text, dir.path("data")},
       good,
       text + " is neither executable nor a C++ source"},
      {"a data folder without tests",
       {solution, dir.path("empty")},
       good,
       "no tests in " + dir.path("empty") + "/sample nor in /secret"},
      {"a test without its answer",
       {solution, dir.path("unanswered")},
       good,
       dir.path("unanswered/secret/a.in") + " has no answer beside it"},
      {"a limit missing",
       {solution, dir.path("data")},
       "time_limit 1\n",
       limits + ": needs both time_limit and memory_limit"},
      {"an unknown limit",
       {solution, dir.path("data")},
       good + "stack_limit 8\n",
       limits + ":3: no limit is named stack_limit"},
      {"a limit twice",
       {solution, dir.path("data")},
       good + "# again\ntime_limit 2\n",
       limits + ":4: time_limit a second time"},
      {"a fraction",
       {solution, dir.path("data")},
       "time_limit 0.5\nmemory_limit 128\n",
       limits + ":1: 0.5 is not a whole number in range"},
      {"no number",
       {solution, dir.path("data")},
       "time_limit\nmemory_limit 128\n",
       limits + ":1: expected a name and a number"},
      {"a source that does not compile",
       {broken, dir.path("data")},
       good,
       broken + " does not compile with g++"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Rewritten before each run, because an earlier case may have left a broken file. The last
    // case leaves good limits, which the runs after the loop need.
    dir.write("data/limits", c.limits);
    ProcessRun run = judge(dir, c.arguments);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardOutput, "");
    std::vector<std::string> lines = linesOf(run.standardError);
    ASSERT_FALSE(lines.empty());
    // The fault is the last line, so the compiler's messages may stand before it without breaking
    // the comparison.
    EXPECT_EQ(lines.back(), "judge: " + c.message);
    // Only the compiler's messages come before the fault's line.
    EXPECT_EQ(lines.size() > 1, c.arguments[0] == broken) << run.standardError;
    EXPECT_TRUE(tmpIsEmpty(dir));
  }
  ProcessRun broke = judge(dir, {broken, dir.path("data")});
  // The compiler's own message must get through to the user. GCC chooses plain or curly quotes by
  // its locale, so this text depends on the locale the judge compiles in.
  EXPECT_NE(broke.standardError.find("error: 'x' was not declared"), std::string::npos)
      << broke.standardError;

  // Rows that cannot be written end the judging as a fault.
  RunOptions full;
  // Compiling and running still succeed here; the first failure is the writing of the rows, and
  // the temporary folder must be removed even then.
  full.standardOutput = OutputChannel::FullDevice;
  ProcessRun run = judge(dir, {solution, dir.path("data")}, full);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardError, "judge: <standard output>: cannot write\n");
  EXPECT_TRUE(tmpIsEmpty(dir));
}

TEST(Judge, AFailureOfTheCheckIsAJudgeError) {
  TempDir dir;
  writeData(dir);
  // The jury's answer is broken while the solution is right, so the check fails on secret/1
  // through no fault of the solution.
  dir.write("data/secret/1.ans", "x\n");
  ProcessRun run =
      judge(dir, {dir.write("solution.cpp", Accepted), dir.path("data"), "--expect", "WA"});
  // JE fulfils no expectation: the run fails even with --expect WA, so a broken test cannot pass
  // for a wrong solution.
  EXPECT_EQ(run.exitStatus, 1);
  std::vector<std::string> lines = linesOf(run.standardOutput);
  ASSERT_EQ(lines.size(), 3u) << run.standardOutput;
  EXPECT_EQ(nameAndVerdict(lines[1]), "secret/1 JE");
  // The check's Russian comment is shown here although Russian was not asked for: the failure text
  // of the check is passed on as it stands, with the file it concerns.
  EXPECT_NE(lines[1].find("  the check failed: ОШИБКА"), std::string::npos) << lines[1];
  EXPECT_TRUE(lines[1].ends_with("Вместо \"x\" ожидалось целое число (" +
                                 dir.path("data/secret/1.ans") + ")"))
      << lines[1];
  EXPECT_EQ(withoutCounting(lines[2]), "JE on secret/1 (test 2 of 2), not the expected WA");
}

// A test's name, the check's Russian comment (when asked) and a fault's names reach the console
// only as glyphs, and the English message quotes every byte that is not printable ASCII as \xNN:
// no escape byte reaches it.
TEST(Judge, NamesAndMessagesAreShownAsGlyphs) {
  TempDir dir;
  writeData(dir);
  // The sample is replaced and not added to, so that the test with the odd name is the first one
  // judged.
  fs::remove(dir.path("data/sample/1.in"));
  fs::remove(dir.path("data/sample/1.ans"));
  dir.write("data/sample/\x1b[31mред.in", "2\n1 2\n");
  dir.write("data/sample/\x1b[31mред.ans", "1\n");
  // The checker quotes the bad token, its escape byte as \x1B in English.
  const char quotesEscape[] = "#include <cstdio>\nint main() { std::printf(\"\\x1b[2J\\n\"); }\n";
  ProcessRun run = judge(dir, {dir.write("solution.cpp", quotesEscape), dir.path("data")});
  EXPECT_EQ(run.exitStatus, 1);
  // The solution's output and the test's name both hold an escape byte, so this one search covers
  // both ways into the console.
  EXPECT_EQ(run.standardOutput.find('\x1b'), std::string::npos) << run.standardOutput;
  std::vector<std::string> lines = linesOf(run.standardOutput);
  ASSERT_EQ(lines.size(), 2u) << run.standardOutput;
  // The arrow stands for the escape byte, while the Cyrillic letters of the name stay as they are.
  EXPECT_EQ(nameAndVerdict(lines[0]), "sample/←[31mред PE");
  EXPECT_TRUE(lines[0].ends_with("  line 1, column 1: expected an integer, found \"\\x1B[2J\""))
      << lines[0];
  RunOptions russian;
  // With Russian the quoted token shows the escape byte as the same arrow, where the English
  // message writes \x1B.
  russian.environment.push_back("PATHCOVER_LANGUAGE=ru");
  run = judge(dir, {dir.path("solution.cpp"), dir.path("data")}, russian);
  lines = linesOf(run.standardOutput);
  ASSERT_EQ(lines.size(), 2u) << run.standardOutput;
  EXPECT_TRUE(lines[0].ends_with("  Вместо \"←[2J\" ожидалось целое число")) << lines[0];

  // The file does not exist, so its name comes back in the fault. It holds an escape byte and a
  // bell, shown as an arrow and a dot.
  ProcessRun fault = judge(dir, {dir.path("\x1b]0;x\a.cpp"), dir.path("data")});
  EXPECT_EQ(linesOf(fault.standardError)[0],
            "judge: no solution or submissions folder " + dir.path("←]0;x•.cpp"));
}

struct TerminalRun {
  // Stays -1 when the judge is ended by a signal, so such a run cannot pass for an ordinary exit.
  int exitStatus = -1;
  std::string screen;
};

// The arguments are taken by value because execve wants pointers to writable characters. Those
// pointers lead into these strings, so the strings must not change before the call.
TerminalRun judgeOnTerminal(const TempDir& dir, std::vector<std::string> argv) {
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  // This is the whole environment of the judge, since execve passes on nothing else. A variable
  // set for the test process, such as a language, has no effect here.
  std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "TMPDIR=" + dir.path("tmp")};
  std::vector<char*> env;
  for (std::string& e : environment) env.push_back(e.data());
  env.push_back(nullptr);
  termios raw{};
  // Raw mode keeps the terminal from turning each LF into CR LF, so the screen holds exactly the
  // bytes the judge wrote.
  cfmakeraw(&raw);
  int terminal = -1;
  // The child gets the new terminal as its standard input, output and error, which is what makes
  // the judge show progress. The parent keeps the other end in terminal.
  pid_t child = forkpty(&terminal, nullptr, &raw, nullptr);
  if (child == 0) {
    execve(JUDGE_PROGRAM, args.data(), env.data());
    // Reached only if execve fails. _exit leaves without running the exit handlers or flushing the
    // buffers copied from the test process.
    _exit(127);
  }
  TerminalRun run;
  char block[4096];
  for (;;) {
    // On Linux the read fails with EIO once the last process has closed the terminal, so an error
    // other than EINTR is the normal end of the output.
    ssize_t n = read(terminal, block, sizeof block);
    if (n > 0)
      run.screen.append(block, static_cast<std::size_t>(n));
    else if (!(n < 0 && errno == EINTR))
      break;
  }
  close(terminal);
  int status = 0;
  // Waiting comes after reading to the end: a judge blocked on a full terminal buffer would
  // otherwise never exit.
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
  return run;
}

// In a pipe the rows alone (the other tests); on a terminal each step has a progress line that
// its row, or the summary, replaces.
TEST(Judge, ATerminalSeesProgress) {
  TempDir dir;
  writeData(dir);
  std::string solution = dir.write("solution.cpp", WrongOnSecret);
  TerminalRun run = judgeOnTerminal(dir, {"judge", solution, dir.path("data")});
  EXPECT_EQ(run.exitStatus, 1);
  // Back to the first column, then erase to the end of the line: the sequence that removes a
  // progress line.
  const std::string erase = "\r\x1b[K";
  std::vector<std::string> pieces;
  // Splits the screen at each erase sequence. When none is left, next becomes the size of the
  // text, and the following step ends the loop.
  for (std::size_t at = 0, next; at < run.screen.size(); at = next + erase.size()) {
    next = run.screen.find(erase, at);
    if (next == std::string::npos) next = run.screen.size();
    // Two erase sequences in a row leave nothing between them, and such empty pieces are dropped
    // so that the count below holds.
    if (next > at) pieces.push_back(run.screen.substr(at, next - at));
  }
  // The compilation, the progress and the row of sample/1, the progress of secret/1, and last its
  // row together with the summary.
  ASSERT_EQ(pieces.size(), 5u) << run.screen;
  EXPECT_EQ(pieces[0], "compiling " + solution + " ...");
  EXPECT_EQ(pieces[1], "sample/1 (test 1 of 2) ...");
  EXPECT_EQ(nameAndVerdict(pieces[2]), "sample/1 AC");
  EXPECT_EQ(pieces[3], "secret/1 (test 2 of 2) ...");
  // The last piece holds the row, an LF and the summary, because no progress line came between
  // them. Cutting after the first LF leaves the summary.
  EXPECT_EQ(withoutCounting(pieces[4].substr(pieces[4].find('\n') + 1)),
            "WA on secret/1 (test 2 of 2)");
}

// Ctrl-C, a SIGTERM, a closed terminal or a SIGQUIT while a solution runs: its processes ended, the
// temporary folder removed.
TEST(Judge, AnInterruptionEndsEveryProcess) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    // A new folder for each signal, so the ids written under one signal are not counted under the
    // next.
    TempDir dir;
    writeData(dir);
    std::string source = leavesChildren(dir);
    // Waits forever once its children are there.
    source.replace(source.find("int n;"), 6, "sleep(100); int n;");
    RunOptions options;
    options.whileRunning = [&](pid_t judgeProcess) {
      // Polls for at least 30 s in steps of 1 ms. If the children do not appear, the signal is
      // sent all the same and the count of ids below fails, so the test does not hang.
      for (int i = 0; i < 30000 && linesOf(dir.read("pids")).size() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      kill(judgeProcess, signal);
    };
    ProcessRun run = judge(dir, {dir.write("solution.cpp", source), dir.path("data")}, options);
    EXPECT_EQ(run.exitStatus, 1);
    // The solution is stopped on the first test, so no row and no summary may appear.
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError, "judge: interrupted\n");
    // Shows that the children really ran; without it, an empty file would let the check for
    // survivors pass.
    EXPECT_EQ(linesOf(dir.read("pids")).size(), 2u);
    EXPECT_TRUE(survivors(dir).empty());
    EXPECT_TRUE(tmpIsEmpty(dir));
  }
}

// In a submissions folder, the same for every worker running side by side.
TEST(Judge, AnInterruptionEndsEveryWorker) {
  TempDir dir;
  writeData(dir);
  std::string source = leavesChildren(dir);
  source.replace(source.find("int n;"), 6, "sleep(100); int n;");
  // Two side by side, where there are two processors.
  const std::size_t sideBySide = usableProcessors() > 1 ? 2 : 1;
  fs::create_directories(dir.path("submissions/accepted"));
  for (const char* name : {"first", "second"}) {
    // Both executables come from the same source and are built beforehand, so the signal does not
    // arrive during a compilation.
    ProcessRun compiled = runProcess(GXX, {"g++", "-o", dir.path("submissions/accepted/") + name,
                                           dir.write("waits.cpp", source)});
    ASSERT_EQ(compiled.exitStatus, 0) << compiled.standardError;
  }
  RunOptions options;
  options.whileRunning = [&](pid_t judgeProcess) {
    // Each run leaves two children.
    for (int i = 0; i < 30000 && linesOf(dir.read("pids")).size() < 2 * sideBySide; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(judgeProcess, SIGTERM);
  };
  // The solutions sleep for 100 s before answering, so with two processors both are still running
  // when the signal arrives.
  ProcessRun run = judge(dir, {dir.path("submissions"), dir.path("data"), "-j", "2"}, options);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, "judge: interrupted\n");
  EXPECT_EQ(linesOf(dir.read("pids")).size(), 2 * sideBySide);
  EXPECT_TRUE(survivors(dir).empty());
  EXPECT_TRUE(tmpIsEmpty(dir));
}

// Without DATA_DIR the problem's own tests, samples first.
TEST(Judge, TheProblemsOwnTestsByDefault) {
  TempDir dir;
  writeData(dir);
  // Counted from the package's folder, so adding a test to the problem does not break this one.
  // Only files ending in .in count, since each has its answer beside it.
  std::size_t count = 0;
  for (const char* group : {"sample", "secret"})
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(PACKAGE_DATA_DIR) / "data" / group))
      count += entry.path().extension() == ".in";
  // The malformed solution fails on the first test, which shows the order of the tests with one
  // row. The summary still gives the number of all tests.
  ProcessRun run = judge(dir, {dir.write("solution.cpp", Malformed)});
  EXPECT_EQ(run.exitStatus, 1);
  std::vector<std::string> lines = linesOf(run.standardOutput);
  ASSERT_EQ(lines.size(), 2u) << run.standardOutput;
  // The samples come before the secret tests, and 01 is the first of them.
  EXPECT_EQ(nameAndVerdict(lines[0]), "sample/01 PE");
  EXPECT_EQ(withoutCounting(lines[1]), "PE on sample/01 (test 1 of " + std::to_string(count) + ")");
}

// Installed, the judge takes only pathcover-check beside it, never a check of another package.
TEST(Judge, InstalledItTakesTheInstalledCheck) {
  TempDir dir;
  writeData(dir);
  // Builds the installed layout in a temporary folder: the programs in usr/bin and the problem's
  // limits in usr/share/pathcover.
  fs::create_directories(dir.path("usr/bin"));
  fs::create_directories(dir.path("usr/share/pathcover"));
  fs::copy_file(fs::path(PACKAGE_DATA_DIR) / "limits", dir.path("usr/share/pathcover/limits"));
  fs::copy_file(JUDGE_PROGRAM, dir.path("usr/bin/pathcover-judge"));
  // Put there under a name the judge must not accept, as is the checker for Kattis below. Both are
  // real programs, so taking either one would show as a different result.
  fs::copy_file(CHECK_EXECUTABLE, dir.path("usr/bin/check"));
  fs::copy_file(PROGRAMS_DIR "/check-kattis", dir.path("usr/bin/pathcover-kattis"));
  std::string solution = dir.write("solution.cpp", Accepted);
  std::string installed = dir.path("usr/bin/pathcover-judge");
  RunOptions options;
  // judge() starts the built program, not the installed copy, so the runs here set TMPDIR
  // themselves.
  options.environment.push_back("TMPDIR=" + dir.path("tmp"));
  ProcessRun run = runProcess(installed, {"pathcover-judge", solution, dir.path("data")}, options);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardError, "pathcover-judge: no pathcover-check beside the judge in " +
                                   dir.path("usr/bin") + "\n");
  // The same file under the right name is enough: the search goes by the name beside the judge.
  fs::rename(dir.path("usr/bin/check"), dir.path("usr/bin/pathcover-check"));
  run = runProcess(installed, {"pathcover-judge", solution, dir.path("data")}, options);
  EXPECT_EQ(run.exitStatus, 0) << run.standardError;
  EXPECT_EQ(linesOf(run.standardOutput).back().rfind("AC on all 2 tests", 0), 0u);
  // 100 MiB fit in the data folder's 128; without its limits file the problem's 64 hold.
  std::string allocates = dir.write("allocates.cpp", Allocates100MiB);
  run = runProcess(installed, {"pathcover-judge", allocates, dir.path("data")}, options);
  EXPECT_EQ(run.exitStatus, 0) << run.standardOutput;
  // The data folder's own limits come first. The problem's limits are used only after the next
  // line has removed those.
  dir.write("usr/share/pathcover/limits", "# the problem's\ntime_limit 1\nmemory_limit 64\n");
  fs::remove(dir.path("data/limits"));
  run = runProcess(installed, {"pathcover-judge", allocates, dir.path("data")}, options);
  EXPECT_EQ(run.exitStatus, 1);
  // The same solution that passed under 128 MiB now exceeds 64 MiB, which shows that the limits
  // were read from the shared folder.
  EXPECT_EQ(withoutCounting(linesOf(run.standardOutput).back()), "MLE on sample/1 (test 1 of 2)");
}

}  // namespace

namespace {

// Answers the path cover of a path on n vertices, from standard input, as `answer()`.
const char AnswerPath[] = R"(
#include <cstdio>
int readCount() {
  int n;
  return std::scanf("%d", &n) == 1 ? n : 0;
}
void answer(int n) {
  std::printf("1\n");
  for (int v = 1; v <= n; ++v) std::printf("%d ", v);
  std::printf("\n");
}
)";

// The judge cannot learn this CPU time from the solution's own process, because a child's time is
// added to its parent's only when the parent waits for it. Closing link[1] lets the parent's read
// end once the child has exited. SECONDS is set through withValues, and clock() counts the CPU
// time of the child alone.
const char SpinningChild[] = R"(
#include <unistd.h>
#include <ctime>
void spin(double seconds) {
  volatile unsigned x = 0;
  while (static_cast<double>(clock()) / CLOCKS_PER_SEC < seconds) x = x + 1;
}
// The answer comes from a child that spins first; the parent relays it and never waits.
int main() {
  int n = readCount();
  int link[2];
  if (pipe(link) != 0) return 1;
  if (fork() == 0) {
    spin(SECONDS);
    dup2(link[1], 1);
    answer(n);
    return 0;
  }
  close(link[1]);
  char block[256];
  for (ssize_t got; (got = read(link[0], block, sizeof block)) > 0;) fwrite(block, 1, got, stdout);
}
)";

// The ready pipe tells the parent that a block is touched, so the blocks are held at the same
// time. Each child closes held[1], so its read ends when the parent exits. The parent closes
// ready[1], so a child that failed gives an end of file and not an endless wait. The 300 ms leave
// time for a watching judge to see the memory.
const char MemoryInChildren[] = R"(
#include <cstring>
#include <cstdlib>
#include <unistd.h>
// Each child touches its block, says so, and holds it until the parent has answered; the parent
// answers a while after all of them hold theirs.
int main() {
  int n = readCount();
  int held[2], ready[2];
  if (pipe(held) != 0 || pipe(ready) != 0) return 1;
  for (int i = 0; i < CHILDREN; ++i)
    if (fork() == 0) {
      close(held[1]);
      char* block = static_cast<char*>(std::malloc(MIB << 20));
      if (block == nullptr) return 1;
      std::memset(block, 1, MIB << 20);
      if (write(ready[1], "", 1) != 1) return 1;
      char c;
      return static_cast<int>(read(held[0], &c, 1)) + block[12345];
    }
  close(ready[1]);
  char c;
  for (int i = 0; i < CHILDREN; ++i)
    if (read(ready[0], &c, 1) != 1) return 1;
  usleep(300000);
  answer(n);
}
)";

// Each level adds 201 bytes, so the path reaches about 300,000 bytes against the usual PATH_MAX of
// 4096. Removing it by full path names must fail, and keeping one descriptor open per level
// exceeds the 64 allowed. On secret/1, where n is 3, it exits with 1.
const char NestedFoldersThenExitOne[] = R"(
#include <sys/stat.h>
#include <unistd.h>
#include <string>
// On the first test it leaves 1,500 nested folders behind, their path far beyond PATH_MAX; on
// the second it fails.
int main() {
  int n = readCount();
  if (n == 3) return 1;
  std::string name(200, 'd');
  for (int i = 0; i < 1500; ++i)
    if (mkdir(name.c_str(), 0700) != 0 || chdir(name.c_str()) != 0) return 2;
  answer(n);
}
)";

// For n = 2 the answer takes 2 + 4 = 6 bytes, the blanks BYTES - 7 and the final LF one, so the
// output is exactly BYTES long. The LF is kept for the end, hence the - 1 in the loop.
const char WritesBytes[] = R"(
#include <cstring>
// The answer, padded with blanks to exactly BYTES bytes.
int main() {
  int n = readCount();
  long written = std::printf("1\n");
  for (int v = 1; v <= n; ++v) written += std::printf("%d ", v);
  static char blanks[1 << 16];
  std::memset(blanks, ' ', sizeof blanks);
  for (long left = BYTES - written - 1; left > 0; left -= sizeof blanks)
    std::fwrite(blanks, 1, left < static_cast<long>(sizeof blanks) ? left : sizeof blanks, stdout);
  std::printf("\n");
}
)";

// A link in its folder to a folder outside, and a folder no one may read, left behind.
std::string linksOutside(const TempDir& dir) {
  // A cleanup that followed the link would delete files outside the solution's folder, and one
  // that stopped at the folder with mode 0 would leave it behind. The test looks for both.
  return R"(
#include <sys/stat.h>
#include <unistd.h>
int main() {
  int n = readCount();
  if (symlink(")" +
         dir.path("outside") + R"(", "link") != 0) return 1;
  if (mkdir("closed", 0700) != 0 || mkdir("closed/inner", 0700) != 0) return 1;
  if (chmod("closed", 0) != 0) return 1;
  answer(n);
}
)";
}

std::string withValues(const char* source, const std::string& values) {
  // The readCount and answer functions come first, then the macros, then the program that uses
  // them. The values must end with an LF, or the source would run on in the #define line.
  return std::string(AnswerPath) + values + source;
}

// Processes whose environment holds `marker`: what a judging left running.
std::vector<std::string> processesMarked(const std::string& marker) {
  // The environment is inherited, so the marker also finds children that changed their session or
  // lost their parent. The marker is given only to the judge, so the test process does not match.
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
    std::string pid = entry.path().filename().string();
    // Only the folders of /proc whose names are all digits are processes.
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    // A process may end during the walk, and another user's may not be readable. The stream then
    // yields an empty text, which does not match.
    std::ifstream environ(entry.path() / "environ", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(environ)), std::istreambuf_iterator<char>());
    if (text.find(marker) != std::string::npos) found.push_back(pid);
  }
  return found;
}

struct HostileCase {
  const char* label;
  std::string source;
  std::vector<std::string> rows;  // each row's name and verdict
  std::string message;            // what the last row's message holds
  // The default of 0 asks for nothing, since no figure is below it. The checks can therefore run
  // for each case without a condition.
  double leastSeconds = 0;        // the first row's CPU time is at least this
  double leastMiB = 0;            // and its memory
  bool fewDescriptors = false;    // judged under ulimit -n 64
};

// The CPU time and the memory of a row: "NAME VERDICT SECONDS s MIB MiB ...".
std::pair<double, double> figuresOf(const std::string& row) {
  std::istringstream words(row);
  std::string name, verdict, unit;
  double seconds = 0, mib = 0;
  // A figure that cannot be read leaves 0, which fails the comparison in the cases that ask for a
  // least value.
  words >> name >> verdict >> seconds >> unit >> mib;
  return {seconds, mib};
}

// Submissions a contestant could write against the judge, each under both ways of counting: in
// a control group where the machine allows one, and by the judge's own watch, which
// --no-control-group forces. Every one gets its verdict, and nothing is left running. The
// temporary folders are in a relative TMPDIR.
TEST(Judge, HostileSubmissionsGetTheirVerdictUnderBothWaysOfCounting) {
  TempDir dir;
  writeData(dir);
  // Lies beside tmp and not in it, so the judge has no reason to touch it. The link made by one of
  // the solutions leads here.
  fs::create_directories(dir.path("outside"));
  dir.write("outside/kept", "kept\n");
  // 64 MiB, or 67,108,864 bytes. An output of exactly this size is accepted and one byte more is
  // OLE, which fixes the edge of the limit.
  const long limit = 64L << 20;
  // The children of one case hold 4 x 100 MiB, each below the limit of 128, so only the sum
  // exceeds it. The accepted cases ask for least figures: a child's 0.5 s must show as 0.45 s or
  // more and its 60 MiB as 60 or more, or the judge has missed the child.
  const HostileCase cases[] = {
      {"a child spins 2.5 s, never waited for",
       withValues(SpinningChild, "#define SECONDS 2.5\n"),
       {"sample/1 TLE"},
       "CPU time over 1 s"},
      {"a child spins 0.5 s, never waited for",
       withValues(SpinningChild, "#define SECONDS 0.5\n"),
       {"sample/1 AC", "secret/1 AC"},
       "",
       0.45},
      {"four children hold 100 MiB each against 128",
       withValues(MemoryInChildren, "#define CHILDREN 4\n#define MIB 100L\n"),
       {"sample/1 MLE"},
       "memory of all its processes over 128 MiB"},
      {"a child holds 60 MiB",
       withValues(MemoryInChildren, "#define CHILDREN 1\n#define MIB 60L\n"),
       {"sample/1 AC", "secret/1 AC"},
       "",
       0,
       60},
      {"1,500 nested folders, then exit status 1, with 64 descriptors",
       withValues(NestedFoldersThenExitOne, ""),
       {"sample/1 AC", "secret/1 RTE"},
       "exit status 1",
       0,
       0,
       true},
      {"an output of exactly 64 MiB",
       withValues(WritesBytes, "#define BYTES " + std::to_string(limit) + "L\n"),
       {"sample/1 AC", "secret/1 AC"},
       ""},
      {"an output of 64 MiB and a byte",
       withValues(WritesBytes, "#define BYTES " + std::to_string(limit + 1) + "L\n"),
       {"sample/1 OLE"},
       "output over 64 MiB"},
      {"a link outside and an unreadable folder left behind",
       withValues(linksOutside(dir).c_str(), ""),
       {"sample/1 AC", "secret/1 AC"},
       ""},
  };
  for (const HostileCase& c : cases) {
    std::string source = dir.write("hostile.cpp", c.source);
    for (bool groups : {true, false}) {
      SCOPED_TRACE(std::string(c.label) + (groups ? "" : ", --no-control-group"));
      // The process id of the test keeps apart two test runs on one machine, and the label keeps
      // the cases apart.
      std::string marker = "HOSTILE_ROW=" + std::to_string(getpid()) + "-" + c.label;
      std::vector<std::string> argv = {"judge", source, dir.path("data")};
      if (!groups) argv.push_back("--no-control-group");
      RunOptions options;
      options.workingDirectory = dir.path();
      // Relative to the working directory set above, so the judge must still find its folder after
      // a solution or the judge itself has changed directory.
      options.environment.push_back("TMPDIR=tmp");
      options.environment.push_back(marker);
      ProcessRun run;
      if (c.fewDescriptors) {
        // The shell's $0 is the judge, and the rest its arguments.
        argv[0] = JUDGE_PROGRAM;
        // sh takes the text after -c as the command, the next argument as $0 and the others as $@.
        // exec replaces the shell by the judge, which inherits the limit of 64 descriptors. That
        // is why argv[0] has just been set to the real path.
        argv.insert(argv.begin(), {"sh", "-c", "ulimit -n 64 && exec \"$0\" \"$@\""});
        run = runProcess("/bin/sh", argv, options);
      } else {
        run = runProcess(JUDGE_PROGRAM, argv, options);
      }
      EXPECT_EQ(run.standardError, "");
      std::vector<std::string> lines = linesOf(run.standardOutput);
      // The same rows are expected under both ways of counting, so neither may be more lenient
      // than the other.
      ASSERT_EQ(lines.size(), c.rows.size() + 1) << run.standardOutput;
      for (std::size_t i = 0; i < c.rows.size(); ++i)
        EXPECT_EQ(nameAndVerdict(lines[i]), c.rows[i]) << lines[i];
      const std::string& last = lines[c.rows.size() - 1];
      EXPECT_TRUE(c.message.empty() || last.ends_with("  " + c.message)) << last;
      // Only the first row's figures are compared with the least values, and that row is sample/1.
      auto [seconds, mib] = figuresOf(lines[0]);
      EXPECT_GE(seconds, c.leastSeconds) << lines[0];
      EXPECT_GE(mib, c.leastMiB) << lines[0];
      // Without the option nothing is demanded, because a machine may not allow control groups.
      // With it, the summary has to name the judge's own watch.
      EXPECT_TRUE(groups ||
                  lines.back().ends_with("; counted by watching its processes (no control group)"))
          << lines.back();
      EXPECT_EQ(processesMarked(marker), std::vector<std::string>{});
      EXPECT_TRUE(tmpIsEmpty(dir));
      // Still there after each run, so the cleanup removed the link and did not go through it.
      EXPECT_EQ(dir.read("outside/kept"), "kept\n");
    }
  }
}

}  // namespace

namespace {

// A submissions folder of compiled programs: each filed where it belongs but for
// wrong_answer/accepted, which is accepted everywhere.
void writeSubmissions(const TempDir& dir) {
  struct Filed {
    const char* name;
    const char* source;
  };
  // wrong_answer/accepted is misfiled on purpose: the tests need one row that is not as expected.
  // The counts of 5 submissions in the progress and summary texts depend on this table.
  const Filed filed[] = {{"accepted/right", Accepted},
                         {"wrong_answer/wrong", WrongOnSecret},
                         {"wrong_answer/malformed", Malformed},
                         {"wrong_answer/accepted", Accepted},
                         {"run_time_error/crash", Crash}};
  for (const Filed& f : filed) {
    // The folder comes from the part of the name before the slash. For wrong_answer it is called
    // three times, which does no harm.
    fs::create_directories(dir.path("submissions/" + fs::path(f.name).parent_path().string()));
    ProcessRun compiled =
        runProcess(GXX, {"g++", "-o", dir.path("submissions/" + std::string(f.name)),
                         dir.write(fs::path(f.name).filename().string() + ".cpp", f.source)});
    // In a helper this ends only the helper, not the test that called it. The failure is still
    // recorded.
    ASSERT_EQ(compiled.exitStatus, 0) << compiled.standardError;
  }
}

// A row's name, verdict, first failure and whether it is as filed.
std::string rowSummary(const std::string& row) {
  std::istringstream words(row);
  std::string name, verdict, first, failure;
  // Reading twice into first skips the two words between the verdict and the first failure. A row
  // without a failure has "-" there, so the result is for example "accepted/right AC - ok".
  words >> name >> verdict >> first >> first >> failure;
  return name + " " + verdict + " " + failure + " " + (row.ends_with("as expected") ? "ok" : "not");
}

std::size_t count(const std::string& text, const std::string& piece) {
  std::size_t found = 0;
  // The search goes on one byte after each match, so overlapping matches would count too; the
  // pieces searched for here cannot overlap.
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++found;
  return found;
}

// By default each submission up to its first failure; -j 2 runs two side by side and prints the
// same rows in the same order, and -j never passes the processors; --all gives the whole matrix,
// and --html its page.
TEST(Judge, ASubmissionsFolderIsJudgedWhole) {
  TempDir dir;
  writeData(dir);
  writeSubmissions(dir);
  // The folders come in a fixed order, with wrong_answer before run_time_error, and the names
  // within a folder are sorted. Two jobs may finish in another order, but the rows must not
  // change.
  const std::vector<std::string> rows = {"accepted/right AC - ok", "wrong_answer/accepted AC - not",
                                         "wrong_answer/malformed PE sample/1 ok",
                                         "wrong_answer/wrong WA secret/1 ok",
                                         "run_time_error/crash RTE sample/1 ok"};
  // More jobs than processors are as many as the processors.
  const unsigned processors = static_cast<unsigned>(usableProcessors());
  for (const char* jobs : {"1", "2", "1000"}) {
    SCOPED_TRACE(std::string("-j ") + jobs);
    ProcessRun run = judge(dir, {dir.path("submissions"), dir.path("data"), "-j", jobs});
    // One misfiled submission is enough for status 1.
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardError, "");
    std::vector<std::string> lines = linesOf(run.standardOutput);
    ASSERT_EQ(lines.size(), rows.size() + 1) << run.standardOutput;
    for (std::size_t i = 0; i < rows.size(); ++i)
      EXPECT_EQ(rowSummary(lines[i]), rows[i]) << lines[i];
    // With 4 processors, -j 1000 gives min(1000, 4) = 4, and the summary must say "4 side by
    // side". On one processor each round says "one at a time".
    unsigned used = std::min(static_cast<unsigned>(std::stoi(jobs)), processors);
    std::string how = used == 1 ? "one at a time" : std::to_string(used) + " side by side";
    EXPECT_EQ(withoutCounting(lines.back()),
              "4 of 5 submissions as expected; up to the first failure, " + how);
    EXPECT_TRUE(tmpIsEmpty(dir));
  }
  // Without the misfiled submission each one is as filed, so the next run must give status 0
  // although three of them fail.
  fs::remove_all(dir.path("submissions/wrong_answer/accepted"));
  // The options may stand between and after the two folder names. Without -j the submissions run
  // one at a time, as the summary below confirms.
  ProcessRun run = judge(
      dir, {dir.path("submissions"), "--all", dir.path("data"), "--html", dir.path("page.html")});
  EXPECT_EQ(run.exitStatus, 0) << run.standardOutput << run.standardError;
  EXPECT_EQ(withoutCounting(linesOf(run.standardOutput).back()),
            "4 of 4 submissions as expected; every test, one at a time");
  std::string page = dir.read("page.html");
  // Four submissions on two tests; the malformed output twice, the wrong one once, pictured.
  EXPECT_EQ(count(page, "<td class=\"AC\" title"), 3u);
  EXPECT_EQ(count(page, "<td class=\"PE\" title"), 2u);
  // Together 3 + 2 + 1 + 2 = 8 cells, four submissions on two tests. The right one has two AC and
  // the wrong one has one, for the sample.
  EXPECT_EQ(count(page, "<td class=\"WA\" title"), 1u);
  EXPECT_EQ(count(page, "<td class=\"RTE\" title"), 2u);
  EXPECT_EQ(count(page, "<img "), 3u);
  EXPECT_EQ(count(page, "src=\"data:image/svg+xml;base64,"), 3u);
  // The page must work as a single file, so it may load nothing: no script, link or remote
  // address. The pictures are inside it as data.
  for (const char* outside : {"<script", "http:", "https:", "src=\"file", "<link"})
    EXPECT_EQ(page.find(outside), std::string::npos) << outside;
  EXPECT_NE(page.find("every test, one at a time"), std::string::npos);
  EXPECT_TRUE(tmpIsEmpty(dir));
}

TEST(Judge, ASubmissionsFolderOfAnotherLayoutIsAFault) {
  TempDir dir;
  writeData(dir);
  fs::create_directories(dir.path("empty"));
  // One letter more than the folder name wrong_answer, so a misspelt folder is reported and not
  // silently skipped.
  fs::create_directories(dir.path("misspelt/wrong_answers"));
  fs::create_directories(dir.path("nested/accepted/more"));
  const std::pair<std::string, std::string> cases[] = {
      {"empty", "no submissions in " + dir.path("empty")},
      {"misspelt",
       dir.path("misspelt/wrong_answers") +
           " is not accepted/, wrong_answer/, time_limit_exceeded/ nor run_time_error/"},
      {"nested", dir.path("nested/accepted/more") + " is no submission: not a file"},
  };
  for (const auto& [folder, message] : cases) {
    SCOPED_TRACE(folder);
    ProcessRun run = judge(dir, {dir.path(folder), dir.path("data")});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardOutput, "");
    // The whole text is compared: one line without the usage, since the command line itself is
    // right.
    EXPECT_EQ(run.standardError, "judge: " + message + "\n");
    EXPECT_TRUE(tmpIsEmpty(dir));
  }
}

// On a terminal a progress line names the submission and the test; each row replaces it.
TEST(Judge, ATerminalSeesTheSubmissionsProgress) {
  TempDir dir;
  writeData(dir);
  writeSubmissions(dir);
  // Starts the judge without -j, and the progress texts below show one submission at a time, so
  // their order is fixed.
  TerminalRun run = judgeOnTerminal(dir, {"judge", dir.path("submissions"), dir.path("data")});
  EXPECT_EQ(run.exitStatus, 1);
  // The screen is searched for pieces and not split, because the full sequence is long. Each piece
  // includes the erase sequence, so it must replace what stood on the line before.
  EXPECT_NE(run.screen.find("\r\x1b[K0 of 5 done; accepted/right on sample/1 (test 1 of 2) ..."),
            std::string::npos)
      << run.screen;
  // The count of finished submissions has gone up by one after the first row.
  EXPECT_NE(run.screen.find("\r\x1b[K1 of 5 done; wrong_answer/accepted compiling ..."),
            std::string::npos)
      << run.screen;
  EXPECT_NE(run.screen.find("\r\x1b[Kaccepted/right  "), std::string::npos) << run.screen;
}

// The page opens in headless Chromium without a message on its console.
TEST(Judge, ChromiumShowsTheMatrixPageWithoutAnError) {
  const char chromium[] = "/usr/bin/chromium";
  // Without the browser the test is reported as skipped, not as passed.
  if (!fs::exists(chromium))
    GTEST_SKIP() << chromium << " is not installed (Debian: chromium), so no browser opens the "
                 << "page here";
  TempDir dir;
  writeData(dir);
  writeSubmissions(dir);
  // The result is not looked at: one submission is misfiled, so the status would be 1, and only
  // the page matters here.
  judge(dir, {dir.path("submissions"), dir.path("data"), "--all", "--html", dir.path("page.html")});
  std::vector<std::string> argv = {"chromium", "--headless"};
  // Chromium refuses to run as root inside its sandbox.
  if (geteuid() == 0) argv.push_back("--no-sandbox");
  for (const std::string& option :
       {std::string("--disable-gpu"), std::string("--enable-logging=stderr"),
        "--user-data-dir=" + dir.path("profile"), "--screenshot=" + dir.path("shot.png"),
        "file://" + dir.path("page.html")})
    argv.push_back(option);
  RunOptions options;
  // Replaces the list and does not add to it. HOME and the profile lie in the temporary folder, so
  // the browser leaves nothing in the user's own folders.
  options.environment = {"PATH=/usr/bin:/bin", "HOME=" + dir.path(), "LC_ALL=C.UTF-8"};
  ProcessRun run = runProcess(chromium, argv, options);
  EXPECT_EQ(run.exitStatus, 0) << run.standardError;
  // With logging sent to standard error, Chromium marks what a page writes to its console with
  // this word, so finding none means the page caused no message.
  EXPECT_EQ(run.standardError.find("CONSOLE"), std::string::npos) << run.standardError;
  // The screenshot shows that the page was really opened and drawn, since an exit status of 0
  // alone would not tell.
  EXPECT_TRUE(fs::exists(dir.path("shot.png")));
}

}  // namespace
