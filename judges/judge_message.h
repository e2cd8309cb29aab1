// The message a front end gives its judging system: one line of UTF-8 holding the verdict's
// description and, after ": ", its comment (for example "WA Неверный ответ: ребра (0,3) не
// существует"). Bytes show as their code page 866 glyphs, as on the console, but no control
// character is left: a line end in a comment becomes a space.
#pragma once

#include <cstddef>

#include "framework/report.h"

struct JudgeMessage {
  // Two texts of 255 bytes, a separator, three UTF-8 bytes a glyph at most, and the line end.
  char bytes[3 * (2 * Text::Capacity + 2) + 1];
  std::size_t size = 0;
};

enum class MessageCharacters {
  Utf8,
  // CMS rejects the code points U+0080 to U+00BF in a message; such a glyph shows as "?".
  CmsSafe,
};

// The message, ended by a line feed.
JudgeMessage judgeMessage(const VerdictReport& report, MessageCharacters characters);
