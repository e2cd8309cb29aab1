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

// Decodes the UTF-8 sequence at bytes[at] into `c`, advancing `at` past it; false for a stray
// or missing continuation byte or an overlong form. A zero byte is never a continuation, so a
// name's end stops a sequence it cuts. (A surrogate or a value past U+10FFFF decodes, but no
// code page has it.)
constexpr bool decodeUtf8(const char* bytes, std::size_t& at, char32_t& c) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  unsigned char lead = byte(at++);
  if (lead < 0x80) {
    c = lead;
    return true;
  }
  int continuations = lead < 0xC0 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF8 ? 3 : 0;
  if (continuations == 0) return false;
  c = lead & (0x3Fu >> continuations);
  for (int i = 0; i < continuations; ++i) {
    if ((byte(at) & 0xC0) != 0x80) return false;
    c = c << 6 | (byte(at++) & 0x3Fu);
  }
  constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
  return c >= Least[continuations];
}

// The same for text known to be valid, as the tables here and the messages of the source are:
// anything else stops the compilation.
constexpr char32_t decodeValidUtf8(const char* bytes, std::size_t& at) {
  char32_t c = 0;
  if (!decodeUtf8(bytes, at, c)) throw "not UTF-8";
  return c;
}

struct HighCharacterTable {
  char32_t codePoint[128];
};

constexpr HighCharacterTable makeHighCharacterTable() {
  HighCharacterTable table{};
  std::size_t at = 0;
  for (char32_t& c : table.codePoint) c = decodeValidUtf8(HighCharacters, at);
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
