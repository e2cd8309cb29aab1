#include "tools/tool_message.h"

#include <algorithm>

#include "framework/render.h"
#include "framework/started_name.h"
#include "platform/platform.h"

void endWithFault(const char* name, const std::string& position, const std::string& what) {
  // A name is cut to the 255 bytes of a text like any other, less room for the position.
  Text shown = Text::fromName(name);
  Text where(shown.data(), std::min(shown.size(), Text::Capacity - position.size()));
  where.append(position.data(), position.size());
  MessageLine message = messageLine(where, Text(what.data(), what.size()));
  platform::writeStandardError(message.bytes, message.size);
  platform::endProcess(1);
}

void endWithUsage(const std::string& fault, const char* arguments) {
  // The fault may quote an argument, which shows as glyphs like any name.
  std::string name = startedName();
  MessageLine line = messageLine(Text(name.data(), name.size()), Text(fault.data(), fault.size()));
  std::string usage = "usage: " + name + arguments + "\n";
  platform::writeStandardError(line.bytes, line.size);
  platform::writeStandardError(usage.data(), usage.size());
  platform::endProcess(2);
}

std::string namesFault(std::size_t given, const char* expected) {
  return std::string("expected ") + expected + ", got " +
         (given == 0 ? std::string("none") : std::to_string(given));
}
