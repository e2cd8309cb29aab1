#include "framework/help_and_version.h"

#include <cstring>
#include <string>

#include "framework/started_name.h"
#include "platform/platform.h"

void answerHelpAndVersion(const char* help) {
  if (platform::argumentCount() != 1) return;
  const char* argument = platform::argument(1);
  std::string text;
  if (std::strcmp(argument, "--help") == 0)
    text = "usage: " + startedName() + help;
  else if (std::strcmp(argument, "--version") == 0)
    text = startedName() + " (pathcover) " CHECKER_VERSION "\n";
  else
    return;
  if (platform::writeStandardOutput(text.data(), text.size())) platform::endProcess(0);
  const char failure[] = "<standard output>: cannot write\n";
  platform::writeStandardError(failure, sizeof failure - 1);
  platform::endProcess(1);
}
