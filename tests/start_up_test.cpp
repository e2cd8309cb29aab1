// Start-up on real processes: the command line, the order in which the files are opened, and
// how each open can fail, including for a checker that may only read its files.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/cp866_bytes.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace {

const std::string Usage =
    "ОШИБКА Тестирующая программа должна вызываться со следующими параметрами:\r\n";
const std::string UsageArguments = " <input file> <output file> <answer file> [<result file>] \r\n";

TEST(StartUp, WrongArgumentCountShowsUsage) {
  struct Case {
    const char* label;
    std::vector<std::string> argv;
    std::string programName;
  };
  const Case cases[] = {
      {"no arguments", {"check"}, "check"},
      {"two arguments", {"check", "a", "b"}, "check"},
      {"five arguments", {"check", "a", "b", "c", "result", "e"}, "check"},
      {"a path with backslashes", {"C:\\TOOLS\\CHK.EXE"}, "CHK.EXE"},
      {"slashes and a drive do not separate", {"C:/tools/chk"}, "C:/tools/chk"},
      {"a long path still yields its name", {std::string(300, 'd') + "\\name.exe"}, "name.exe"},
      {"a UTF-8 name is shown as its characters", {"C:\\ПРОВЕРКА\\чек"}, "чек"},
      {"no program path at all", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    RunOptions options;
    options.workingDirectory = dir.path();
    ProcessRun run = runProcess(CHECK_EXECUTABLE, c.argv, options);
    EXPECT_EQ(run.exitStatus, 5);
    EXPECT_EQ(run.standardError, Usage + c.programName + UsageArguments);
    EXPECT_EQ(run.standardOutput, "");
    // No file is read or written: in particular the fourth of five is no result file.
    EXPECT_FALSE(dir.exists("result"));
  }
}

struct OpenCase {
  const char* label;
  std::vector<std::string> arguments;  // names inside the case's folder
  int status;
  std::string console;
  // What the file "result" holds afterwards, where the arguments name it; empty: not looked at.
  std::string result = "";
};

const std::string TooLong(300, 'n');

// The folder holds a valid test: "input", "output", "answer"; "folder" is a directory, "socket"
// a socket and "loop" a link to itself. Only a name that leads to nothing is missing; any other
// open that fails is a failure, whatever the file's role, even for a root that may read anything.
const OpenCase OpenCases[] = {
    {"a valid test", {"input", "output", "answer"}, 0, "ok  \r\n"},
    {"a name with a space is one argument", {"my input", "output", "answer"}, 0, "ok  \r\n"},
    {"a missing output is the contestant's fault",
     {"input", "missing", "answer"},
     2,
     "PE Неверный формат вывода Отсутствует файл missing \r\n"},
    {"a missing input reads as empty",
     {"missing", "output", "answer"},
     5,
     "ОШИБКА Неожиданный конец файла, ожидалось целое число (missing) \r\n"},
    {"a missing answer reads as empty",
     {"input", "output", "missing"},
     5,
     "ОШИБКА Неожиданный конец файла, ожидалось целое число (missing) \r\n"},
    {"an output that is a directory",
     {"input", "folder", "answer"},
     5,
     "ОШИБКА Ошибка открытия файла folder \r\n"},
    {"the input is opened first",
     {"folder", "missing", "answer"},
     5,
     "ОШИБКА Ошибка открытия файла folder \r\n"},
    {"a name through a file is missing",
     {"input", "output/x", "answer"},
     2,
     "PE Неверный формат вывода Отсутствует файл output/x \r\n"},
    {"an output that is a socket",
     {"input", "socket", "answer"},
     5,
     "ОШИБКА Ошибка открытия файла socket \r\n"},
    {"an input in a loop of links",
     {"loop", "output", "answer"},
     5,
     "ОШИБКА Ошибка открытия файла loop \r\n"},
    {"an answer whose name is too long",
     {"input", "output", TooLong},
     5,
     // The console's grey text, a blank and the comment, is cut to 255 characters.
     "ОШИБКА Ошибка открытия файла " + TooLong.substr(0, 255 - 23)},
    {"a failed read is a failure, not an end",
     {"input", "/proc/self/mem", "answer"},
     5,
     "ОШИБКА Ошибка чтения файла /proc/self/mem \r\n"},
    {"a missing output with a result file is a verdict",
     {"input", "missing", "answer", "result"},
     0,
     "",
     bytesOf(".Result Number = 2\r\n"
             ".Result Description = PE Неверный формат вывода\r\n"
             ".Check Comments = Отсутствует файл missing\r\n"_cp866)},
    {"an empty fourth name is no result file", {"input", "output", "answer", ""}, 0, "ok  \r\n"},
};

void writeValidTest(const TempDir& dir) {
  dir.write("input", "3\n1 2\n2 3\n");
  dir.write("my input", "3\n1 2\n2 3\n");
  dir.write("output", "1\n1 2 3\n");
  dir.write("answer", "1\n");
  std::filesystem::create_directory(dir.path("folder"));
  std::filesystem::create_symlink("loop", dir.path("loop"));
  // A socket stays in the folder once it is bound; the open that follows is refused.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string socketPath = dir.path("socket");
  socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
  int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
  close(listener);
}

TEST(StartUp, OpeningTheFiles) {
  for (const OpenCase& c : OpenCases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    writeValidTest(dir);
    RunOptions options;
    options.workingDirectory = dir.path();
    ProcessRun run = runChecker(c.arguments, options);
    EXPECT_EQ(run.exitStatus, c.status);
    EXPECT_EQ(run.standardError, c.console);
    if (!c.result.empty()) {
      EXPECT_EQ(dir.read("result"), c.result);
    }
  }
}

// Judges give a checker test files it may only read, often owned by someone else.
TEST(StartUp, ReadOnlyFilesForAnUnprivilegedUser) {
  TempDir dir;
  writeValidTest(dir);
  std::string checker = dir.path("check");
  std::filesystem::copy_file(CHECK_EXECUTABLE, checker);
  for (const char* name : {"input", "output", "answer"}) chmod(dir.path(name).c_str(), 0444);
  RunOptions options;
  options.workingDirectory = dir.path();
  options.unprivileged = true;

  ProcessRun run = runProcess(checker, {"check", "input", "output", "answer"}, options);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.standardError, "ok  \r\n");
}

// Permissions bite only an unprivileged user: without read permission a file of any role cannot
// be opened, and that is the judge's mistake, not the contestant's.
TEST(StartUp, UnreadableFilesAreFailures) {
  for (const char* name : {"input", "output", "answer"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    writeValidTest(dir);
    std::string checker = dir.path("check");
    std::filesystem::copy_file(CHECK_EXECUTABLE, checker);
    chmod(dir.path(name).c_str(), 0);
    RunOptions options;
    options.workingDirectory = dir.path();
    options.unprivileged = true;

    ProcessRun run = runProcess(checker, {"check", "input", "output", "answer"}, options);
    EXPECT_EQ(run.exitStatus, 5);
    EXPECT_EQ(run.standardError, "ОШИБКА Ошибка открытия файла " + std::string(name) + " \r\n");
  }
}

// Names are opened whole, never cut to the length that messages show.
TEST(StartUp, NamesLongerThanATextAreOpenedWhole) {
  TempDir dir;
  writeValidTest(dir);
  std::string deep = dir.path();
  for (int i = 0; i < 3; ++i) deep += "/" + std::string(100, 'a' + i);
  std::filesystem::create_directories(deep);
  std::string input = deep + "/input";
  std::filesystem::copy_file(dir.path("input"), input);
  std::string result = deep + "/result";
  ASSERT_GT(result.size(), 255u);

  ProcessRun run = runChecker({input, dir.path("output"), dir.path("answer"), result});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(dir.read(result.substr(dir.path().size() + 1)),
            ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = \r\n");
}

}  // namespace
