// The checker's entry: the order of a run. Every path through it ends in reportVerdict.
#include "check/path_cover.h"
#include "framework/start_up.h"
#include "platform/platform.h"

// 3 and 4 are the only statuses that no verdict code ends with.
constexpr int CrashExitStatus = 4;

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  platform::consoleSetUp();
  initChecker();
  readGraph();
  checkPaths();
}
