#include "judges/command_line.h"

#include "framework/start_up.h"
#include "platform/platform.h"

void openThreeFiles(const Text& usage, int outputPosition, int answerPosition) {
  if (platform::argumentCount() != 3) reportUsage(usage);
  inputStream.open(platform::argument(1), RoleInput);
  outputStream.open(platform::argument(outputPosition), RoleOutput);
  answerStream.open(platform::argument(answerPosition), RoleAnswer);
}
