/*
 * Turns a verdict report into one line of UTF-8: the description, then a colon and the comment if
 * there is one, then a line end. The report's texts pass byte by byte through MessageWriter, which
 * changes code page 866 to UTF-8 and flattens line ends, so a comment cannot split the message.
 */
#include "judges/judge_message.h"

#include "framework/cp866.h"

namespace {

class MessageWriter {
 public:
  MessageWriter(JudgeMessage& message, MessageCharacters characters)
      : message_(message), characters_(characters) {}

  void write(const Text& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      unsigned char byte = static_cast<unsigned char>(text[i]);
      if (byte == '\r' || byte == '\n') {
        // CR LF, a lone CR and a lone LF all end a line; each becomes one space.
        if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        put(' ');
        continue;
      }
      char32_t glyph = cp866::Glyphs.codePoint[byte];
      // CmsSafe gives up the glyphs U+0080 to U+00BF: the degree sign, U+00B0, becomes a question
      // mark.
      if (characters_ == MessageCharacters::CmsSafe && glyph >= 0x80 && glyph <= 0xBF) {
        put('?');
        continue;
      }
      const cp866::Utf8Glyph& utf8 = cp866::Utf8Glyphs.glyph[byte];
      for (unsigned char j = 0; j < utf8.length; ++j) put(utf8.bytes[j]);
    }
  }
  void put(char c) { message_.bytes[message_.size++] = c; }

 private:
  JudgeMessage& message_;
  MessageCharacters characters_;
};

}  // namespace

JudgeMessage judgeMessage(const VerdictReport& report, MessageCharacters characters) {
  JudgeMessage message;
  MessageWriter writer(message, characters);
  writer.write(report.description);
  if (!report.comment.empty()) {
    writer.write(": "_cp866);
    writer.write(report.comment);
  }
  // Put directly, since write would turn it into a space.
  writer.put('\n');
  return message;
}
