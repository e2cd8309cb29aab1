// check-polygon: the check for Polygon-style judges (Codeforces and others). Call:
// check-polygon INPUT OUTPUT ANSWER. Exit 0 accepts, 1 is a wrong answer, 2 a presentation
// error, 3 a failure of the check; the message is one line on standard output, in English unless
// PATHCOVER_LANGUAGE=ru asks for Russian, or in the language the package fixed.
#include "check/path_cover.h"
#include "framework/cp866.h"
#include "framework/delivery.h"
#include "framework/help_and_version.h"
#include "judges/command_line.h"
#include "judges/exit_status_delivery.h"
#include "judges/message.h"
#include "platform/platform.h"

void deliverVerdict(const VerdictReport& report) {
  deliverByExitStatus(report,
                      {.accepted = 0, .wrongAnswer = 1, .presentationError = 2, .failure = 3},
                      MessageStream::StandardOutput);
}

// Beyond 0 to 3.
constexpr int CrashExitStatus = 4;

const char Help[] =
    " INPUT OUTPUT ANSWER\n"
    "Checks a contestant's cover of a directed graph by vertex-disjoint paths, as the checker\n"
    "of a Polygon-style judge.\n"
    "Exit status: 0 accepted, 1 wrong answer, 2 presentation error, 3 failure of the check;\n"
    "the message is one line on standard output, in English, or in Russian with\n"
    "PATHCOVER_LANGUAGE=ru in the environment.\n";

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  answerHelpAndVersion(Help);
  setMessageLanguage(chooseLanguage(0));
  openThreeFiles(" <input file> <output file> <answer file>"_cp866, 2, 3);
  readGraph();
  checkPaths();
}
