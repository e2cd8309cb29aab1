#include "host/usage.h"

#include <string>

#include "framework/started_name.h"
#include "platform/platform.h"

void showUsage(const char* usage) {
  std::string line = "usage: " + startedName() + usage;
  platform::writeStandardError(line.data(), line.size());
}
