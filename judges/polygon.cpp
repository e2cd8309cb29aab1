// check-polygon: the check for Polygon-style judges (Codeforces and others). Call:
// check-polygon INPUT OUTPUT ANSWER. Exit 0 accepts, 1 is a wrong answer, 2 a presentation
// error, 3 a failure of the check; the message is one line on standard output.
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
      return 2;
    case VerdictFail:
      return 3;
    default:
      return 1;  // a wrong answer, and any partial score
  }
}

}  // namespace

void deliverVerdict(const VerdictReport& report) {
  JudgeMessage message = judgeMessage(report, MessageCharacters::Utf8);
  platform::writeStandardOutput(message.bytes, message.size);
  platform::endProcess(exitStatusOf(report.code));
}

// Beyond 0 to 3.
const int platform::CrashExitStatus = 4;

int main(int argc, char** argv) {
  platform::startUp(argc, argv);
  openThreeFiles(" <input file> <output file> <answer file>"_cp866, 2, 3);
  readGraph();
  checkPaths();
}
