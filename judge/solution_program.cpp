// Turns SOLUTION into a program to run: an executable as it is, a C++ source through g++, with the
// compiler's messages shown as glyphs when it fails.
#include "judge/solution_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "host/child_process.h"
#include "host/fault.h"
#include "host/shown.h"
#include "host/whole_file.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// Each line of the compiler's messages as glyphs, so that no byte quoted from a source acts on
// a terminal; a line is cut where a shown name would be.
void showCompilerMessages(const fs::path& messages) {
  std::istringstream lines(readWholeFile(messages));
  std::string text;
  for (std::string line; std::getline(lines, line);) text += shown(line) + "\n";
  platform::writeStandardError(text.data(), text.size());
}

}  // namespace

bool isCppSource(const fs::path& solution) {
  fs::path extension = solution.extension();
  return extension == ".cpp" || extension == ".cc" || extension == ".cxx";
}

fs::path solutionProgram(const fs::path& solution, const TemporaryFolder& scratch) {
  if (!fs::is_regular_file(solution)) throw HostFault(shown(solution) + ": no such file");
  if (!isCppSource(solution)) {
    if (access(solution.c_str(), X_OK) != 0)
      throw HostFault(shown(solution) + " is neither executable nor a C++ source");
    return fs::absolute(solution);
  }
  fs::path program = scratch.file("solution");
  ChildCommand command;
  command.program = "g++";
  command.arguments = {"g++", "-std=c++20",     "-O2",
                       "-o",  program.string(), fs::absolute(solution).string()};
  command.standardError = scratch.file("compiler").string();
  // Plain quotes in the messages, which code page 866 can show.
  command.extraEnvironment = {"LC_ALL=C"};
  ChildEnd end = runChild(command);
  if (!WIFEXITED(end.status) || WEXITSTATUS(end.status) != 0) {
    showCompilerMessages(command.standardError);
    throw HostFault(shown(solution) + " does not compile with g++");
  }
  return program;
}
