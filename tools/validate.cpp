// validate: strict validation of a test, for problem setters before a contest. Call:
// validate INPUT [ANSWER], where the name - reads standard input. The input must be as
// tools/strict_input.h says, the answer as tools/strict_answer.h says. The first fault is one
// line on standard error, FILE:LINE:COLUMN: what is wrong, with exit status 1; a valid test
// prints nothing. A wrong call exits with 2.
#include "framework/arguments.h"
#include "platform/platform.h"
#include "tools/graph_file_reader.h"
#include "tools/strict_answer.h"
#include "tools/strict_input.h"
#include "tools/tool_message.h"

// Beyond 0, 1 and 2.
constexpr int CrashExitStatus = 3;

const char Help[] =
    " INPUT [ANSWER]\n"
    "Checks a path cover test strictly: n in 1..25 alone on the first line, then at most\n"
    "200000 lines of one edge each, two vertex numbers in 1..n with one space between them;\n"
    "plain decimal numbers, every line ended by an LF, no empty line, no tab, no CR. With an\n"
    "answer: the least number of paths alone on its line, then nothing or as many lines, each\n"
    "a path, that cover every vertex once along the input's edges. The name - reads standard\n"
    "input; -- ends the options, so that a name may start with -.\n"
    "Exit status: 0 valid; 1 the first fault, on standard error as FILE:LINE:COLUMN: what;\n"
    "2 a wrong command line.\n";

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  ParsedArguments arguments = parseArguments({}, Help);
  std::size_t count = arguments.operands.size();
  if (arguments.wrong || (count != 1 && count != 2)) {
    endWithUsage(arguments.wrong ? arguments.fault : namesFault(count, "one or two file names"),
                 " INPUT [ANSWER], where - is standard input");
  }
  GraphFileReader input(arguments.operands[0].c_str());
  Digraph graph = readStrictInput(input);
  if (count == 2) {
    GraphFileReader answer(arguments.operands[1].c_str());
    checkStrictAnswer(answer, graph, input);
  }
  platform::endProcess(0);
}
