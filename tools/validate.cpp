// validate: strict validation of a test, for problem setters before a contest. Call:
// validate INPUT [ANSWER], where the name - reads standard input. The input must be as
// tools/strict_input.h says; the answer, one such number that is exactly the least number of
// paths. The first fault is one line on standard error, FILE:LINE:COLUMN: what is wrong, with
// exit status 1; a valid test prints nothing. A wrong call exits with 2.
#include "framework/arguments.h"
#include "platform/platform.h"
#include "solver/min_path_cover.h"
#include "tools/graph_file_reader.h"
#include "tools/strict_input.h"
#include "tools/tool_message.h"

// Beyond 0, 1 and 2.
constexpr int CrashExitStatus = 3;

const char Help[] =
    " INPUT [ANSWER]\n"
    "Checks a path cover test strictly: n in 1..25, then pairs of vertex numbers in 1..n, plain\n"
    "decimal numbers of at most 32 bytes, every line ended by LF or CR LF, a byte 26 only last;\n"
    "with an answer, one such number that is exactly the least number of paths. The name - reads\n"
    "standard input; -- ends the options, so that a name may start with -.\n"
    "Exit status: 0 valid; 1 the first fault, on standard error as FILE:LINE:COLUMN: what;\n"
    "2 a wrong command line.\n";

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  ParsedArguments arguments = parseArguments({}, Help);
  std::size_t count = arguments.operands.size();
  if (arguments.wrong || (count != 1 && count != 2)) {
    endWithUsage(" INPUT [ANSWER], where - is standard input");
  }
  GraphFileReader input(arguments.operands[0].c_str());
  Digraph graph = readStrictInput(input);
  if (count == 2) {
    GraphFileReader answer(arguments.operands[1].c_str());
    if (!answer.next()) answer.fault(answer.here(), "expected the number of paths");
    std::int64_t jury = plainNumber(answer);
    Position juryAt = answer.tokenStart();
    std::string juryToken = answer.token();
    if (answer.next()) answer.fault(answer.tokenStart(), "more than one number");
    answer.expectLineEndAtEnd();
    std::int64_t optimum = minimumPathCover(graph).size();
    if (jury != optimum)
      answer.fault(juryAt, "the jury's count " + juryToken + " is not the optimum " +
                               std::to_string(optimum));
  }
  platform::endProcess(0);
}
