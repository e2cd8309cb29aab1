// Faults around the check on the real programs: a result file, a console or a message file that
// cannot be written (a full device, a file-size limit), an interrupt while a file blocks, and a
// huge output. None may crash a program, be taken for a verdict it did not reach, or make its
// memory grow with the file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cp866_bytes.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace {

const std::string Graph = "3\n1 2\n2 3\n";
const std::string Cover = "1\n1 2 3\n";
const std::string ResultFailure = "ОШИБКА Невозможно создать файл с результатом проверки ";
// CMS's two lines: the contestant's and the admins'.
const std::string OutcomeFailure =
    "judge error: cannot write standard output\n"
    "ADMIN_MESSAGE: judge error: cannot write standard output\n";
const std::string RussianOutcomeFailure =
    "ОШИБКА: Невозможно создать файл с результатом проверки <стандартный вывод>\n"
    "ADMIN_MESSAGE: judge error: cannot write standard output\n";
const std::string SolveFailure = "<standard output>: cannot write\n";

struct FaultCase {
  const char* label;
  std::string resultFile;  // relative to the case's folder, or absolute; empty for none
  ErrorChannel standardError;
  bool unprivileged;
  int status;
  std::string console;
  bool resultWritten;  // the result file "result" must hold the accepted verdict
};

const FaultCase FaultCases[] = {
    {"result file on a full device", "/dev/full", ErrorChannel::Captured, false, 5,
     ResultFailure + "/dev/full \r\n", false},
    {"result file in a missing folder", "missing/result", ErrorChannel::Captured, false, 5,
     ResultFailure + "missing/result \r\n", false},
    {"result file naming a folder", "folder", ErrorChannel::Captured, false, 5,
     ResultFailure + "folder \r\n", false},
    {"result file in a read-only folder", "locked/result", ErrorChannel::Captured, true, 5,
     ResultFailure + "locked/result \r\n", false},
    {"console closed", "", ErrorChannel::Closed, false, 0, "", false},
    {"console closed, result file", "result", ErrorChannel::Closed, false, 0, "", true},
    {"console a pipe nobody reads", "", ErrorChannel::BrokenPipe, false, 0, "", false},
    {"console a pipe nobody reads, result file", "result", ErrorChannel::BrokenPipe, false, 0, "",
     true},
};

TEST(Faults, Table) {
  for (const FaultCase& c : FaultCases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    dir.write("input", Graph);
    dir.write("output", Cover);
    dir.write("answer", "1\n");
    std::filesystem::create_directory(dir.path("folder"));
    std::filesystem::create_directory(dir.path("locked"));
    chmod(dir.path("locked").c_str(), 0555);
    // Unprivileged runs need a copy of the program that every user can reach.
    std::string checker = dir.path("check");
    std::filesystem::copy_file(CHECK_EXECUTABLE, checker);
    std::vector<std::string> argv = {"check", "input", "output", "answer"};
    if (!c.resultFile.empty()) argv.push_back(c.resultFile);
    RunOptions options;
    options.workingDirectory = dir.path();
    options.standardError = c.standardError;
    options.unprivileged = c.unprivileged;
    ProcessRun run = runProcess(checker, argv, options);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitStatus, c.status);
    EXPECT_EQ(run.standardError, c.console);
    EXPECT_EQ(run.standardOutput, "");
    if (c.resultWritten) {
      EXPECT_EQ(dir.read("result"),
                ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = \r\n");
    }
  }
}

// The files the output-failure tables run the programs on: a test, its cover, a wrong output and
// the answer.
void writeOutputFiles(TempDir& dir) {
  dir.write("input", Graph);
  dir.write("output", Cover);
  dir.write("wrong", "1\n2 1\n");
  dir.write("answer", "1\n");
}

// The program's name, then the arguments separated by spaces.
std::vector<std::string> commandLine(const char* program, const char* arguments) {
  std::vector<std::string> argv = {program};
  std::istringstream words(arguments);
  for (std::string argument; words >> argument;) argv.push_back(argument);
  return argv;
}

// Under a file-size limit a write past it fails like any other, instead of ending the program by
// a signal: a result or message file is a failure of the check, and a console or message on a
// file keeps the verdict's exit status. The limit is 0, and a pipe is no file it applies to.
TEST(Faults, FileSizeLimit) {
  struct Case {
    const char* label;
    const char* program;
    const char* arguments;  // separated by spaces; the contestant's output is on standard input
    ErrorChannel errorChannel;
    int status;
    std::string standardError;
  };
  const std::string MessageFailure = "judge error: cannot write feedback/judgemessage.txt\n";
  const Case cases[] = {
      {"the result file", "check", "input output answer result", ErrorChannel::Pipe, 5,
       ResultFailure + "result \r\n"},
      {"the console on a file", "check", "input wrong answer", ErrorChannel::Captured, 1, ""},
      {"the Kattis message file", "check-kattis", "input answer feedback/", ErrorChannel::Pipe, 1,
       MessageFailure},
      {"the ejudge message on a file", "check-ejudge", "input wrong answer", ErrorChannel::Captured,
       5, ""},
      {"the Polygon message on standard output", "check-polygon", "input wrong answer",
       ErrorChannel::Captured, 1, ""},
      {"the CMS outcome", "check-cms", "input answer output", ErrorChannel::Pipe, 1,
       OutcomeFailure},
      {"solve's output", "solve", "input", ErrorChannel::Pipe, 1, SolveFailure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    writeOutputFiles(dir);
    std::filesystem::create_directory(dir.path("feedback"));
    std::vector<std::string> argv = commandLine(c.program, c.arguments);
    RunOptions options;
    options.workingDirectory = dir.path();
    options.standardInput = dir.path("output");
    options.standardError = c.errorChannel;
    options.fileSizeLimit = 0;
    ProcessRun run = runProcess(std::string(PROGRAMS_DIR) + "/" + c.program, argv, options);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitStatus, c.status);
    EXPECT_EQ(run.standardError, c.standardError);
    EXPECT_EQ(run.standardOutput, "");
  }
}

// Where standard output is the main output, one that cannot be written is a failure: the CMS
// outcome, and solve's optimal output.
TEST(Faults, MainOutputCannotBeWritten) {
  struct Case {
    const char* label;
    const char* program;
    const char* arguments;  // separated by spaces
    OutputChannel standardOutput;
    std::string standardError;
    bool russian = false;  // with PATHCOVER_LANGUAGE=ru
  };
  const Case cases[] = {
      {"an accepted CMS outcome on a full device", "check-cms", "input answer output",
       OutputChannel::FullDevice, OutcomeFailure},
      {"a rejected CMS outcome, the output closed", "check-cms", "input answer wrong",
       OutputChannel::Closed, OutcomeFailure},
      {"a rejected CMS outcome on a full device, in Russian", "check-cms", "input answer wrong",
       OutputChannel::FullDevice, RussianOutcomeFailure, true},
      {"solve on a full device", "solve", "input", OutputChannel::FullDevice, SolveFailure},
      {"solve with its output closed", "solve", "input", OutputChannel::Closed, SolveFailure},
      {"solve --count on a full device", "solve", "input --count", OutputChannel::FullDevice,
       SolveFailure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    writeOutputFiles(dir);
    std::vector<std::string> argv = commandLine(c.program, c.arguments);
    RunOptions options;
    options.workingDirectory = dir.path();
    options.standardOutput = c.standardOutput;
    if (c.russian) options.environment.push_back("PATHCOVER_LANGUAGE=ru");
    ProcessRun run = runProcess(std::string(PROGRAMS_DIR) + "/" + c.program, argv, options);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardError, c.standardError);
  }
}

// An input that is a FIFO, held open for writing but never written, blocks the checker in its
// first read; an interrupt then ends it with status 255, no report and no result file. The
// interrupt is sent once the checker has opened the input, which it does only after its
// handlers are in place; a checker that never gets there fails the test instead of hanging it.
TEST(Faults, InterruptWhileAFileBlocks) {
  TempDir dir;
  ASSERT_EQ(mkfifo(dir.path("input").c_str(), 0644), 0);
  dir.write("output", Cover);
  dir.write("answer", "1\n");
  int writer = open(dir.path("input").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  int opens = inotify_init1(IN_CLOEXEC);
  ASSERT_GE(opens, 0);
  ASSERT_GE(inotify_add_watch(opens, dir.path("input").c_str(), IN_OPEN), 0);
  RunOptions options;
  options.workingDirectory = dir.path();
  options.whileRunning = [&](pid_t checker) {
    pollfd opened = {opens, POLLIN, 0};
    if (poll(&opened, 1, 60 * 1000) != 1) {
      ADD_FAILURE() << "the checker did not open its input within a minute";
      kill(checker, SIGKILL);
      return;
    }
    kill(checker, SIGINT);
  };
  ProcessRun run = runChecker({"input", "output", "answer", "result"}, options);
  close(opens);
  close(writer);
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exitStatus, 255);
  EXPECT_EQ(run.standardError, "");
  EXPECT_FALSE(dir.exists("result"));
}

// Blanks after the paths are read to the end by the final test for extra output, in memory
// that does not depend on the file's size; zero bytes (a sparse file) are extra output.
TEST(Faults, HugeOutputAfterValidPaths) {
  TempDir dir;
  dir.write("input", Graph);
  dir.write("answer", "1\n");
  auto writeOutput = [&](const std::string& name, std::size_t mebibytes) {
    std::ofstream out(dir.path(name), std::ios::binary);
    out << Cover;
    std::string block;
    while (block.size() < (1u << 20)) block += " \t \r\n  \n";
    block.resize(1u << 20);
    for (std::size_t i = 0; i < mebibytes; ++i) out << block;
    out << "\n";
  };
  writeOutput("small", 1);
  writeOutput("huge", 400);
  int sparse = open(dir.path("sparse").c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_EQ(write(sparse, Cover.data(), Cover.size()), static_cast<ssize_t>(Cover.size()));
  ASSERT_EQ(ftruncate(sparse, 400l << 20), 0);
  close(sparse);

  RunOptions options;
  options.workingDirectory = dir.path();
  ProcessRun small = runChecker({"input", "small", "answer"}, options);
  ProcessRun huge = runChecker({"input", "huge", "answer"}, options);
  EXPECT_EQ(small.exitStatus, 0);
  EXPECT_EQ(huge.exitStatus, 0);
  EXPECT_EQ(huge.standardError, "ok  \r\n");
  EXPECT_LT(huge.peakMemoryKiB, small.peakMemoryKiB + 1024) << "memory grew with the file";

  ProcessRun zeros = runChecker({"input", "sparse", "answer"}, options);
  EXPECT_EQ(zeros.exitStatus, 2);
  EXPECT_EQ(zeros.standardError,
            "PE Неверный формат вывода Лишняя информация в выходном файле \r\n");
}

}  // namespace
