// check-ejudge: the check for ejudge. Call: check-ejudge INPUT OUTPUT ANSWER. Exit 0 accepts,
// 4 is a presentation error, 5 a wrong answer, 6 a failure of the check; the message is one
// line on standard error.
#include "check/path_cover.h"
#include "framework/cp866.h"
#include "judges/command_line.h"
#include "judges/exit_status_delivery.h"
#include "platform/platform.h"

void deliverVerdict(const VerdictReport& report) {
  deliverByExitStatus(report,
                      {.accepted = 0, .wrongAnswer = 5, .presentationError = 4, .failure = 6},
                      MessageStream::StandardError);
}

// ejudge takes any status but 0, 4 and 5 for a failed check; 7 tells a crash from 6.
const int platform::CrashExitStatus = 7;

int main(int argc, char** argv) {
  platform::startUp(argc, argv);
  openThreeFiles(" <input file> <output file> <answer file>"_cp866, 2, 3);
  readGraph();
  checkPaths();
}
