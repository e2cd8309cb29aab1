// validate-polygon: validate's input rules in the convention of Polygon's validators, built
// into the package's validator.cpp: the test on standard input, any arguments (Polygon passes
// its test set and group) ignored; exit status 0 when valid, 1 with validate's message.
#include "platform/platform.h"
#include "tools/graph_file_reader.h"
#include "tools/strict_input.h"

// Beyond 0 and 1.
constexpr int CrashExitStatus = 3;

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  GraphFileReader input("-");
  readStrictInput(input);
  platform::endProcess(0);
}
