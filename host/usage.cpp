/*
 * Writes the fault and the usage to standard error, then ends the process. `usage` follows the
 * name directly, so it brings its own leading space.
 */
#include "host/usage.h"

#include "framework/started_name.h"
#include "platform/platform.h"

void endWithUsage(const std::string& fault, const char* usage) {
  std::string name = startedName();
  std::string lines = name + ": " + fault + "\nusage: " + name + usage;
  platform::writeStandardError(lines.data(), lines.size());
  platform::endProcess(UsageExitStatus);
}
