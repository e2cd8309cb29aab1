// check-ejudge: the check for ejudge. Call: check-ejudge INPUT OUTPUT ANSWER. Exit 0 accepts,
// 4 is a presentation error, 5 a wrong answer, 6 a failure of the check; the message is one
// line on standard error.
#include "check/path_cover.h"
#include "framework/cp866.h"
#include "judges/command_line.h"
#include "judges/judge_message.h"
#include "platform/platform.h"

namespace {

int exitStatusOf(Verdict code) {
  switch (code) {
    case VerdictOk:
      return 0;
    case VerdictPresentationError:
      return 4;
    case VerdictFail:
      return 6;
    default:
      return 5;  // a wrong answer, and any partial score
  }
}

}  // namespace

void deliverVerdict(const VerdictReport& report) {
  JudgeMessage message = judgeMessage(report, MessageCharacters::Utf8);
  platform::writeStandardError(message.bytes, message.size);
  platform::endProcess(exitStatusOf(report.code));
}

// ejudge takes any status but 0, 4 and 5 for a failed check; 7 tells a crash from 6.
const int platform::CrashExitStatus = 7;

int main(int argc, char** argv) {
  platform::startUp(argc, argv);
  openThreeFiles(" <input file> <output file> <answer file>"_cp866, 2, 3);
  readGraph();
  checkPaths();
}
