// The front ends on real processes: one table of tests, each run through every front end and
// expected in that judge's protocol (exit status, and the exact bytes of each channel), then
// each protocol's own edges.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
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

std::string judge(const char* name) {
  return std::string(PROGRAMS_DIR) + "/check-" + name;
}

// Runs one front end on the case's files (input, output, answer in a fresh folder).
Channels runJudge(const char* name, const TempDir& dir, RunOptions options = {}) {
  options.workingDirectory = dir.path();
  std::string program = judge(name);
  if (options.unprivileged) {
    // A copy that every user can reach.
    std::string copy = dir.path(std::string("check-") + name);
    std::filesystem::copy_file(program, copy);
    program = copy;
  }
  std::vector<std::string> argv = {program, "input", "output", "answer"};
  if (std::string(name) == "kattis") {
    std::filesystem::create_directory(dir.path("feedback"));
    chmod(dir.path("feedback").c_str(), 0777);  // for an unprivileged user too
    argv = {program, "input", "answer", "feedback/", "--extra", "flags"};
    options.standardInput = dir.path("output");
  } else if (std::string(name) == "cms") {
    argv = {program, "input", "answer", "output"};
  }
  ProcessRun run = runProcess(program, argv, options);
  return {run.exitStatus, run.standardOutput, run.standardError,
          dir.read("feedback/judgemessage.txt"), dir.read("feedback/judgeerror.txt")};
}

Channels expected(const char* name, Outcome outcome, const std::string& message) {
  std::string line = message + "\n";
  std::string judgeName = name;
  int index = static_cast<int>(outcome);
  static const int KattisStatus[] = {42, 43, 43, 1};
  static const int EjudgeStatus[] = {0, 5, 4, 6};
  static const int PolygonStatus[] = {0, 1, 2, 3};
  if (judgeName == "kattis")
    return {KattisStatus[index], "", "", line, outcome == Outcome::Failure ? line : ""};
  if (judgeName == "cms") {
    if (outcome == Outcome::Accepted) return {0, "1.0\n", "translate:success\n", "", ""};
    if (outcome == Outcome::Failure) return {1, "", line, "", ""};
    return {0, "0.0\n", line, "", ""};
  }
  if (judgeName == "ejudge") return {EjudgeStatus[index], "", line, "", ""};
  return {PolygonStatus[index], line, "", "", ""};
}

const char* const Judges[] = {"kattis", "cms", "ejudge", "polygon"};

void expectChannels(const Channels& run, const Channels& want) {
  EXPECT_EQ(run.status, want.status);
  EXPECT_EQ(run.standardOutput, want.standardOutput);
  EXPECT_EQ(run.standardError, want.standardError);
  EXPECT_EQ(run.judgeMessage, want.judgeMessage);
  EXPECT_EQ(run.judgeError, want.judgeError);
}

TEST(FrontEnds, EveryCaseInEveryProtocol) {
  for (const JudgeCase& c : JudgeCases) {
    for (const char* name : Judges) {
      SCOPED_TRACE(std::string(c.label) + " through " + name);
      TempDir dir;
      dir.write("input", c.input);
      dir.write("output", c.output);
      dir.write("answer", c.answer);
      expectChannels(runJudge(name, dir), expected(name, c.outcome, c.message));
    }
  }
}

// A file the judge gave that cannot be opened is the check's failure in every protocol, whatever
// its role: here an answer that the unprivileged user may not read.
TEST(FrontEnds, AnUnreadableFileIsAFailure) {
  for (const char* name : Judges) {
    SCOPED_TRACE(name);
    TempDir dir;
    dir.write("input", Chain);
    dir.write("output", "1\n1 2 3\n");
    dir.write("answer", "1\n");
    chmod(dir.path("answer").c_str(), 0);
    RunOptions options;
    options.unprivileged = true;
    expectChannels(runJudge(name, dir, options),
                   expected(name, Outcome::Failure, "ОШИБКА: Ошибка открытия файла answer"));
  }
}

TEST(FrontEnds, WrongArgumentCountsAreFailures) {
  const std::string usage =
      "ОШИБКА: Тестирующая программа должна вызываться со следующими параметрами: ";
  struct Case {
    const char* judge;
    std::string arguments;
    Channels want;
  };
  const Case cases[] = {
      {"kattis",
       " <input file> <answer file> <feedback folder> < <output file>",
       {1, "", "", "", ""}},
      {"cms", " <input file> <answer file> <output file>", {1, "", "", "", ""}},
      {"ejudge", " <input file> <output file> <answer file>", {6, "", "", "", ""}},
      {"polygon", " <input file> <output file> <answer file>", {3, "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.judge);
    std::string line = usage + "check-" + c.judge + PROGRAM_SUFFIX + c.arguments + "\n";
    Channels want = c.want;
    (std::string(c.judge) == "polygon" ? want.standardOutput : want.standardError) = line;
    ProcessRun run = runProcess(judge(c.judge), {"check-" + std::string(c.judge), "only-one"});
    expectChannels({run.exitStatus, run.standardOutput, run.standardError, "", ""}, want);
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
  const std::string program = judge("kattis");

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
    ProcessRun run =
        runProcess(judge("kattis"), {"check-kattis", "input", "answer", "feedback/"}, options);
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
  Channels run = runJudge("cms", dir);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput, "0.0\n");
  EXPECT_EQ(run.standardError,
            "PE Неверный формат вывода: Вместо \"??????☺р\" ожидалось целое число\n");
  // The other front ends keep the glyphs.
  EXPECT_EQ(runJudge("polygon", dir).standardOutput,
            "PE Неверный формат вывода: Вместо \"°·¤\u00A0¶§☺р\" ожидалось целое число\n");
}

}  // namespace
