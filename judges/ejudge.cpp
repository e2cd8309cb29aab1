// check-ejudge: the check for ejudge. Call: check-ejudge INPUT OUTPUT ANSWER. Exit 0 accepts,
// 4 is a presentation error, 5 a wrong answer, 6 a failure of the check; the message is one
// line on standard error, in English unless PATHCOVER_LANGUAGE=ru (ejudge's checker_env) asks
// for Russian.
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
                      {.accepted = 0, .wrongAnswer = 5, .presentationError = 4, .failure = 6},
                      MessageStream::StandardError);
}

// ejudge takes any status but 0, 4 and 5 for a failed check; 7 tells a crash from 6.
constexpr int CrashExitStatus = 7;

const char Help[] =
    " INPUT OUTPUT ANSWER\n"
    "Checks a contestant's cover of a directed graph by vertex-disjoint paths, as an ejudge\n"
    "checker (check_cmd, with use_corr = 1 so that the answer file is passed).\n"
    "Exit status: 0 accepted, 4 presentation error, 5 wrong answer, 6 failure of the check;\n"
    "the message is one line on standard error, in English, or in Russian with\n"
    "PATHCOVER_LANGUAGE=ru in the environment (checker_env).\n";

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  answerHelpAndVersion(Help);
  setMessageLanguage(chooseLanguage(0));
  openThreeFiles(" <input file> <output file> <answer file>"_cp866, 2, 3);
  readGraph();
  checkPaths();
}
