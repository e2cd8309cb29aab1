// Conversions into Text that run at run time.
#include "framework/text.h"

Text Text::fromCString(const char* bytes) {
  std::size_t count = 0;
  while (count < Capacity && bytes[count] != '\0') ++count;
  return Text(bytes, count);
}

Text intToText(std::int32_t value) {
  char digits[11];
  std::size_t first = sizeof digits;
  // Work on the magnitude as unsigned so that the most negative value has one too.
  std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : value;
  do {
    digits[--first] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  Text text;
  if (value < 0) text += '-';
  return text.append(digits + first, sizeof digits - first);
}
