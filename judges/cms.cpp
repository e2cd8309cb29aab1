// check-cms: the check for CMS. Call: check-cms INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT (the
// jury's answer before the contestant's output). The outcome is the first line of standard
// output, 1.0 or 0.0, with exit status 0; the message is the first line of standard error. A
// failure of the check, or an outcome that cannot be written, exits with 1.
#include "check/path_cover.h"
#include "framework/cp866.h"
#include "framework/delivery.h"
#include "framework/help_and_version.h"
#include "framework/render.h"
#include "judges/command_line.h"
#include "platform/platform.h"

namespace {

[[noreturn]] void deliverFailure(const VerdictReport& report) {
  MessageLine message = messageLine(report, MessageCharacters::CmsSafe);
  platform::writeStandardError(message.bytes, message.size);
  platform::endProcess(1);
}

}  // namespace

void deliverVerdict(const VerdictReport& report) {
  if (report.code == VerdictFail) deliverFailure(report);
  bool accepted = report.code == VerdictOk;
  // Exit 0 promises CMS an outcome: one that could not be written makes the check fail.
  if (!platform::writeStandardOutput(accepted ? "1.0\n" : "0.0\n", 4))
    deliverFailure(writeFailureReport("<стандартный вывод>"_cp866));
  if (accepted) {
    platform::writeStandardError("translate:success\n", 18);
  } else {
    MessageLine message = messageLine(report, MessageCharacters::CmsSafe);
    platform::writeStandardError(message.bytes, message.size);
  }
  platform::endProcess(0);
}

// Neither 0 nor 1.
constexpr int CrashExitStatus = 2;

const char Help[] =
    " INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT\n"
    "Checks a contestant's cover of a directed graph by vertex-disjoint paths, as a CMS checker\n"
    "(output evaluation by comparator).\n"
    "Standard output: 1.0 accepted, 0.0 rejected, with exit status 0; the message on standard\n"
    "error. A failure of the check exits with 1 and nothing on standard output.\n";

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  answerHelpAndVersion(Help);
  openThreeFiles(" <input file> <answer file> <output file>"_cp866, 3, 2);
  readGraph();
  checkPaths();
}
