// check-cms: the check for CMS. Call: check-cms INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT
// [batch|outputonly] (the jury's answer before the contestant's output; the last word is
// BatchAndOutput's, and the check does not depend on it). The outcome is the first line of
// standard output, 1.0 or 0.0, with exit status 0. Standard error's first line is the
// contestant's message, in the language of the package (English unless PATHCOVER_LANGUAGE=ru
// asks for Russian, where no package fixed it); its second the admins', "ADMIN_MESSAGE: " and
// the reason in English, which CMS since March 2026 reads and older CMS ignores. A failure of the
// check, or an outcome that cannot be written, exits with 1.
#include <cstring>

#include "check/path_cover.h"
#include "framework/cp866.h"
#include "framework/delivery.h"
#include "framework/help_and_version.h"
#include "judges/command_line.h"
#include "judges/message.h"
#include "platform/platform.h"

namespace {

void writeLine(const MessageLine& line) {
  platform::writeStandardError(line.bytes, line.size);
}

void writeMessages(const VerdictReport& report) {
  if (report.code == VerdictOk)
    platform::writeStandardError("translate:success\n", 18);
  else
    writeLine(frontEndMessage(report, MessageCharacters::CmsSafe));
  platform::writeStandardError("ADMIN_MESSAGE: ", 15);
  writeLine(englishMessage(report, MessageCharacters::CmsSafe));
}

[[noreturn]] void deliverFailure(const VerdictReport& report) {
  writeMessages(report);
  platform::endProcess(1);
}

}  // namespace

void deliverVerdict(const VerdictReport& report) {
  if (report.code == VerdictFail) deliverFailure(report);
  bool accepted = report.code == VerdictOk;
  // Exit 0 promises CMS an outcome: one that could not be written makes the check fail.
  if (!platform::writeStandardOutput(accepted ? "1.0\n" : "0.0\n", 4))
    deliverFailure(writeFailureReport("<стандартный вывод>"_cp866, "standard output"_cp866));
  writeMessages(report);
  platform::endProcess(0);
}

// Neither 0 nor 1.
constexpr int CrashExitStatus = 2;

// BatchAndOutput tells its checker how the test was answered; either way the output is judged
// alike.
bool isBatchAndOutputArgument(const char* word) {
  return std::strcmp(word, "batch") == 0 || std::strcmp(word, "outputonly") == 0;
}

const char Help[] =
    " INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT [batch|outputonly]\n"
    "Checks a contestant's cover of a directed graph by vertex-disjoint paths, as a CMS checker\n"
    "(output evaluation by comparator) in the task types Batch, OutputOnly and TwoSteps, and in\n"
    "BatchAndOutput, which passes batch or outputonly as a fourth argument: both judge alike.\n"
    "Standard output: 1.0 accepted, 0.0 rejected, with exit status 0. Standard error: the\n"
    "contestant's message (translate:success when accepted), in English, or in Russian with\n"
    "PATHCOVER_LANGUAGE=ru in the environment or from a Russian package; then ADMIN_MESSAGE: and\n"
    "the reason in English, for the admins. A failure of the check exits with 1 and nothing on\n"
    "standard output.\n";

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  answerHelpAndVersion(Help);
  // The admins' line is English in any language.
  setMessageLanguage(chooseLanguage(0), true);
  const Text usage = " <input file> <answer file> <output file> [batch|outputonly]"_cp866;
  if (platform::argumentCount() == 4 && isBatchAndOutputArgument(platform::argument(4)))
    openFiles(3, 2);
  else
    openThreeFiles(usage, 3, 2);
  readGraph();
  checkPaths();
}
