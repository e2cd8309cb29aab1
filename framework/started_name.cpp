/*
 * Cuts argument 0 after its last slash or backslash; a null argument gives a fixed name.
 */
#include "framework/started_name.h"

#include "platform/platform.h"

std::string startedName() {
  const char* path = platform::argument(0);
  if (path == nullptr) return "pathcover";
  const char* name = path;
  for (const char* c = path; *c != '\0'; ++c)
    if (*c == '/' || *c == '\\') name = c + 1;
  return name;
}
