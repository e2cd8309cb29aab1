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

void endWithUsage(const char* arguments) {
  std::string usage = "usage: " + startedName() + arguments + "\n";
  platform::writeStandardError(usage.data(), usage.size());
  platform::endProcess(2);
}
