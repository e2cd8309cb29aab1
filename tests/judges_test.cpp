// The front ends on real processes: one table of tests, each run through every front end and
// expected in that judge's protocol (exit status, and the exact bytes of each channel), with one
// row per judge saying how it is called and where each outcome goes; then each protocol's own
// edges.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace {

enum class Outcome { Accepted, WrongAnswer, PresentationError, Failure };

struct JudgeCase {
  const char* label;
  std::string input;
  std::string output;
  std::string answer;
  Outcome outcome;
  std::string message;  // the message line, without its line end
};

const std::string Chain = "3\n1 2\n2 3\n";

const JudgeCase JudgeCases[] = {
    {"accepted", Chain, "1\n1 2 3\n", "1\n", Outcome::Accepted, "ok"},
    {"accepted up to a byte 26", Chain, "1\n1 2 3\n\x1a junk", "1\n", Outcome::Accepted, "ok"},
    {"a repeated vertex", Chain, "2\n1 2\n2\n", "2\n", Outcome::WrongAnswer,
     "WA Неверный ответ: вершина 2 принадлевит нескольким путям"},
    {"a missing edge", "2\n1 2\n", "1\n2 1\n", "1\n", Outcome::WrongAnswer,
     "WA Неверный ответ: ребра (2,1) не существует"},
    {"not optimal", Chain, "2\n1 2\n3\n", "1\n", Outcome::WrongAnswer,
     "WA Неверный ответ: решение не оптимальное 2>1"},
    {"extra output", Chain, "1\n1 2 3\n3\n", "1\n", Outcome::PresentationError,
     "PE Неверный формат вывода: Лишняя информация в выходном файле"},
    {"a malformed vertex", Chain, "1\n1 x\n", "1\n", Outcome::PresentationError,
     "PE Неверный формат вывода: Вместо \"x\" ожидалось целое число"},
    {"fewer paths than announced", Chain, "2\n1 2 3\n", "2\n", Outcome::PresentationError,
     "PE Неверный формат вывода: Неожиданный конец файла, ожидалось целое число"},
    {"the contestant beats the jury", Chain, "1\n1 2 3\n", "2\n", Outcome::Failure,
     "ОШИБКА: решение больше ответа  1<2"},
    {"a defective input", "26\n", "0\n", "0\n", Outcome::Failure,
     "ОШИБКА: Неверное число вершин 26 (input)"},
    {"a defective answer", Chain, "1\n1 2 3\n", "x\n", Outcome::Failure,
     "ОШИБКА: Вместо \"x\" ожидалось целое число (answer)"},
};

struct Channels {
  int status;
  std::string standardOutput;
  std::string standardError;
  std::string judgeMessage;  // judgemessage.txt, for the Kattis format
  std::string judgeError;    // judgeerror.txt, for the Kattis format
};

// In a judge's expected channels, the message line of the case at hand.
const std::string Message = "<the message line>";

// One front end's protocol: how it is called and where each outcome goes.
struct Judge {
  const char* name;
  std::vector<std::string> arguments;  // after the program's path
  bool outputOnStandardInput;
  Channels byOutcome[4];  // in the order of Outcome
  std::string usageArguments;
  Channels usage;  // a wrong argument count
};

const Judge Judges[] = {
    {"kattis",
     {"input", "answer", "feedback/", "--extra", "flags"},
     true,
     {{42, "", "", Message, ""},
      {43, "", "", Message, ""},
      {43, "", "", Message, ""},
      {1, "", "", Message, Message}},
     " <input file> <answer file> <feedback folder> < <output file>",
     {1, "", Message, "", ""}},
    {"cms",
     {"input", "answer", "output"},
     false,
     {{0, "1.0\n", "translate:success\n", "", ""},
      {0, "0.0\n", Message, "", ""},
      {0, "0.0\n", Message, "", ""},
      {1, "", Message, "", ""}},
     " <input file> <answer file> <output file>",
     {1, "", Message, "", ""}},
    {"ejudge",
     {"input", "output", "answer"},
     false,
     {{0, "", Message, "", ""},
      {5, "", Message, "", ""},
      {4, "", Message, "", ""},
      {6, "", Message, "", ""}},
     " <input file> <output file> <answer file>",
     {6, "", Message, "", ""}},
    {"polygon",
     {"input", "output", "answer"},
     false,
     {{0, Message, "", "", ""},
      {1, Message, "", "", ""},
      {2, Message, "", "", ""},
      {3, Message, "", "", ""}},
     " <input file> <output file> <answer file>",
     {3, Message, "", "", ""}},
};

const Judge& judgeNamed(const std::string& name) {
  for (const Judge& j : Judges)
    if (name == j.name) return j;
  throw std::invalid_argument("no judge " + name);
}

std::string programOf(const Judge& j) {
  return std::string(PROGRAMS_DIR) + "/check-" + j.name;
}

// The channels with the message line, ended by its line feed, in place of Message.
Channels withMessage(Channels channels, const std::string& message) {
  for (std::string* channel : {&channels.standardOutput, &channels.standardError,
                               &channels.judgeMessage, &channels.judgeError})
    if (*channel == Message) *channel = message + "\n";
  return channels;
}

// Runs one front end on the case's files (input, output, answer in a fresh folder).
Channels runJudge(const Judge& j, const TempDir& dir, RunOptions options = {}) {
  options.workingDirectory = dir.path();
  std::string program = programOf(j);
  if (options.unprivileged) {
    // A copy that every user can reach.
    std::string copy = dir.path(std::string("check-") + j.name);
    std::filesystem::copy_file(program, copy);
    program = copy;
  }
  std::filesystem::create_directory(dir.path("feedback"));
  chmod(dir.path("feedback").c_str(), 0777);  // for an unprivileged user too
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), j.arguments.begin(), j.arguments.end());
  if (j.outputOnStandardInput) options.standardInput = dir.path("output");
  ProcessRun run = runProcess(program, argv, options);
  return {run.exitStatus, run.standardOutput, run.standardError,
          dir.read("feedback/judgemessage.txt"), dir.read("feedback/judgeerror.txt")};
}

void expectChannels(const Channels& run, const Channels& want) {
  EXPECT_EQ(run.status, want.status);
  EXPECT_EQ(run.standardOutput, want.standardOutput);
  EXPECT_EQ(run.standardError, want.standardError);
  EXPECT_EQ(run.judgeMessage, want.judgeMessage);
  EXPECT_EQ(run.judgeError, want.judgeError);
}

TEST(FrontEnds, EveryCaseInEveryProtocol) {
  for (const JudgeCase& c : JudgeCases) {
    for (const Judge& j : Judges) {
      SCOPED_TRACE(std::string(c.label) + " through " + j.name);
      TempDir dir;
      dir.write("input", c.input);
      dir.write("output", c.output);
      dir.write("answer", c.answer);
      expectChannels(runJudge(j, dir),
                     withMessage(j.byOutcome[static_cast<int>(c.outcome)], c.message));
    }
  }
}

// A file the judge gave that cannot be opened is the check's failure in every protocol, whatever
// its role: here an answer that the unprivileged user may not read.
TEST(FrontEnds, AnUnreadableFileIsAFailure) {
  for (const Judge& j : Judges) {
    SCOPED_TRACE(j.name);
    TempDir dir;
    dir.write("input", Chain);
    dir.write("output", "1\n1 2 3\n");
    dir.write("answer", "1\n");
    chmod(dir.path("answer").c_str(), 0);
    RunOptions options;
    options.unprivileged = true;
    expectChannels(runJudge(j, dir, options),
                   withMessage(j.byOutcome[static_cast<int>(Outcome::Failure)],
                               "ОШИБКА: Ошибка открытия файла answer"));
  }
}

TEST(FrontEnds, WrongArgumentCountsAreFailures) {
  const std::string usage =
      "ОШИБКА: Тестирующая программа должна вызываться со следующими параметрами: ";
  for (const Judge& j : Judges) {
    SCOPED_TRACE(j.name);
    std::string name = std::string("check-") + j.name;
    // The started name without its folder, as --help shows it.
    for (const std::string& started : {name, "/opt/judge/" + name}) {
      ProcessRun run = runProcess(programOf(j), {started, "only-one"});
      expectChannels({run.exitStatus, run.standardOutput, run.standardError, "", ""},
                     withMessage(j.usage, usage + name + PROGRAM_SUFFIX + j.usageArguments));
    }
  }
}

TEST(FrontEnds, KattisFeedbackFolder) {
  TempDir dir;
  dir.write("input", Chain);
  dir.write("output", "1\n1 2 3\n");
  dir.write("answer", "1\n");
  std::filesystem::create_directory(dir.path("feedback"));
  RunOptions options;
  options.workingDirectory = dir.path();
  options.standardInput = dir.path("output");
  const std::string program = programOf(judgeNamed("kattis"));

  // The separator the format promises at the end of the folder may be missing.
  ProcessRun run = runProcess(program, {program, "input", "answer", "feedback"}, options);
  EXPECT_EQ(run.exitStatus, 42);
  EXPECT_EQ(dir.read("feedback/judgemessage.txt"), "ok\n");

  // A folder that cannot hold the message makes the check fail, with the reason on stderr.
  run = runProcess(program, {program, "input", "answer", "missing/"}, options);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardError,
            "ОШИБКА: Невозможно создать файл с результатом проверки missing/judgemessage.txt\n");

  // A closed standard input is the judge's fault, not the contestant's. (Linux finds it closed
  // at the open; under wine it is a handle that fails at the first read.)
  options.standardInput = "";
  run = runProcess(program, {program, "input", "answer", "feedback/"}, options);
  EXPECT_EQ(run.exitStatus, 1);
  std::string message = dir.read("feedback/judgemessage.txt");
  EXPECT_TRUE(
      message == "ОШИБКА: Ошибка открытия файла <стандартный ввод>\n" ||
      (PROGRAM_SUFFIX[0] != '\0' && message == "ОШИБКА: Ошибка чтения файла <стандартный ввод>\n"))
      << message;
  EXPECT_EQ(dir.read("feedback/judgeerror.txt"), message);
}

// A link planted in the feedback folder is never written through, dangling or not: the message
// file is then one that cannot be written, and no file of the folder is written, not even one
// that opened. judgeerror.txt is written, and so must be safe, only on a failure.
TEST(FrontEnds, KattisFeedbackFolderLinks) {
  if (PROGRAM_SUFFIX[0] != '\0')
    GTEST_SKIP() << "wine shows a Linux link as the file it leads to, never as a link";
  struct Case {
    const char* label;
    const char* link;    // in the feedback folder
    const char* target;  // relative to the link
    std::string answer;  // "1" accepts, "2" is a failure of the check
    int status;
    std::string standardError;
    // When it is not the link; "old" when the file was there before and must stay so.
    std::string judgeMessage;
  };
  const std::string Cannot = "ОШИБКА: Невозможно создать файл с результатом проверки feedback/";
  const Case cases[] = {
      {"judgemessage.txt to a file outside", "judgemessage.txt", "../victim", "1", 1,
       Cannot + "judgemessage.txt\n", ""},
      {"judgemessage.txt dangling", "judgemessage.txt", "../created", "1", 1,
       Cannot + "judgemessage.txt\n", ""},
      {"judgeerror.txt to a file outside, on a failure", "judgeerror.txt", "../victim", "2", 1,
       Cannot + "judgeerror.txt\n", "old"},
      {"judgeerror.txt dangling, on a failure", "judgeerror.txt", "../created", "2", 1,
       Cannot + "judgeerror.txt\n", "old"},
      {"judgeerror.txt, not written on an accepted output", "judgeerror.txt", "../victim", "1", 42,
       "", "ok\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    dir.write("input", Chain);
    dir.write("output", "1\n1 2 3\n");
    dir.write("answer", c.answer);
    dir.write("victim", "victim");
    std::filesystem::create_directory(dir.path("feedback"));
    if (c.judgeMessage == "old") dir.write("feedback/judgemessage.txt", "old");
    std::filesystem::create_symlink(c.target, dir.path("feedback/") + c.link);
    RunOptions options;
    options.workingDirectory = dir.path();
    options.standardInput = dir.path("output");
    ProcessRun run = runProcess(programOf(judgeNamed("kattis")),
                                {"check-kattis", "input", "answer", "feedback/"}, options);
    EXPECT_EQ(run.exitStatus, c.status);
    EXPECT_EQ(run.standardError, c.standardError);
    if (std::string(c.link) != "judgemessage.txt") {
      EXPECT_EQ(dir.read("feedback/judgemessage.txt"), c.judgeMessage);
    }
    EXPECT_EQ(dir.read("victim"), "victim");
    EXPECT_FALSE(dir.exists("created"));
  }
}

// CMS rejects control characters and the code points U+0080 to U+00BF in a message.
TEST(FrontEnds, CmsMessageCharacters) {
  TempDir dir;
  dir.write("input", Chain);
  // ° (0xF8), · (0xFA), ¤ (0xFD), no-break space (0xFF), ¶ (0x14), § (0x15), ☺ (0x01), р (0xE0)
  dir.write("output", "1\n1 \xF8\xFA\xFD\xFF\x14\x15\x01\xE0\n");
  dir.write("answer", "1\n");
  Channels run = runJudge(judgeNamed("cms"), dir);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput, "0.0\n");
  EXPECT_EQ(run.standardError,
            "PE Неверный формат вывода: Вместо \"??????☺р\" ожидалось целое число\n");
  // The other front ends keep the glyphs.
  EXPECT_EQ(runJudge(judgeNamed("polygon"), dir).standardOutput,
            "PE Неверный формат вывода: Вместо \"°·¤\u00A0¶§☺р\" ожидалось целое число\n");
}

}  // namespace
