// The _cp866 literal: a message written in UTF-8 in the source becomes the Text of its code page
// 866 bytes at compile time, and a character the code page lacks is a compile error.
#pragma once

#include <cstddef>

#include "codepage/characters.h"
#include "framework/text.h"

namespace cp866 {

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
    text += static_cast<char>(cp866::byteOf(cp866::decodeValidUtf8(utf8, at)));
  return text;
}
