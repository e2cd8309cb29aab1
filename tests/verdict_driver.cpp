// A test program that reports any verdict code through the real framework and platform, so
// that the codes the path cover check never produces are seen on a real process too.
// Call: verdict_driver INPUT OUTPUT ANSWER [RESULT]; INPUT holds the code, ANSWER the comment
// (its bytes up to the end), and OUTPUT is the contestant's output for the final extra test.
#include "framework/report.h"
#include "framework/start_up.h"
#include "platform/platform.h"

// The checker's own.
constexpr int CrashExitStatus = 4;

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  platform::consoleSetUp();
  initChecker();
  Verdict code = static_cast<Verdict>(inputStream.readInt());
  Text comment;
  while (!answerStream.eof() && comment.size() < Text::Capacity)
    comment += static_cast<char>(answerStream.nextChar());
  reportVerdict(code, comment);
}
