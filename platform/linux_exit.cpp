// The end of the checker's process on Linux. Nothing is buffered in the process (every write
// goes straight to its file), so there is nothing to flush and no destructor to run.
#include <unistd.h>

#include "platform/platform.h"

namespace platform {

void endProcess(int status) {
  _exit(status & 0xFF);
}

}  // namespace platform
