// Reads SOLUTION, DATA_DIR and --expect VERDICT from the command line; anything else, any other
// option included, is a wrong command line.
#include "judge/command_line.h"

#include <string_view>

#include "platform/platform.h"

std::optional<JudgeRequest> readCommandLine() {
  JudgeRequest request;
  int positional = 0;
  bool expectSeen = false;
  int count = platform::argumentCount();
  for (int i = 1; i <= count; ++i) {
    std::string_view argument = platform::argument(i);
    if (argument == "--expect") {
      if (expectSeen || i == count) return std::nullopt;
      expectSeen = true;
      request.expected = filedByName(platform::argument(++i));
      if (!request.expected) return std::nullopt;
    } else if (argument.empty() || argument[0] == '-' || positional == 2) {
      // No other option; a name that starts with "-" is written ./-name.
      return std::nullopt;
    } else {
      (positional++ == 0 ? request.solution : request.dataDir) = argument;
    }
  }
  if (positional == 0) return std::nullopt;
  return request;
}
