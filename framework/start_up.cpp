// Start-up: the command line is three file names (input, contestant's output, jury's answer)
// and an optional result file.
#include "framework/start_up.h"

#include "framework/cp866.h"
#include "framework/report.h"
#include "platform/platform.h"

const char* resultFileName = nullptr;
Text programName;
CheckStream inputStream;
CheckStream outputStream;
CheckStream answerStream;

namespace {

// Only a backslash separates folders in the checker's path, which judges compare in its usage
// text; a slash or a drive is part of the name. The whole path is searched before the name is cut,
// so a long path still yields the program's name.
Text programFileName(const char* path) {
  if (path == nullptr) return Text();
  const char* name = path;
  for (const char* c = path; *c != '\0'; ++c)
    if (*c == '\\') name = c + 1;
  return Text::fromName(name);
}

}  // namespace

void reportUsage(const Text& name, const Text& arguments) {
  programName = name + arguments;
  reportVerdict(
      VerdictFail,
      "Тестирующая программа должна вызываться со следующими параметрами:\r\n"_cp866 + programName,
      {.kind = WrongUsage, .text = programName});
}

void initChecker() {
  int count = platform::argumentCount();
  if (count != 3 && count != 4)
    reportUsage(programFileName(platform::argument(0)),
                " <input file> <output file> <answer file> [<result file>]"_cp866);
  // An empty fourth name is no file: the verdict goes to the console.
  if (count == 4 && *platform::argument(4) != '\0') resultFileName = platform::argument(4);
  inputStream.open(platform::argument(1), RoleInput);
  outputStream.open(platform::argument(2), RoleOutput);
  answerStream.open(platform::argument(3), RoleAnswer);
}
