/*
 * Builds each answer as one string and hands it to `answer`, which ends the process, so the
 * argument tests need no else branches.
 */
#include "framework/help_and_version.h"

#include <cstring>
#include <string>

#include "framework/started_name.h"
#include "platform/platform.h"

namespace {

[[noreturn]] void answer(const std::string& text) {
  if (platform::writeStandardOutput(text.data(), text.size())) platform::endProcess(0);
  const char failure[] = "<standard output>: cannot write\n";
  // The size leaves out the literal's terminating zero.
  platform::writeStandardError(failure, sizeof failure - 1);
  platform::endProcess(1);
}

}  // namespace

void showHelp(const char* help) {
  answer("usage: " + startedName() + help);
}

void showVersion() {
  answer(startedName() + " (pathcover) " CHECKER_VERSION "\n");
}

void answerHelpAndVersion(const char* help) {
  // The count excludes the program's own name, which is argument 0.
  if (platform::argumentCount() != 1) return;
  const char* argument = platform::argument(1);
  if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) showHelp(help);
  if (std::strcmp(argument, "--version") == 0) showVersion();
}
