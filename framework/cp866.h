// Code page 866, the character set of every text: the glyph each byte shows on a DOS screen
// (how the console and the judges' messages render texts, in UTF-8), and the _cp866 literal that
// turns the UTF-8 of a message in the source into its code page 866 bytes at compile time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/text.h"

namespace cp866 {

// The screen glyphs of bytes 0x80-0xFF, in byte order.
inline constexpr char HighGlyphs[] =
    "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
    "абвгдежзийклмноп"
    "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    "рстуфхцчшщъыьэюя"
    "ЁёЄєЇїЎў°∙·√№¤■\u00A0";

// The screen glyphs of the control bytes 0x00-0x1F; NUL shows as a blank, and CR and LF
// stand for themselves.
inline constexpr char LowGlyphs[] = " ☺☻♥♦♣♠•◘○\n♂♀\r♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

inline constexpr char DeleteGlyph[] = "⌂";

// Decodes the UTF-8 sequence at bytes[at], advancing `at` past it.
constexpr char32_t decodeUtf8(const char* bytes, std::size_t& at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  unsigned char lead = byte(at);
  if (lead < 0x80) {
    at += 1;
    return lead;
  }
  if (lead < 0xE0) {
    char32_t c = ((lead & 0x1Fu) << 6) | (byte(at + 1) & 0x3Fu);
    at += 2;
    return c;
  }
  if (lead < 0xF0) {
    char32_t c = ((lead & 0x0Fu) << 12) | ((byte(at + 1) & 0x3Fu) << 6) | (byte(at + 2) & 0x3Fu);
    at += 3;
    return c;
  }
  char32_t c = ((lead & 0x07u) << 18) | ((byte(at + 1) & 0x3Fu) << 12) |
               ((byte(at + 2) & 0x3Fu) << 6) | (byte(at + 3) & 0x3Fu);
  at += 4;
  return c;
}

struct GlyphTable {
  char32_t codePoint[256];
};

constexpr GlyphTable makeGlyphTable() {
  GlyphTable table{};
  std::size_t at = 0;
  for (int b = 0x00; b < 0x20; ++b) table.codePoint[b] = decodeUtf8(LowGlyphs, at);
  for (int b = 0x20; b < 0x7F; ++b) table.codePoint[b] = static_cast<char32_t>(b);
  at = 0;
  table.codePoint[0x7F] = decodeUtf8(DeleteGlyph, at);
  at = 0;
  for (int b = 0x80; b < 0x100; ++b) table.codePoint[b] = decodeUtf8(HighGlyphs, at);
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
  for (int b = 0; b < 256; ++b) table.glyph[b] = encodeGlyph(cp866::Glyphs.codePoint[b]);
  return table;
}

inline constexpr Utf8GlyphTable Utf8Glyphs = makeUtf8GlyphTable();

// The glyphs of `count` bytes as UTF-8 in `utf8`, which has room for three bytes each; returns
// how many it wrote.
inline std::size_t glyphsAsUtf8(const char* bytes, std::size_t count, char* utf8) {
  std::size_t length = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Utf8Glyph& glyph = Utf8Glyphs.glyph[static_cast<unsigned char>(bytes[i])];
    for (unsigned char j = 0; j < glyph.length; ++j) utf8[length++] = glyph.bytes[j];
  }
  return length;
}

// The byte of a character in the code page's own mapping, or -1 for a character it lacks. Below
// 0x80 that is ASCII, control characters included; above, the characters of the screen glyphs.
// A glyph shown for a control byte (☺ for 0x01) is no character of the code page.
constexpr int byteOfCharacter(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (int b = 0x80; b < 0x100; ++b)
    if (Glyphs.codePoint[b] == c) return b;
  return -1;
}

// The code page 866 byte of a character of a message; not a constant expression (so a compile
// error) for a character the code page lacks.
consteval unsigned char byteOf(char32_t c) {
  int byte = byteOfCharacter(c);
  if (byte < 0) throw "character missing from code page 866";
  return static_cast<unsigned char>(byte);
}

}  // namespace cp866

// "вершина "_cp866 is the Text of the code page 866 bytes of the UTF-8 literal.
consteval Text operator""_cp866(const char* utf8, std::size_t size) {
  Text text{Text::FullyInitialised{}};
  for (std::size_t at = 0; at < size;)
    text += static_cast<char>(cp866::byteOf(cp866::decodeUtf8(utf8, at)));
  return text;
}
