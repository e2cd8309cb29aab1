/*
 * Turns code page 866 bytes into UTF-8 through a glyph table, appending to fixed buffers that
 * carry their own size. Both `messageLine` forms and `messagePiece` go through `LineWriter`, which
 * folds line ends into spaces; `consoleText` calls `putGlyph` directly and so skips that folding.
 */
#include "framework/render.h"

#include "codepage/glyphs.h"
#include "framework/cp866.h"

namespace {

// No bound is tested here: the caller's buffer must have room for the whole glyph.
void putGlyph(unsigned char byte, char* bytes, std::size_t& size) {
  const cp866::Utf8Glyph& glyph = cp866::Utf8Glyphs.glyph[byte];
  for (unsigned char j = 0; j < glyph.length; ++j) bytes[size++] = glyph.bytes[j];
}

class LineWriter {
 public:
  LineWriter(MessageLine& line, MessageCharacters characters)
      : line_(line), characters_(characters) {}

  void write(const Text& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      unsigned char byte = static_cast<unsigned char>(text[i]);
      // Tested before the glyph lookup, so CR, LF, LF gives two spaces: one for the pair, one for
      // the last LF.
      if (byte == '\r' || byte == '\n') {
        // CR LF, a lone CR and a lone LF all end a line; each becomes one space.
        if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        put(' ');
        continue;
      }
      char32_t glyph = cp866::Glyphs.codePoint[byte];
      // The range applies to the code point, not the byte: byte 0x80 is U+0410 and passes, while
      // byte 0xF8 is U+00B0 and becomes a question mark.
      if (characters_ == MessageCharacters::CmsSafe && glyph >= 0x80 && glyph <= 0xBF) {
        put('?');
        continue;
      }
      putGlyph(byte, line_.bytes, line_.size);
    }
  }
  void put(char c) { line_.bytes[line_.size++] = c; }

 private:
  MessageLine& line_;
  MessageCharacters characters_;
};

}  // namespace

ConsoleText consoleText(const Text& text) {
  ConsoleText glyphs;
  for (std::size_t i = 0; i < text.size(); ++i)
    putGlyph(static_cast<unsigned char>(text[i]), glyphs.bytes, glyphs.size);
  return glyphs;
}

MessageLine messageLine(const VerdictReport& report, MessageCharacters characters) {
  MessageLine line;
  LineWriter writer(line, characters);
  writer.write(report.description);
  if (!report.comment.empty()) {
    writer.write(": "_cp866);
    writer.write(report.comment);
  }
  writer.put('\n');
  return line;
}

MessageLine messageLine(const Text& where, const Text& what) {
  MessageLine line;
  LineWriter writer(line, MessageCharacters::Utf8);
  writer.write(where);
  writer.write(": "_cp866);
  writer.write(what);
  writer.put('\n');
  return line;
}

MessageLine messagePiece(const Text& text) {
  MessageLine piece;
  LineWriter(piece, MessageCharacters::Utf8).write(text);
  return piece;
}
