/*
 * Hands over the line and its newline in one call, and throws if that fails.
 */
#include "host/output_line.h"

#include "host/fault.h"
#include "platform/platform.h"

void writeOutputLine(const std::string& line) {
  std::string text = line + "\n";
  if (!platform::writeStandardOutput(text.data(), text.size()))
    throw HostFault("<standard output>: cannot write");
}
