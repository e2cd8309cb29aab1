// Verdict reporting on real processes: every code path of the report, seen as the exit status,
// the console's exact bytes (not a terminal, so no escape sequences) and the result file's
// exact bytes. The verdict driver reports any code, including those no check produces.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/cp866_bytes.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace {

// Written into the result file before a run, so a verdict that overwrites the file and a failure
// that leaves it alone give different bytes.
constexpr char Untouched[] = "a result file from an earlier run";

// The test writes code, output and comment to the files "input", "output" and "answer", which are
// how a case reaches the driver; status, console and result are what must come back.
struct ReportCase {
  const char* label;
  // From 6 up and below 0 the codes mean partially correct, and the console shows code minus 6: 7
  // gives PC1, 127 gives PC121, -1 gives PC-7, while 6 itself shows a bare PC.
  int code;
  std::string output;   // the contestant's output, read only by the final test for extra output
  // Raw bytes, so a NUL is allowed; the case that has one passes its length, 10, because a plain
  // literal would end there.
  std::string comment;  // code page 866 bytes
  bool withResultFile;
  // The system keeps only the low eight bits of an exit status, so code -1 is seen as 255. With a
  // result file a verdict exits with 0, but codes 3, 4 and 5 exit with 5 either way.
  int status;
  // The blank, the comment, another blank, CR and LF share a limit of 255 characters, which the
  // verdict's words before them do not use up. A comment of 251 just fits (1 + 251 + 3), 252 loses
  // the LF, 253 the CR too, and 255 its own last character.
  std::string console;  // UTF-8
  std::string result;   // code page 866 bytes; Untouched when the file must be left as it was
};

// The comment is joined on as bytes, after the rest has been turned from Text into bytes, so it is
// neither converted nor shortened. An empty one still leaves the blank after the equals sign.
std::string resultLines(int number, const Text& description, const std::string& comment) {
  return ".Result Number = " + std::to_string(number) + "\r\n" +
         bytesOf(".Result Description = "_cp866 + description) + "\r\n" +
         bytesOf(".Check Comments = "_cp866) + comment + "\r\n";
}

// Code page 866, as the driver is given it; the console cases spell the same words in UTF-8, which
// checks the conversion.
const std::string Edge03 = bytesOf("ребра (0,3) не существует"_cp866);
const std::string Extra = "Лишняя информация в выходном файле";

// Code 0 is accepted only if the output holds nothing but blanks and line ends; otherwise it turns
// into code 2 with its own comment. The comment "lost" marks cases whose comment must not appear.
const ReportCase ReportCases[] = {
    {"accepted, output ends in blank lines", 0, "\n\n \t\r\n\n", "", false, 0, "ok  \r\n", ""},
    {"accepted, empty output", 0, "", "", false, 0, "ok  \r\n", ""},
    {"accepted with a result file", 0, " \n", "", true, 0, "", resultLines(0, "ok"_cp866, "")},
    {"extra output replaces the comment", 0, "1\n7\n", "lost", false, 2,
     "PE Неверный формат вывода " + Extra + " \r\n", ""},
    {"extra output with a result file", 0, "7", "lost", true, 0, "",
     resultLines(2, "PE Неверный формат вывода"_cp866,
                 bytesOf("Лишняя информация в выходном файле"_cp866))},
    {"wrong answer", 1, "", Edge03, false, 1, "WA Неверный ответ ребра (0,3) не существует \r\n",
     ""},
    {"wrong answer with a result file", 1, "", Edge03, true, 0, "",
     resultLines(1, "WA Неверный ответ"_cp866, Edge03)},
    {"presentation error", 2, "", "bad", false, 2, "PE Неверный формат вывода bad \r\n", ""},
    {"presentation error with a result file", 2, "", "bad", true, 0, "",
     resultLines(2, "PE Неверный формат вывода"_cp866, "bad")},
    {"code 3 is a failure", 3, "", "lost", false, 5, "ОШИБКА Неверный код результата проверки \r\n",
     ""},
    {"code 4 is a failure and leaves the result file", 4, "", "lost", true, 5,
     "ОШИБКА Неверный код результата проверки \r\n", Untouched},
    {"failure", 5, "", "why", false, 5, "ОШИБКА why \r\n", ""},
    {"failure leaves the result file", 5, "", "why", true, 5, "ОШИБКА why \r\n", Untouched},
    {"partially correct, code 6", 6, "", "half", false, 6, "PC Частично верный ответ half \r\n",
     ""},
    {"partially correct, code 7, result file", 7, "", "more", true, 0, "",
     resultLines(7, "PC1 Частично верный ответ"_cp866, "more")},
    {"partially correct, code -1", -1, "", "", false, 255, "PC-7 Частично верный ответ  \r\n", ""},
    {"partially correct, code 127", 127, "", "", false, 127, "PC121 Частично верный ответ  \r\n",
     ""},
    {"partially correct, code -128, result file", -128, "", "", true, 0, "",
     resultLines(-128, "PC-134 Частично верный ответ"_cp866, "")},
    {"control bytes in a comment show as glyphs", 1, "",
     std::string("\x1b[31m\x00\x01\x7f\xe0\xff", 10), false, 1,
     "WA Неверный ответ ←[31m ☺⌂р\u00A0 \r\n", ""},
    {"a line end in a comment is kept", 1, "", "a\r\nb", false, 1, "WA Неверный ответ a\r\nb \r\n",
     ""},
    {"comment of 251 characters keeps the line end", 1, "", std::string(251, 'x'), false, 1,
     "WA Неверный ответ " + std::string(251, 'x') + " \r\n", ""},
    {"comment of 252 characters loses the LF", 1, "", std::string(252, 'x'), false, 1,
     "WA Неверный ответ " + std::string(252, 'x') + " \r", ""},
    {"comment of 253 characters loses the line end", 1, "", std::string(253, 'x'), false, 1,
     "WA Неверный ответ " + std::string(253, 'x') + " ", ""},
    {"comment of 255 characters loses its last one", 1, "", std::string(255, 'x'), false, 1,
     "WA Неверный ответ " + std::string(254, 'x'), ""},
    {"comment of 255 characters in the result file is whole", 1, "", std::string(255, 'x'), true, 0,
     "", resultLines(1, "WA Неверный ответ"_cp866, std::string(255, 'x'))},
};

TEST(ReportVerdict, EveryCodePath) {
  for (const ReportCase& c : ReportCases) {
    SCOPED_TRACE(c.label);
    // A new folder for each case, so no result file carries over to the next.
    TempDir dir;
    dir.write("input", std::to_string(c.code));
    dir.write("output", c.output);
    dir.write("answer", c.comment);
    std::vector<std::string> argv = {"verdict_driver", "input", "output", "answer"};
    if (c.withResultFile) {
      dir.write("result", Untouched);
      argv.push_back("result");
    }
    RunOptions options;
    // The arguments are bare file names, so the driver must start inside the folder to find them.
    options.workingDirectory = dir.path();
    ProcessRun run = runProcess(VERDICT_DRIVER, argv, options);
    EXPECT_EQ(run.exitStatus, c.status);
    EXPECT_EQ(run.standardError, c.console);
    EXPECT_EQ(run.standardOutput, "");
    // Without a fourth argument no result file was made, so there is nothing to read.
    if (c.withResultFile) {
      EXPECT_EQ(dir.read("result"), c.result);
    }
  }
}

}  // namespace
