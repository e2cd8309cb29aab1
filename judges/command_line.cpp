/*
 * Maps command-line positions to the check's three shared streams, with the input fixed at
 * argument 1.
 */
#include "judges/command_line.h"

#include "framework/start_up.h"
#include "framework/started_name.h"
#include "platform/platform.h"

Text startedNameText() {
  return Text::fromName(startedName().c_str());
}

// The caller makes sure beforehand that the arguments exist: positions 3 and 2 need at least
// three.
void openFiles(int outputPosition, int answerPosition) {
  inputStream.open(platform::argument(1), RoleInput);
  outputStream.open(platform::argument(outputPosition), RoleOutput);
  answerStream.open(platform::argument(answerPosition), RoleAnswer);
}

void openThreeFiles(const Text& usage, int outputPosition, int answerPosition) {
  if (platform::argumentCount() != 3) reportUsage(startedNameText(), usage);
  openFiles(outputPosition, answerPosition);
}
