/*
 * Words a caught exception as one line, and writes such a line to standard error under the
 * program's started name.
 */
#include "host/fault.h"

#include <filesystem>

#include "framework/started_name.h"
#include "host/shown.h"
#include "platform/platform.h"

std::string faultLine(const std::exception& error) {
  const auto* fileSystem = dynamic_cast<const std::filesystem::filesystem_error*>(&error);
  if (fileSystem == nullptr) return error.what();
  // A fault without a name says only why.
  if (fileSystem->path1().empty()) return fileSystem->code().message();
  // Built from the paths rather than from what(), so that they pass through shown; two paths read
  // "cannot use A, B: reason".
  std::string names = shown(fileSystem->path1());
  if (!fileSystem->path2().empty()) names += ", " + shown(fileSystem->path2());
  return "cannot use " + names + ": " + fileSystem->code().message();
}

int reportFault(const std::string& what) {
  std::string line = startedName() + ": " + what + "\n";
  platform::writeStandardError(line.data(), line.size());
  return 1;
}
