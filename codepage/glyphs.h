// The glyph each code page 866 byte shows on screen: the code page's own character for the
// printable bytes, and a picture for each control byte (☺ for 0x01). Every text is shown as
// these glyphs, so no byte of a file quoted in a message can act as a control.
#pragma once

#include <cstddef>

#include "codepage/characters.h"

namespace cp866 {

// The glyphs of the control bytes 0x00-0x1F; NUL shows as a blank, and CR and LF stand for
// themselves.
inline constexpr char LowGlyphs[] = " ☺☻♥♦♣♠•◘○\n♂♀\r♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

inline constexpr char DeleteGlyph[] = "⌂";

struct GlyphTable {
  char32_t codePoint[256];
};

constexpr GlyphTable makeGlyphTable() {
  GlyphTable table{};
  std::size_t at = 0;
  for (int b = 0x00; b < 0x20; ++b) table.codePoint[b] = decodeValidUtf8(LowGlyphs, at);
  for (int b = 0x20; b < 0x7F; ++b) table.codePoint[b] = static_cast<char32_t>(b);
  at = 0;
  table.codePoint[0x7F] = decodeValidUtf8(DeleteGlyph, at);
  for (int b = 0x80; b < 0x100; ++b)
    table.codePoint[b] = characterOfHighByte(static_cast<unsigned char>(b));
  return table;
}

// The glyph of every byte as a Unicode code point.
inline constexpr GlyphTable Glyphs = makeGlyphTable();

// A glyph as UTF-8 bytes, for writing texts where UTF-8 is read.
struct Utf8Glyph {
  unsigned char length;
  char bytes[3];
};

constexpr Utf8Glyph encodeGlyph(char32_t c) {
  if (c < 0x80) return {1, {static_cast<char>(c)}};
  if (c < 0x800)
    return {2, {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}};
  return {3,
          {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
           static_cast<char>(0x80 | (c & 0x3F))}};
}

struct Utf8GlyphTable {
  Utf8Glyph glyph[256];
};

constexpr Utf8GlyphTable makeUtf8GlyphTable() {
  Utf8GlyphTable table{};
  for (int b = 0; b < 256; ++b) table.glyph[b] = encodeGlyph(Glyphs.codePoint[b]);
  return table;
}

inline constexpr Utf8GlyphTable Utf8Glyphs = makeUtf8GlyphTable();

}  // namespace cp866
