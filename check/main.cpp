// The checker's entry: the order of a run. Every path through it ends in reportVerdict.
#include "check/path_cover.h"
#include "framework/start_up.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  platform::startUp(argc, argv);
  platform::consoleSetUp();
  initChecker();
  readGraph();
  checkPaths();
}
