// solve: an optimal output for a test, in the contestant's format (k, then k paths, one a
// line), so that problem setters can make and check the jury's answers. Call:
// solve [--count] INPUT, where the name - reads standard input; with --count only k. The input
// is read with validate's rules and its faults get validate's messages, exit status 1; an
// output that cannot be written and too little memory for the search are faults too, and a
// wrong call exits with 2.
#include <string>

#include "framework/arguments.h"
#include "platform/platform.h"
#include "tools/exact_cover.h"
#include "tools/graph_file_reader.h"
#include "tools/strict_input.h"
#include "tools/tool_message.h"

// Beyond 0, 1 and 2.
constexpr int CrashExitStatus = 3;

const char Help[] =
    " INPUT [--count]\n"
    "Prints an optimal output for a path cover test, in the contestant's format: the least\n"
    "number of vertex-disjoint paths k, then the k paths, one per line; with --count only k,\n"
    "which is what an answer file holds. The name - reads standard input. Options may come\n"
    "before or after the name, and -- ends them.\n"
    "Exit status: 0 written; 1 a fault of the input or an output that cannot be written, on\n"
    "standard error as FILE:LINE:COLUMN: what; 2 a wrong command line.\n";

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  ParsedArguments arguments = parseArguments({{"--count", false}}, Help);
  if (arguments.wrong || arguments.operands.size() != 1) {
    endWithUsage(
        arguments.wrong ? arguments.fault : namesFault(arguments.operands.size(), "one file name"),
        " INPUT [--count], where - is standard input");
  }
  bool countOnly = arguments.has("--count");
  GraphFileReader input(arguments.operands[0].c_str());
  Paths cover = exactCover(readStrictInput(input), input);

  std::string text = std::to_string(cover.size()) + "\n";
  for (const std::vector<int>& path : countOnly ? Paths() : cover) {
    for (std::size_t i = 0; i < path.size(); ++i) {
      if (i > 0) text += ' ';
      text += std::to_string(path[i] + 1);
    }
    text += '\n';
  }
  if (!platform::writeStandardOutput(text.data(), text.size()))
    endWithFault("<standard output>", "", "cannot write");
  platform::endProcess(0);
}
