// The end of the checker's process on Windows: the exit status exactly.
#include <windows.h>

#include "platform/platform.h"

namespace platform {

void endProcess(int status) {
  ExitProcess(static_cast<UINT>(status));
}

}  // namespace platform
