// The path cover check on the real program: one table of tests (files in, exit status, the
// console's exact text and, where one is named, the result file's bytes out), in the order the
// check makes its decisions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cp866_bytes.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace {

// One row: the contents of the three files and what the program must answer. The status is 0 for
// an accepted output, 1 for a wrong one, 2 for a malformed one and 5 for a failure of the check
// itself.
struct CheckCase {
  const char* label;
  std::string input;
  std::string output;
  std::string answer;
  int status;
  std::string console;
  // With a result file named, the bytes it must hold afterwards; empty: the row names none.
  std::string result = "";
};

// Put into the result file before the run. A failure must leave these bytes in place, and a
// verdict must replace them entirely.
constexpr char Untouched[] = "a result file from an earlier run";

// The first number is the count of vertices; pairs follow up to the end of the file, with no count
// of edges given.
const std::string Chain = "3\n1 2\n2 3\n";  // 1 -> 2 -> 3
// Two spaces, because the comment between them is empty.
const std::string Ok = "ok  \r\n";
// The helpers mirror the console line: code, title, comment, and a space before the line end. The
// input or answer is named inside the comment itself, as in failure(EndOfFile + " (input)").
std::string wrong(const std::string& comment) {
  return "WA Неверный ответ " + comment + " \r\n";
}
std::string malformed(const std::string& comment) {
  return "PE Неверный формат вывода " + comment + " \r\n";
}
std::string failure(const std::string& comment) {
  return "ОШИБКА " + comment + " \r\n";
}
const std::string EndOfFile = "Неожиданный конец файла, ожидалось целое число";

// A path's first vertex is checked as an edge from 0, so with n = 2 a path starting at 3 gives the
// missing edge (0,3). A later vertex needs only a listed edge: 1 3 2 passes there when 1->3 and
// 3->2 are given. A repeated vertex is reported before a missing edge, except that a number
// outside the tables, such as 30, is an edge fault even when repeated. Uncovered vertices come
// next, the lowest first, and the answer is read last. A vertex beyond 16 bits is malformed
// output, not a missing edge.
const CheckCase CheckCases[] = {
    // Verdicts
    {"one path covers a chain", Chain, "1\n1 2 3\n", "1\n", 0, Ok},
    {"the contestant beats the jury", Chain, "1\n1 2 3\n", "2\n", 5,
     failure("решение больше ответа  1<2")},
    {"more paths than the jury", Chain, "2\n1 2\n3\n", "1\n", 1,
     wrong("решение не оптимальное 2>1")},
    {"a path may start anywhere", "3\n1 2\n", "2\n1 2\n3\n", "2\n", 0, Ok},
    {"a repeat is found before the missing edge", Chain, "2\n1 2\n2\n", "2\n", 1,
     wrong("вершина 2 принадлевит нескольким путям")},
    {"a repeat inside one path", "2\n1 2\n2 1\n", "1\n1 2 1\n", "1\n", 1,
     wrong("вершина 1 принадлевит нескольким путям")},
    {"edges are directed", "2\n1 2\n", "1\n2 1\n", "1\n", 1, wrong("ребра (2,1) не существует")},
    {"no paths leave every vertex uncovered", Chain, "0\n", "1\n", 1,
     wrong("через вершину 1 не проходит ни одного пути")},
    {"the lowest uncovered vertex is named", "4\n1 2\n", "2\n1 2\n4\n", "2\n", 1,
     wrong("через вершину 3 не проходит ни одного пути")},
    {"a path cannot start above n", "2\n1 2\n", "2\n1 2\n3\n", "2\n", 1,
     wrong("ребра (0,3) не существует")},
    {"a vertex above n may follow along a listed edge", "2\n1 3\n3 2\n", "1\n1 3 2\n", "1\n", 0,
     Ok},
    {"a negative count reads no paths", "0\n", "-1\n", "-1\n", 0, Ok},
    {"an empty graph is covered by no paths", "0\n", "0\n", "0\n", 0, Ok},
    // Extra and missing output
    {"an extra line after the paths", Chain, "1\n1 2 3\n3\n", "1\n", 2,
     malformed("Лишняя информация в выходном файле")},
    {"fewer paths than announced", Chain, "3\n1 2 3\n", "3\n", 2, malformed(EndOfFile)},
    {"a malformed vertex", Chain, "1\n1 x\n", "1\n", 2,
     malformed("Вместо \"x\" ожидалось целое число")},
    {"a byte 26 ends the output", Chain, "1\n1 2 3\n\x1a junk", "1\n", 0, Ok},
    // Line structure
    {"the count and the first path share a line", "3\n1 2\n", "2 1 2\n3\n", "2\n", 0, Ok},
    {"blank lines between paths", "3\n1 2\n", "2\n\n1 2\n\n \n3\n", "2\n", 0, Ok},
    {"CR LF line ends", "3\r\n1 2\r\n", "2\r\n1 2\r\n3\r\n", "2\r\n", 0, Ok},
    {"the last path ends at the end of the file", "3\n1 2\n", "2\n1 2\n3", "2", 0, Ok},
    {"tabs separate the numbers of a path", Chain, "1\n1\t2 \t3\n", "1\n", 0, Ok},
    {"a line end ends a path", Chain, "1\n1\n2 3\n", "1\n", 1,
     wrong("через вершину 2 не проходит ни одного пути")},
    {"the input's line structure does not matter", "3 1\n2 2\n3", "1\n1 2 3\n", "1\n", 0, Ok},
    // Defects in the jury's files
    {"an odd count of edge numbers", "3\n1 2\n2\n", "1\n1 2 3\n", "1\n", 5,
     failure(EndOfFile + " (input)")},
    {"a malformed answer", Chain, "1\n1 2 3\n", "one\n", 5,
     failure("Вместо \"one\" ожидалось целое число (answer)")},
    {"the answer is read only after valid paths", Chain, "1\n2 1\n", "one\n", 1,
     wrong("ребра (2,1) не существует")},
    {"only the first number of the answer is read", Chain, "1\n1 2 3\n", "1 junk\n", 0, Ok},
    // Numbers outside the tables
    {"n above 25", "26\n", "0\n", "0\n", 5, failure("Неверное число вершин 26 (input)")},
    {"n below 0", "-1\n", "0\n", "0\n", 5, failure("Неверное число вершин -1 (input)")},
    {"n of 25", "25\n",
     "25\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n"
     "20\n21\n22\n23\n24\n25\n",
     "25\n", 0, Ok},
    {"an edge from vertex 0", "3\n0 1\n", "0\n", "0\n", 5,
     failure("Неверный номер вершины 0 (input)")},
    {"an edge to vertex 26", "3\n1 26\n", "0\n", "0\n", 5,
     failure("Неверный номер вершины 26 (input)")},
    {"the source is named before the target", "3\n-1 30\n", "0\n", "0\n", 5,
     failure("Неверный номер вершины -1 (input)")},
    {"an input vertex beyond 16 bits", "3\n1 32768\n", "0\n", "0\n", 5,
     failure("Слишком большое число (ожидалось Integer) (input)")},
    {"a contestant's vertex 0", Chain, "1\n0\n", "1\n", 1, wrong("ребра (0,0) не существует")},
    {"a contestant's vertex 26", Chain, "1\n26\n", "1\n", 1, wrong("ребра (0,26) не существует")},
    {"a contestant's vertex 101", Chain, "1\n1 101\n", "1\n", 1,
     wrong("ребра (1,101) не существует")},
    {"a contestant's vertex 32767", Chain, "1\n32767\n", "1\n", 1,
     wrong("ребра (0,32767) не существует")},
    {"a contestant's vertex -32768", Chain, "1\n1 -32768\n", "1\n", 1,
     wrong("ребра (1,-32768) не существует")},
    {"a contestant's vertex 2147483647", Chain, "1\n2147483647\n", "1\n", 2,
     malformed("Слишком большое число (ожидалось Integer)")},
    {"an out-of-table vertex twice is still an edge fault", Chain, "2\n30\n30\n", "2\n", 1,
     wrong("ребра (0,30) не существует")},
    // The result file
    {"a verdict goes to the result file", "2\n1 2\n", "1\n3\n", "1\n", 0, "",
     bytesOf(".Result Number = 1\r\n"
             ".Result Description = WA Неверный ответ\r\n"
             ".Check Comments = ребра (0,3) не существует\r\n"_cp866)},
    {"a failure leaves the result file", Chain, "1\n1 2 3\n", "2\n", 5,
     failure("решение больше ответа  1<2"), Untouched},
};

TEST(PathCoverCheck, Table) {
  for (const CheckCase& c : CheckCases) {
    SCOPED_TRACE(c.label);
    // A new folder for each row, so no file of one row is there for the next.
    TempDir dir;
    dir.write("input", c.input);
    dir.write("output", c.output);
    dir.write("answer", c.answer);
    std::vector<std::string> arguments = {"input", "output", "answer"};
    // An empty expected text means no fourth argument, so a row cannot ask for a result file that
    // ends up empty.
    if (!c.result.empty()) {
      dir.write("result", Untouched);
      arguments.push_back("result");
    }
    RunOptions options;
    // The files are passed by bare names and found through the working directory. The messages
    // repeat those names, so the table can expect "(input)" whatever the temporary folder is
    // called.
    options.workingDirectory = dir.path();
    ProcessRun run = runChecker(arguments, options);
    EXPECT_EQ(run.exitStatus, c.status);
    EXPECT_EQ(run.standardError, c.console);
    // The verdict line goes to standard error; standard output must stay empty in every row.
    EXPECT_EQ(run.standardOutput, "");
    if (!c.result.empty()) {
      EXPECT_EQ(dir.read("result"), c.result);
    }
  }
}

// The result file never replaces one of the three files, whatever name or link reaches it.
TEST(PathCoverCheck, ResultFileIsNeverOneOfTheThree) {
  struct Case {
    const char* label;
    std::vector<std::string> arguments;
  };
  // In the last row the missing output would by itself be a verdict with status 2. Since the
  // result file is the answer, nothing may be written there, and the run ends with status 5
  // instead.
  const Case cases[] = {
      {"the input by its own name", {"input", "output", "answer", "input"}},
      {"the output by another spelling", {"input", "output", "answer", "./output"}},
      {"the answer through a hard link", {"input", "output", "answer", "answer-link"}},
      {"the input through a symbolic link", {"input", "output", "answer", "input-link"}},
      {"the answer, not yet opened when the output is missing",
       {"input", "missing", "answer", "answer"}},
  };
  // These three files together are an accepted test, so where the output is given, the result
  // file's name is the one reason to refuse.
  const std::string input = Chain, output = "1\n1 2 3\n", answer = "1\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    dir.write("input", input);
    dir.write("output", output);
    dir.write("answer", answer);
    // The links come after the files, since a hard link needs an existing target. The symbolic
    // link holds the bare name, which is resolved from the link's own folder.
    std::filesystem::create_hard_link(dir.path("answer"), dir.path("answer-link"));
    std::filesystem::create_symlink("input", dir.path("input-link"));
    RunOptions options;
    options.workingDirectory = dir.path();
    ProcessRun run = runChecker(c.arguments, options);
    EXPECT_EQ(run.exitStatus, 5);
    // The message shows the argument as it was typed, "./output" or "input-link", not the file it
    // leads to.
    EXPECT_EQ(run.standardError,
              failure("Невозможно создать файл с результатом проверки " + c.arguments[3]));
    EXPECT_EQ(dir.read("input"), input);
    EXPECT_EQ(dir.read("output"), output);
    EXPECT_EQ(dir.read("answer"), answer);
  }
}

// A UTF-8 name is shown as its characters when code page 866 has them all: a stream's name and
// the result file's. Otherwise Linux shows the name's bytes as their glyphs, and Windows each
// character the code page lacks as "?", never as a look-alike.
TEST(PathCoverCheck, NamesAreShownAsTheirCharacters) {
  // A program suffix that is not empty is taken as the sign of a Windows build.
  const bool windows = PROGRAM_SUFFIX[0] != '\0';
  struct Case {
    const char* label;
    std::vector<std::string> arguments;
    int status;
    std::string console;
  };
  // One character outside the code page changes the whole name on Linux: "выход-ä" turns into the
  // glyphs of all its UTF-8 bytes, Cyrillic letters included. The three bytes of ☺, E2 98 BA, show
  // as т, Ш and ║. On Windows the other characters stay and ä alone becomes "?". The result file's
  // row fails because its folder "нет" was not made.
  const Case cases[] = {
      {"a missing output", {"input", "выход", "answer"}, 2, malformed("Отсутствует файл выход")},
      {"a result file that cannot be created",
       {"input", "output", "answer", "нет/итог"},
       5,
       failure("Невозможно создать файл с результатом проверки нет/итог")},
      {"a display glyph is no character of the code page",
       {"input", "☺", "answer"},
       2,
       malformed(windows ? "Отсутствует файл ?" : "Отсутствует файл тШ║")},
      {"a character the code page lacks",
       {"input", "выход-ä", "answer"},
       2,
       malformed(windows ? "Отсутствует файл выход-?" : "Отсутствует файл ╨▓╤Л╤Е╨╛╨┤-├д")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    dir.write("input", Chain);
    dir.write("output", "1\n1 2 3\n");
    dir.write("answer", "1\n");
    RunOptions options;
    options.workingDirectory = dir.path();
    ProcessRun run = runChecker(c.arguments, options);
    EXPECT_EQ(run.exitStatus, c.status);
    EXPECT_EQ(run.standardError, c.console);
  }
}

// Each folder of examples/ holds a test and the exit status and console text it must give.
TEST(PathCoverCheck, Examples) {
  // Read in binary, so that the CR LF of the console text is compared as it stands. A file that
  // cannot be opened reads as empty, which never equals the status with its line end.
  auto contents = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  };
  int examples = 0;
  for (const auto& example : std::filesystem::directory_iterator(EXAMPLES_DIR)) {
    const std::filesystem::path& dir = example.path();
    SCOPED_TRACE(dir.filename().string());
    ProcessRun run = runChecker({dir / "input", dir / "output", dir / "answer"});
    // The expected-status file holds the number and one line feed, such as "0\n".
    EXPECT_EQ(std::to_string(run.exitStatus) + "\n", contents(dir / "expected-status"));
    EXPECT_EQ(run.standardError, contents(dir / "expected-console"));
    ++examples;
  }
  // Without a lower limit, a folder with no examples in it would run no comparison and still pass.
  EXPECT_GE(examples, 7);
}

}  // namespace
