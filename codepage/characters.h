// Code page 866's own mapping of bytes to characters: ASCII below 0x80; Cyrillic letters, box
// drawing and a few signs above. The platform turns names into these bytes with it, and the
// _cp866 literal the messages written in the source.
#pragma once

#include <cstddef>

namespace cp866 {

// The characters of bytes 0x80-0xFF, in byte order.
inline constexpr char HighCharacters[] =
    "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
    "абвгдежзийклмноп"
    "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    "рстуфхцчшщъыьэюя"
    "ЁёЄєЇїЎў°∙·√№¤■\u00A0";

// Decodes the UTF-8 sequence at bytes[at], advancing `at` past it. Only for text known to be
// valid, as the tables here and the messages of the source are.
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

struct HighCharacterTable {
  char32_t codePoint[128];
};

constexpr HighCharacterTable makeHighCharacterTable() {
  HighCharacterTable table{};
  std::size_t at = 0;
  for (char32_t& c : table.codePoint) c = decodeUtf8(HighCharacters, at);
  return table;
}

inline constexpr HighCharacterTable High = makeHighCharacterTable();

// The character of a byte from 0x80 on.
constexpr char32_t characterOfHighByte(unsigned char byte) {
  return High.codePoint[byte - 0x80];
}

// The byte of a character, or -1 for a character the code page lacks. Below 0x80 that is ASCII,
// control characters included.
constexpr int byteOfCharacter(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (int b = 0x80; b < 0x100; ++b)
    if (characterOfHighByte(static_cast<unsigned char>(b)) == c) return b;
  return -1;
}

}  // namespace cp866
