// The front ends on real processes: one table of tests, each run through every front end in
// English and in Russian and expected in that judge's protocol (exit status, and the exact bytes
// of each channel), with one row per judge saying how it is called and where each outcome goes;
// the bundled examples the same way; then how each front end is told its language, and each
// protocol's own edges.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace {

enum class Outcome { Accepted, WrongAnswer, PresentationError, Failure };
enum class Language { English, Russian };

struct JudgeCase {
  const char* label;
  std::optional<std::string> input;  // none: the file is missing
  std::string output;
  std::optional<std::string> answer;
  Outcome outcome;
  std::string english;  // the message line in English, without its line end
  std::string russian;  // the same in Russian, as check words it
};

const std::string Chain = "3\n1 2\n2 3\n";

std::string repeated(const std::string& piece, int count) {
  std::string pieces;
  for (int i = 0; i < count; ++i) pieces += piece;
  return pieces;
}

const JudgeCase JudgeCases[] = {
    {"accepted", Chain, "1\n1 2 3\n", "1\n", Outcome::Accepted, "accepted", "ok"},
    {"accepted up to a byte 26", Chain, "1\n1 2 3\n\x1a junk", "1\n", Outcome::Accepted, "accepted",
     "ok"},
    {"a repeated vertex", Chain, "2\n1 2\n2\n", "2\n", Outcome::WrongAnswer,
     "wrong answer: line 3: vertex 2 is visited twice",
     "WA Неверный ответ: вершина 2 принадлевит нескольким путям"},
    {"a repeat inside one path", "2\n1 2\n2 1\n", "1\n1 2 1\n", "1\n", Outcome::WrongAnswer,
     "wrong answer: line 2: vertex 1 is visited twice",
     "WA Неверный ответ: вершина 1 принадлевит нескольким путям"},
    {"a missing edge", "2\n1 2\n", "1\n2 1\n", "1\n", Outcome::WrongAnswer,
     "wrong answer: line 2: there is no edge 2 -> 1",
     "WA Неверный ответ: ребра (2,1) не существует"},
    {"a path starting above n", "2\n1 2\n", "2\n1 2\n\n3\n", "2\n", Outcome::WrongAnswer,
     "wrong answer: line 4: a path starts at 3, but the vertices are 1..2",
     "WA Неверный ответ: ребра (0,3) не существует"},
    {"a path in a graph of one vertex", "1\n", "1\n2\n", "1\n", Outcome::WrongAnswer,
     "wrong answer: line 2: a path starts at 2, but the only vertex is 1",
     "WA Неверный ответ: ребра (0,2) не существует"},
    {"a path in a graph without vertices", "0\n", "1 1\n", "0\n", Outcome::WrongAnswer,
     "wrong answer: line 1: a path starts at 1, but the graph has no vertices",
     "WA Неверный ответ: ребра (0,1) не существует"},
    {"an uncovered vertex", Chain, "1\n1 2\n", "1\n", Outcome::WrongAnswer,
     "wrong answer: vertex 3 is on no path",
     "WA Неверный ответ: через вершину 3 не проходит ни одного пути"},
    {"not optimal", Chain, "2\n1 2\n3\n", "1\n", Outcome::WrongAnswer,
     "wrong answer: 2 paths, but 1 is enough", "WA Неверный ответ: решение не оптимальное 2>1"},
    {"not optimal, more than one path needed", "4\n1 2\n", "4\n1\n2\n3\n4\n", "3\n",
     Outcome::WrongAnswer, "wrong answer: 4 paths, but 3 are enough",
     "WA Неверный ответ: решение не оптимальное 4>3"},
    {"extra output", Chain, "1\n1 2 3\n  3\n", "1\n", Outcome::PresentationError,
     "presentation error: line 3, column 3: more output after the last path",
     "PE Неверный формат вывода: Лишняя информация в выходном файле"},
    {"a malformed vertex", Chain, "1\n1 x\n", "1\n", Outcome::PresentationError,
     "presentation error: line 2, column 3: expected an integer, found \"x\"",
     "PE Неверный формат вывода: Вместо \"x\" ожидалось целое число"},
    {"a malformed count after CR LF lines", Chain, "\r\n\r\n  one\r\n", "1\n",
     Outcome::PresentationError,
     "presentation error: line 3, column 3: expected an integer, found \"one\"",
     "PE Неверный формат вывода: Вместо \"one\" ожидалось целое число"},
    {"a byte-order mark before the count", Chain,
     "\xEF\xBB\xBF"
     "1\n1 2 3\n",
     "1\n", Outcome::PresentationError,
     "presentation error: line 1, column 1: expected an integer, found \"\\xEF\\xBB\\xBF1\"",
     "PE Неверный формат вывода: Вместо \"я╗┐1\" ожидалось целое число"},
    {"a number in Cyrillic", Chain, "1\nтри\n", "1\n", Outcome::PresentationError,
     "presentation error: line 2, column 1: expected an integer, found "
     "\"\\xD1\\x82\\xD1\\x80\\xD0\\xB8\"",
     "PE Неверный формат вывода: Вместо \"╤В╤А╨╕\" ожидалось целое число"},
    {"a NUL byte after a vertex", Chain, std::string("1\n1 2 3\0\n", 10), "1\n",
     Outcome::PresentationError,
     "presentation error: line 2, column 5: expected an integer, found \"3\\x00\"",
     "PE Неверный формат вывода: Вместо \"3 \" ожидалось целое число"},
    // The backslash that begins every \xNN is one itself, so no token reads as another.
    {"a token spelling an escape", Chain, "1\n\\xEF\n", "1\n", Outcome::PresentationError,
     "presentation error: line 2, column 1: expected an integer, found \"\\x5CxEF\"",
     "PE Неверный формат вывода: Вместо \"\\xEF\" ожидалось целое число"},
    // Cut only between bytes, and never so that it looks like the end of the token.
    {"a long token of other bytes", Chain, "1\n" + repeated("\xE0", 200) + "\n", "1\n",
     Outcome::PresentationError,
     "presentation error: line 2, column 1: expected an integer, found \"" + repeated("\\xE0", 51) +
         "\"...",
     "PE Неверный формат вывода: Вместо \"" + repeated("р", 200) + "\" ожидалось целое число"},
    {"a vertex out of range", Chain, "1\n1 2 40000\n", "1\n", Outcome::PresentationError,
     "presentation error: line 2, column 5: the number 40000 is not in -32768..32767",
     "PE Неверный формат вывода: Слишком большое число (ожидалось Integer)"},
    {"a token too long", Chain, "1\n1 " + std::string(300, '7') + "\n", "1\n",
     Outcome::PresentationError,
     "presentation error: line 2, column 3: a token longer than 255 bytes",
     "PE Неверный формат вывода: Слишком длинная строка во входном файле"},
    {"fewer paths than announced", Chain, "2\n1 2 3\n", "2\n", Outcome::PresentationError,
     "presentation error: expected an integer after line 2, found the end of the output",
     "PE Неверный формат вывода: Неожиданный конец файла, ожидалось целое число"},
    {"an empty output", Chain, "", "1\n", Outcome::PresentationError,
     "presentation error: expected an integer, found an empty output",
     "PE Неверный формат вывода: Неожиданный конец файла, ожидалось целое число"},
    {"the contestant beats the jury", Chain, "1\n1 2 3\n", "2\n", Outcome::Failure,
     "judge error: the answer file answer: 2 paths, but the output covers the graph with 1",
     "ОШИБКА: решение больше ответа  1<2"},
    {"a defective input", "26\n", "0\n", "0\n", Outcome::Failure,
     "judge error: the input file input: the number of vertices 26 is not in 0..25",
     "ОШИБКА: Неверное число вершин 26 (input)"},
    {"an edge to vertex 0 in the input", "3\n1 0\n", "0\n", "0\n", Outcome::Failure,
     "judge error: the input file input: vertex 0 is not in 1..25",
     "ОШИБКА: Неверный номер вершины 0 (input)"},
    {"an input that ends inside an edge", "3\n1 2\n2\n", "1\n1 2 3\n", "1\n", Outcome::Failure,
     "judge error: the input file input: expected an integer after line 3, found the end of the "
     "file",
     "ОШИБКА: Неожиданный конец файла, ожидалось целое число (input)"},
    {"a defective answer", Chain, "1\n1 2 3\n", "x\n", Outcome::Failure,
     "judge error: the answer file answer, line 1, column 1: expected an integer, found \"x\"",
     "ОШИБКА: Вместо \"x\" ожидалось целое число (answer)"},
    {"an empty answer", Chain, "1\n1 2 3\n", "", Outcome::Failure,
     "judge error: the answer file answer: expected an integer, found an empty file",
     "ОШИБКА: Неожиданный конец файла, ожидалось целое число (answer)"},
    // A missing input or answer reads as empty, and the jury is told that it is missing.
    {"a missing input", std::nullopt, "1\n1 2 3\n", "1\n", Outcome::Failure,
     "judge error: the input file input does not exist (read as empty): expected an integer",
     "ОШИБКА: Неожиданный конец файла, ожидалось целое число (input)"},
    {"a missing answer", Chain, "1\n1 2 3\n", std::nullopt, Outcome::Failure,
     "judge error: the answer file answer does not exist (read as empty): expected an integer",
     "ОШИБКА: Неожиданный конец файла, ожидалось целое число (answer)"},
};

struct Channels {
  int status;
  std::string standardOutput;
  std::string standardError;
  std::string judgeMessage;  // judgemessage.txt, for the Kattis format
  std::string judgeError;    // judgeerror.txt, for the Kattis format
};

// In a judge's expected channels, the message line of the case at hand, in the language asked
// for; and CMS's line for its admins, always in English.
const std::string Message = "<the message line>";
const std::string AdminLine = "<the admins' line>";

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
     {{0, "1.0\n", "translate:success\n" + AdminLine, "", ""},
      {0, "0.0\n", Message + AdminLine, "", ""},
      {0, "0.0\n", Message + AdminLine, "", ""},
      {1, "", Message + AdminLine, "", ""}},
     " <input file> <answer file> <output file> [batch|outputonly]",
     {1, "", Message + AdminLine, "", ""}},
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

// The language a judge's program answers in when asked for `asked`: a check-polygon built from
// a package's check.cpp keeps the package's, POLYGON_LANGUAGE (empty for the build's programs).
Language spokenBy(const Judge& j, Language asked) {
  const std::string fixed = POLYGON_LANGUAGE;
  if (std::string(j.name) != "polygon" || fixed.empty()) return asked;
  return fixed == "ru" ? Language::Russian : Language::English;
}

// The environment that asks for a language: nothing for English, the default.
RunOptions inLanguage(Language language) {
  RunOptions options;
  if (language == Language::Russian) options.environment.push_back("PATHCOVER_LANGUAGE=ru");
  return options;
}

// The channels with the message line and the admins' line, each ended by its line feed, in place
// of the placeholders.
Channels withMessages(Channels channels, const std::string& message, const std::string& english) {
  for (std::string* channel : {&channels.standardOutput, &channels.standardError,
                               &channels.judgeMessage, &channels.judgeError}) {
    std::size_t at = channel->find(Message);
    if (at != std::string::npos) channel->replace(at, Message.size(), message + "\n");
    at = channel->find(AdminLine);
    if (at != std::string::npos)
      channel->replace(at, AdminLine.size(), "ADMIN_MESSAGE: " + english + "\n");
  }
  return channels;
}

// A judge's channels for an outcome and its message in both languages, as the program speaks.
Channels expected(const Judge& j, const Channels& channels, Language asked,
                  const std::string& english, const std::string& russian) {
  bool russianSpoken = spokenBy(j, asked) == Language::Russian;
  return withMessages(channels, russianSpoken ? russian : english, english);
}

// Runs one front end on the case's files (input, output, answer in a fresh folder).
Channels runJudge(const Judge& j, const TempDir& dir, RunOptions options = {},
                  const std::vector<std::string>& arguments = {}) {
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
  const std::vector<std::string>& given = arguments.empty() ? j.arguments : arguments;
  argv.insert(argv.end(), given.begin(), given.end());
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

const char* labelOf(Language language) {
  return language == Language::English ? "in English" : "with PATHCOVER_LANGUAGE=ru";
}

TEST(FrontEnds, EveryCaseInEveryProtocolInBothLanguages) {
  for (const JudgeCase& c : JudgeCases) {
    for (const Judge& j : Judges) {
      for (Language language : {Language::English, Language::Russian}) {
        SCOPED_TRACE(std::string(c.label) + " through " + j.name + " " + labelOf(language));
        TempDir dir;
        if (c.input) dir.write("input", *c.input);
        dir.write("output", c.output);
        if (c.answer) dir.write("answer", *c.answer);
        expectChannels(
            runJudge(j, dir, inLanguage(language)),
            expected(j, j.byOutcome[static_cast<int>(c.outcome)], language, c.english, c.russian));
      }
    }
  }
}

// Every folder of examples/, through every front end in both languages.
TEST(FrontEnds, TheExamples) {
  struct Example {
    const char* name;
    Outcome outcome;
    std::string english;
    std::string russian;
  };
  const Example examples[] = {
      {"accepted", Outcome::Accepted, "accepted", "ok"},
      {"extra-output", Outcome::PresentationError,
       "presentation error: line 4, column 1: more output after the last path",
       "PE Неверный формат вывода: Лишняя информация в выходном файле"},
      {"jury-beaten", Outcome::Failure,
       "judge error: the answer file answer: 2 paths, but the output covers the graph with 1",
       "ОШИБКА: решение больше ответа  1<2"},
      {"missing-edge", Outcome::WrongAnswer, "wrong answer: line 3: there is no edge 3 -> 4",
       "WA Неверный ответ: ребра (3,4) не существует"},
      {"not-optimal", Outcome::WrongAnswer, "wrong answer: 3 paths, but 2 are enough",
       "WA Неверный ответ: решение не оптимальное 3>2"},
      {"repeated-vertex", Outcome::WrongAnswer, "wrong answer: line 3: vertex 3 is visited twice",
       "WA Неверный ответ: вершина 3 принадлевит нескольким путям"},
      {"uncovered-vertex", Outcome::WrongAnswer, "wrong answer: vertex 4 is on no path",
       "WA Неверный ответ: через вершину 4 не проходит ни одного пути"},
  };
  auto contents = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  };
  std::set<std::string> inTable, onDisk;
  for (const auto& entry : std::filesystem::directory_iterator(EXAMPLES_DIR))
    onDisk.insert(entry.path().filename().string());
  for (const Example& e : examples) {
    inTable.insert(e.name);
    const std::filesystem::path folder = std::filesystem::path(EXAMPLES_DIR) / e.name;
    for (const Judge& j : Judges) {
      for (Language language : {Language::English, Language::Russian}) {
        SCOPED_TRACE(std::string(e.name) + " through " + j.name + " " + labelOf(language));
        TempDir dir;
        for (const char* file : {"input", "output", "answer"})
          dir.write(file, contents(folder / file));
        expectChannels(
            runJudge(j, dir, inLanguage(language)),
            expected(j, j.byOutcome[static_cast<int>(e.outcome)], language, e.english, e.russian));
      }
    }
  }
  EXPECT_EQ(inTable, onDisk) << "each example needs its row here";
}

// How a front end is told its language: PATHCOVER_LANGUAGE=ru alone asks for Russian, and the
// Kattis format's validator flags, which follow the feedback folder, say it too and come first.
TEST(FrontEnds, TheLanguageAskedFor) {
  struct Case {
    const char* label;
    std::string environment;  // PATHCOVER_LANGUAGE's value; unset when empty
    std::vector<std::string> kattisFlags;
    Language spoken;
  };
  const Case cases[] = {
      {"unset", "", {}, Language::English},
      {"en", "en", {}, Language::English},
      {"ru", "ru", {}, Language::Russian},
      {"upper case is another value", "RU", {}, Language::English},
      {"a locale is another value", "ru_RU.UTF-8", {}, Language::English},
      {"the Kattis flag", "", {"--language=ru"}, Language::Russian},
      {"the Kattis flag as two arguments", "", {"--other", "--language", "ru"}, Language::Russian},
      {"the Kattis flag before the environment", "ru", {"--language=en"}, Language::English},
      {"the last Kattis flag", "", {"--language=ru", "--language=de"}, Language::English},
  };
  const std::string english = "wrong answer: line 2: there is no edge 2 -> 1";
  const std::string russian = "WA Неверный ответ: ребра (2,1) не существует";
  for (const Case& c : cases) {
    for (const Judge& j : Judges) {
      bool kattis = std::string(j.name) == "kattis";
      if (!c.kattisFlags.empty() && !kattis) continue;
      SCOPED_TRACE(std::string(c.label) + " through " + j.name);
      TempDir dir;
      dir.write("input", "2\n1 2\n");
      dir.write("output", "1\n2 1\n");
      dir.write("answer", "1\n");
      RunOptions options;
      if (!c.environment.empty())
        options.environment.push_back("PATHCOVER_LANGUAGE=" + c.environment);
      std::vector<std::string> arguments;
      if (kattis) {
        arguments = {"input", "answer", "feedback/"};
        arguments.insert(arguments.end(), c.kattisFlags.begin(), c.kattisFlags.end());
      }
      expectChannels(runJudge(j, dir, options, arguments),
                     expected(j, j.byOutcome[static_cast<int>(Outcome::WrongAnswer)], c.spoken,
                              english, russian));
    }
  }
}

// A file the judge gave that cannot be opened is the check's failure in every protocol, whatever
// its role: here an answer that the unprivileged user may not read.
TEST(FrontEnds, AnUnreadableFileIsAFailure) {
  for (const Judge& j : Judges) {
    for (Language language : {Language::English, Language::Russian}) {
      SCOPED_TRACE(std::string(j.name) + " " + labelOf(language));
      TempDir dir;
      dir.write("input", Chain);
      dir.write("output", "1\n1 2 3\n");
      dir.write("answer", "1\n");
      chmod(dir.path("answer").c_str(), 0);
      RunOptions options = inLanguage(language);
      options.unprivileged = true;
      expectChannels(runJudge(j, dir, options),
                     expected(j, j.byOutcome[static_cast<int>(Outcome::Failure)], language,
                              "judge error: the answer file answer cannot be opened",
                              "ОШИБКА: Ошибка открытия файла answer"));
    }
  }
}

TEST(FrontEnds, WrongArgumentCountsAreFailures) {
  for (const Judge& j : Judges) {
    std::string name = std::string("check-") + j.name;
    // The started name without its folder, as --help shows it.
    for (const std::string& started : {name, "/opt/judge/" + name}) {
      for (Language language : {Language::English, Language::Russian}) {
        SCOPED_TRACE(started + " " + labelOf(language));
        std::string usage = name + PROGRAM_SUFFIX + j.usageArguments;
        ProcessRun run = runProcess(programOf(j), {started, "only-one"}, inLanguage(language));
        expectChannels(
            {run.exitStatus, run.standardOutput, run.standardError, "", ""},
            expected(j, j.usage, language, "judge error: wrong arguments; usage: " + usage,
                     "ОШИБКА: Тестирующая программа должна вызываться со следующими параметрами: " +
                         usage));
      }
    }
  }
}

// CMS's BatchAndOutput task type adds how the test was answered; the check is the same either way,
// and any other fourth word, or a fifth argument, is still a wrong call.
TEST(FrontEnds, CmsTakesBatchAndOutputsFourthArgument) {
  const Judge& cms = judgeNamed("cms");
  for (const char* word : {"batch", "outputonly"}) {
    for (const JudgeCase& c : JudgeCases) {
      SCOPED_TRACE(std::string(c.label) + " with " + word);
      TempDir dir;
      if (c.input) dir.write("input", *c.input);
      dir.write("output", c.output);
      if (c.answer) dir.write("answer", *c.answer);
      expectChannels(runJudge(cms, dir, {}, {"input", "answer", "output", word}),
                     expected(cms, cms.byOutcome[static_cast<int>(c.outcome)], Language::English,
                              c.english, c.russian));
    }
  }
  const std::string usage = "judge error: wrong arguments; usage: check-cms" +
                            std::string(PROGRAM_SUFFIX) + cms.usageArguments;
  const std::vector<std::string> wrongCalls[] = {
      {"input", "answer", "output", "Batch"},
      {"input", "answer", "output", "output"},
      {"input", "answer", "output", ""},
      {"input", "answer", "output", "batch", "batch"},
  };
  for (const std::vector<std::string>& arguments : wrongCalls) {
    SCOPED_TRACE(arguments.back() + " last of " + std::to_string(arguments.size()));
    TempDir dir;
    dir.write("input", Chain);
    dir.write("output", "1\n1 2 3\n");
    dir.write("answer", "1\n");
    expectChannels(runJudge(cms, dir, {}, arguments),
                   expected(cms, cms.usage, Language::English, usage, ""));
  }
}

TEST(FrontEnds, KattisFeedbackFolder) {
  struct Case {
    const char* label;
    Language language;
    std::string accepted, cannotWrite, closedInput, closedInputUnderWine;
  };
  const Case cases[] = {
      {"in English", Language::English, "accepted\n",
       "judge error: cannot write missing/judgemessage.txt\n",
       "judge error: the output on standard input cannot be opened\n",
       "judge error: the output on standard input cannot be read\n"},
      {"with PATHCOVER_LANGUAGE=ru", Language::Russian, "ok\n",
       "ОШИБКА: Невозможно создать файл с результатом проверки missing/judgemessage.txt\n",
       "ОШИБКА: Ошибка открытия файла <стандартный ввод>\n",
       "ОШИБКА: Ошибка чтения файла <стандартный ввод>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    dir.write("input", Chain);
    dir.write("output", "1\n1 2 3\n");
    dir.write("answer", "1\n");
    std::filesystem::create_directory(dir.path("feedback"));
    RunOptions options = inLanguage(c.language);
    options.workingDirectory = dir.path();
    options.standardInput = dir.path("output");
    const std::string program = programOf(judgeNamed("kattis"));

    // The separator the format promises at the end of the folder may be missing.
    ProcessRun run = runProcess(program, {program, "input", "answer", "feedback"}, options);
    EXPECT_EQ(run.exitStatus, 42);
    EXPECT_EQ(dir.read("feedback/judgemessage.txt"), c.accepted);

    // A folder that cannot hold the message makes the check fail, with the reason on stderr.
    run = runProcess(program, {program, "input", "answer", "missing/"}, options);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardError, c.cannotWrite);

    // A closed standard input is the judge's fault, not the contestant's. (Linux finds it closed
    // at the open; under wine it is a handle that fails at the first read.)
    options.standardInput = "";
    run = runProcess(program, {program, "input", "answer", "feedback/"}, options);
    EXPECT_EQ(run.exitStatus, 1);
    std::string message = dir.read("feedback/judgemessage.txt");
    EXPECT_TRUE(message == c.closedInput ||
                (PROGRAM_SUFFIX[0] != '\0' && message == c.closedInputUnderWine))
        << message;
    EXPECT_EQ(dir.read("feedback/judgeerror.txt"), message);
  }
}

// The contestant's output comes to check-kattis on a pipe, which cannot be read twice: the lines
// are counted as it is read, across its blocks of 64 KiB.
TEST(FrontEnds, KattisCountsTheLinesOfAPipe) {
  struct Case {
    const char* label;
    std::string output;
    std::string message;
  };
  // 30,000 blank lines of 6 bytes: 180,000 bytes, across two block ends.
  const std::string blankLines = [] {
    std::string lines;
    for (int i = 0; i < 30000; ++i) lines += "  \t \r\n";
    return lines;
  }();
  const std::string longLine(200000, ' ');
  const Case cases[] = {
      {"a missing edge after blank lines", "1\n" + blankLines + "2 1\n",
       "wrong answer: line 30002: there is no edge 2 -> 1"},
      {"extra output after blank lines", "1\n1 2\n" + blankLines + "   9\n",
       "presentation error: line 30003, column 4: more output after the last path"},
      {"a token after a long line of blanks", "1\n" + longLine + "x\n",
       "presentation error: line 2, column 200001: expected an integer, found \"x\""},
      {"the end after blank lines", "2\n1 2\n" + blankLines,
       "presentation error: expected an integer after line 30002, found the end of the output"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    dir.write("input", "2\n1 2\n");
    dir.write("answer", "1\n");
    dir.write("output", c.output);
    std::filesystem::create_directory(dir.path("feedback"));
    RunOptions options;
    options.workingDirectory = dir.path();
    ProcessRun run = runProcess(
        "/bin/sh",
        {"sh", "-c", "cat output | \"$0\" input answer feedback/", programOf(judgeNamed("kattis"))},
        options);
    EXPECT_EQ(run.exitStatus, 43);
    EXPECT_EQ(dir.read("feedback/judgemessage.txt"), c.message + "\n");
  }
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
  const std::string Cannot = "judge error: cannot write feedback/";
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
       "", "accepted\n"},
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

// CMS rejects control characters and the code points U+0080 to U+00BF in a message: the Russian
// line shows such glyphs as "?", and the English lines have nothing but printable ASCII.
TEST(FrontEnds, CmsMessageCharacters) {
  TempDir dir;
  dir.write("input", Chain);
  // ° (0xF8), · (0xFA), ¤ (0xFD), no-break space (0xFF), ¶ (0x14), § (0x15), ☺ (0x01), р (0xE0)
  dir.write("output", "1\n1 \xF8\xFA\xFD\xFF\x14\x15\x01\xE0\n");
  dir.write("answer", "1\n");
  const std::string english =
      "presentation error: line 2, column 3: expected an integer, found "
      "\"\\xF8\\xFA\\xFD\\xFF\\x14\\x15\\x01\\xE0\"\n";
  Channels run = runJudge(judgeNamed("cms"), dir);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput, "0.0\n");
  EXPECT_EQ(run.standardError, english + "ADMIN_MESSAGE: " + english);
  run = runJudge(judgeNamed("cms"), dir, inLanguage(Language::Russian));
  EXPECT_EQ(run.standardError,
            "PE Неверный формат вывода: Вместо \"??????☺р\" ожидалось целое число\n"
            "ADMIN_MESSAGE: " +
                english);
  // The other front ends keep the glyphs in Russian.
  EXPECT_EQ(runJudge(judgeNamed("ejudge"), dir, inLanguage(Language::Russian)).standardError,
            "PE Неверный формат вывода: Вместо \"°·¤\u00A0¶§☺р\" ожидалось целое число\n");
}

}  // namespace
