// The one rendering of texts, below every delivery: each code page 866 byte as the UTF-8 of its
// glyph, so that no byte of a file quoted in a message can act as a control. A console is given
// the glyphs as they are; a judging system or a tool is given one safe line.
#pragma once

#include <cstddef>

#include "framework/report.h"
#include "framework/text.h"

// A text as the UTF-8 of its glyphs, for a console: a line end stays one.
struct ConsoleText {
  // Three UTF-8 bytes a glyph at most.
  char bytes[3 * Text::Capacity];
  std::size_t size = 0;
};

ConsoleText consoleText(const Text& text);

enum class MessageCharacters {
  Utf8,
  // CMS rejects the code points U+0080 to U+00BF in a message; such a glyph shows as "?".
  CmsSafe,
};

// One line of UTF-8 glyphs, ended by a line feed, with no control character left: a line end in
// a text (CR LF, a lone CR, a lone LF) becomes a space.
struct MessageLine {
  // Two texts of 255 bytes, a separator, three UTF-8 bytes a glyph at most, and the line end.
  char bytes[3 * (2 * Text::Capacity + 2) + 1];
  std::size_t size = 0;
};

// A verdict as a judging system is given it: the description and, after ": ", the comment when
// there is one ("WA Неверный ответ: ребра (0,3) не существует").
MessageLine messageLine(const VerdictReport& report, MessageCharacters characters);
// A text as a piece of such a line, with neither separator nor line end: a name that a tool's
// own message shows.
MessageLine messagePiece(const Text& text);
// A tool's fault as such a line: where it is and, after ": ", what is wrong there
// ("input:3:3: vertex 4 is not in 1..n").
MessageLine messageLine(const Text& where, const Text& what);
